/*
 * Turns the program's input events into the state that Dear ImGui reads from ImGuiIO at its next
 * frame. FeedUI visits the event, and overload resolution picks the Feed for its kind. Key codes
 * pass through UIKeyFromGlfw and then UIKeyIndex, and InstallKeyMap hands Dear ImGui the same
 * indices, so both sides must keep using UIKeyIndex. IsMouseOverUI and IsUITakingText go the other
 * way and read back what the UI claims.
 */
#include "ui/qUIInput.h"

#include "qCamera.h"
#include "qInput.h"

#include <imgui.h>

#include <utility>

namespace
{

constexpr std::pair<ImGuiKey, UIKey> kKeyMap[] = {
    {ImGuiKey_Tab, UIKey::Tab},
    {ImGuiKey_LeftArrow, UIKey::LeftArrow},
    {ImGuiKey_RightArrow, UIKey::RightArrow},
    {ImGuiKey_UpArrow, UIKey::UpArrow},
    {ImGuiKey_DownArrow, UIKey::DownArrow},
    {ImGuiKey_PageUp, UIKey::PageUp},
    {ImGuiKey_PageDown, UIKey::PageDown},
    {ImGuiKey_Home, UIKey::Home},
    {ImGuiKey_End, UIKey::End},
    {ImGuiKey_Insert, UIKey::Insert},
    {ImGuiKey_Delete, UIKey::Delete},
    {ImGuiKey_Backspace, UIKey::Backspace},
    {ImGuiKey_Space, UIKey::Space},
    {ImGuiKey_Enter, UIKey::Enter},
    {ImGuiKey_Escape, UIKey::Escape},
    {ImGuiKey_KeyPadEnter, UIKey::KeypadEnter},
    {ImGuiKey_A, UIKey::A},
    {ImGuiKey_C, UIKey::C},
    {ImGuiKey_V, UIKey::V},
    {ImGuiKey_X, UIKey::X},
    {ImGuiKey_Y, UIKey::Y},
    {ImGuiKey_Z, UIKey::Z},
};

void Feed(ImGuiIO& io, const MouseMoveEvent& event)
{
    io.MousePos = {static_cast<float>(event.x), static_cast<float>(event.y)};
}

void Feed(ImGuiIO& io, const MouseButtonEvent& event)
{
    // The number indexes the fixed MouseDown array, so buttons beyond its end are dropped.
    if (event.button < 0 || event.button >= ImGuiMouseButton_COUNT)
        return;
    io.MouseDown[event.button] = event.action == kActionPress;

    // Dear ImGui times a double click by its frames, and two slow ones outlast it. It accepts any click that comes
    // before the time it has noted for the last one.
    if (event.action == kActionPress && event.secondsSincePress < io.MouseDoubleClickTime)
        io.MouseClickedTime[event.button] = std::numeric_limits<double>::infinity();
}

void Feed(ImGuiIO& io, const WheelEvent& event)
{
    // Added, not assigned, so that several wheel events between two frames sum up; Dear ImGui
    // clears both at the end of a frame.
    io.MouseWheelH += static_cast<float>(event.x);
    io.MouseWheel += static_cast<float>(event.y);
}

void Feed(ImGuiIO& io, const KeyEvent& event)
{
    const int index = UIKeyIndex(UIKeyFromGlfw(event.key));
    if (index < 0)
        return;
    // A repeat counts as held, since only a release clears the key. This write must come before
    // the modifiers below, which are read back from the same table.
    io.KeysDown[index] = event.action != kActionRelease;

    // Not from the event's modifier bits: X11 reports those as they were before the key changed.
    const auto either = [&io](UIKey a, UIKey b) { return io.KeysDown[UIKeyIndex(a)] || io.KeysDown[UIKeyIndex(b)]; };
    // With both Ctrl keys down, releasing one leaves KeyCtrl set.
    io.KeyCtrl = either(UIKey::LeftCtrl, UIKey::RightCtrl);
    io.KeyShift = either(UIKey::LeftShift, UIKey::RightShift);
    io.KeyAlt = either(UIKey::LeftAlt, UIKey::RightAlt);
    io.KeySuper = either(UIKey::LeftSuper, UIKey::RightSuper);
}

void Feed(ImGuiIO& io, const TextEvent& event)
{
    io.AddInputCharacter(event.codePoint);
}

} // namespace

void FeedUI(const InputEvent& event)
{
    if (ImGui::GetCurrentContext())
        std::visit([](const auto& kind) { Feed(ImGui::GetIO(), kind); }, event);
}

void FeedUIDisplaySize()
{
    if (ImGui::GetCurrentContext())
        ImGui::GetIO().DisplaySize = {static_cast<float>(SCR_WIDTH), static_cast<float>(SCR_HEIGHT)};
}

bool IsMouseOverUI()
{
    return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse;
}

bool IsUITakingText()
{
    return ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput;
}

int UIKeyIndex(UIKey key)
{
    const int number = static_cast<int>(key);
    // KeysDown is filled from Tab on: Tab (512) gives 0 and A (546) gives 34. None (0) and numbers
    // from 652 up give -1.
    return key >= UIKey::Tab && number < kUIKeyCount ? number - static_cast<int>(UIKey::Tab) : -1;
}

void InstallKeyMap(ImGuiIO& io)
{
    for (const auto& [imguiKey, key] : kKeyMap)
        io.KeyMap[imguiKey] = UIKeyIndex(key);
}

/*
 * Turns a test's wishes, such as a click on a label, into input events and frames. An action finds
 * its target among the items the last frame recorded, queues events and steps frames until the
 * queue is empty. Within a frame the input is processed first and the drawing runs after it, so
 * what is drawn can already react. The input queue, the screen size and the camera are globals, so
 * two drivers alive at once would disturb each other.
 */
#include "support/ui/UIDriver.h"

#include "qCamera.h"
#include "ui/qUIScopes.h"

#include <imgui_internal.h>

#include <algorithm>
#include <stdexcept>

namespace
{

constexpr int kLastGlfwKey = 348;

// Inverts `UIKeyFromGlfw` by trying the codes from 0 up; if several map to one key, the lowest
// wins.
int GlfwKeyOf(UIKey key)
{
    for (int code = 0; code <= kLastGlfwKey; ++code)
    {
        if (UIKeyFromGlfw(code) == key)
            return code;
    }
    throw std::invalid_argument("The keyboard has no such key");
}

// The item "Save##2" answers to "Save##2" and to "Save". Without a "##", `find` gives `npos` and
// `substr` the whole label.
bool Matches(std::string_view itemLabel, std::string_view label)
{
    return itemLabel == label || itemLabel.substr(0, itemLabel.find("##")) == label;
}

} // namespace

UIDriver::UIDriver(std::function<void()> draw, ImVec2 displaySize)
{
    // Events left over from earlier code would otherwise reach this driver's first frame.
    g_inputQueue.Clear();
    // Must precede `SetDisplaySize`, which writes to the IO of the context created here.
    m_ui.Create();
    SetDisplaySize(displaySize);
    SetDraw(std::move(draw));
}

UIDriver::~UIDriver() = default;

void UIDriver::SetDraw(std::function<void()> draw)
{
    // The stored function captures `this`, so it is tied to this driver's address. An empty `draw`
    // still gives a complete frame.
    SetWholeFrame([this, draw = std::move(draw)] {
        m_ui.BeginFrame();
        if (draw)
            draw();
        m_ui.EndFrame();
    });
}

void UIDriver::SetDrawInWindow(std::function<void()> draw)
{
    SetDraw([this, draw = std::move(draw)] {
        ui().SetNextWindowPos({0, 0});
        ui().SetNextWindowSize(ui().GetScreenSize());
        const ScopedWindow window(ui(), "##test window", nullptr,
                                  ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
        draw();
    });
}

void UIDriver::SetWholeFrame(std::function<void()> frame)
{
    m_frame = std::move(frame);
}

// Sets the program's screen size and Dear ImGui's together, so that projected world points and UI
// positions share the same pixels.
void UIDriver::SetDisplaySize(ImVec2 size)
{
    SCR_WIDTH = static_cast<int>(size.x);
    SCR_HEIGHT = static_cast<int>(size.y);
    m_ui.GetIO().DisplaySize = size;
}

void UIDriver::Frame()
{
    m_ui.GetIO().DeltaTime = m_timeStep;
    m_input.ProcessInput(nullptr, m_timeStep);
    m_frame();
}

void UIDriver::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        Frame();
}

void UIDriver::MoveMouse(ImVec2 position)
{
    Send(MouseMoveEvent{position.x, position.y});
}

void UIDriver::Press(int button)
{
    // Dear ImGui takes a press soon after the last one for a double click. Moving the last click
    // into the distant past rules that out.
    m_ui.GetIO().MouseClickedTime[button] = -FLT_MAX;
    Send(MouseButtonEvent{button, kActionPress, Modifiers()});
}

void UIDriver::Release(int button)
{
    Send(MouseButtonEvent{button, kActionRelease, Modifiers()});
}

void UIDriver::ClickAt(ImVec2 position, int button)
{
    MoveMouse(position);
    Press(button);
    Release(button);
    Frame();
}

void UIDriver::DoubleClickAt(ImVec2 position)
{
    ClickAt(position);
    // Sent directly because `Press` would reset the click time. At the default step the second
    // press follows the first by about three frames, 0.05 s, well within Dear ImGui's default
    // limit of 0.3 s; a much longer time step would break the pair.
    Send(MouseButtonEvent{kMouseLeft, kActionPress, Modifiers()});
    Release();
    Frame();
}

void UIDriver::Drag(ImVec2 from, ImVec2 to, int button)
{
    MoveMouse(from);
    Press(button);
    // The whole way is one move, so drawing code sees a single jump and no points between.
    MoveMouse(to);
    Release(button);
    Frame();
}

void UIDriver::Wheel(float notches)
{
    Send(WheelEvent{0.0, notches});
}

void UIDriver::Hover(std::string_view label, int nth)
{
    MoveMouse(Reveal(label, nth).Center());
    Frame();
}

void UIDriver::Click(std::string_view label, int nth)
{
    ClickAt(Reveal(label, nth).Center());
}

void UIDriver::RightClick(std::string_view label, int nth)
{
    ClickAt(Reveal(label, nth).Center(), kMouseRight);
}

void UIDriver::DoubleClick(std::string_view label, int nth)
{
    DoubleClickAt(Reveal(label, nth).Center());
}

void UIDriver::KeyDown(UIKey key)
{
    // The set changes before the event is sent, so the press of a Ctrl key already carries the
    // Ctrl modifier, and its release no longer does.
    m_heldKeys.insert(key);
    SendKey(key, kActionPress);
}

void UIDriver::KeyUp(UIKey key)
{
    m_heldKeys.erase(key);
    SendKey(key, kActionRelease);
}

void UIDriver::Tap(UIKey key)
{
    KeyDown(key);
    KeyUp(key);
}

void UIDriver::Tap(UIKey modifier, UIKey key)
{
    KeyDown(modifier);
    Tap(key);
    KeyUp(modifier);
}

void UIDriver::Type(std::string_view utf8)
{
    while (!utf8.empty())
    {
        TextEvent event{};
        // The call returns the number of bytes read, so "é", two bytes in UTF-8, moves the view on
        // by two and yields one event.
        utf8.remove_prefix(ImTextCharFromUtf8(&event.codePoint, utf8.data(), utf8.data() + utf8.size()));
        g_inputQueue.Push(event);
    }
    Frames(2);
}

void UIDriver::Fill(std::string_view label, std::string_view utf8, int nth)
{
    // Ctrl-click turns a drag or a slider into a text field. Of several boxes in a row, the first is meant.
    const UIRect box = Reveal(label, nth);
    KeyDown(UIKey::LeftCtrl);
    // Two pixels inside the left edge: a box from {100, 50} to {300, 70} is clicked at {102, 60}.
    ClickAt({box.min.x + 2.0f, box.Center().y});
    // Ctrl is still down, so this selects the old contents and the typed text replaces them.
    Tap(UIKey::A);
    KeyUp(UIKey::LeftCtrl);
    // With nothing to type, the selection has to be deleted explicitly.
    if (utf8.empty())
        Tap(UIKey::Backspace);
    Type(utf8);
    Tap(UIKey::Enter);
}

int UIDriver::Count(std::string_view label) const
{
    return static_cast<int>(FindAll(label).size());
}

UIRect UIDriver::RectOf(std::string_view label, int nth) const
{
    return Find(label, nth).rect;
}

bool UIDriver::HasText(std::string_view text) const
{
    return std::ranges::find(Texts(), text) != Texts().end();
}

void UIDriver::Send(const InputEvent& event)
{
    g_inputQueue.Push(event);
    // Each event gets at least one frame to itself, so a press and its release are not squeezed
    // into the same frame.
    while (!g_inputQueue.IsEmpty())
        Frame();
}

void UIDriver::SendKey(UIKey key, int action)
{
    Send(KeyEvent{GlfwKeyOf(key), 0, action, Modifiers()});
}

/// Widgets come before windows of the same name.
std::vector<RecordingUIContext::Item> UIDriver::FindAll(std::string_view label) const
{
    std::vector<RecordingUIContext::Item> found;
    std::ranges::copy_if(m_ui.items, std::back_inserter(found),
                         [label](const auto& item) { return Matches(item.label, label); });
    // Stable, so that `nth` follows the order of drawing within each group. With a window and a
    // button both named "Tools", 0 is the button and 1 the window.
    std::ranges::stable_partition(found, [](const auto& item) { return item.window != 0; });
    return found;
}

// Returns a copy, since the next frame empties the list it comes from.
RecordingUIContext::Item UIDriver::Find(std::string_view label, int nth) const
{
    if (const auto found = FindAll(label); nth < std::ssize(found))
        return found[nth];
    std::string message = "No item \"" + std::string(label) + "\" number " + std::to_string(nth) + " among:";
    for (const auto& item : m_ui.items)
        message += " \"" + item.label + '"';
    throw std::runtime_error(message);
}

/// Scrolls to the item if need be, and gives the part of it that shows.
UIRect UIDriver::Reveal(std::string_view label, int nth)
{
    Frames(2); // a new window takes a frame to find its size
    const RecordingUIContext::Item item = Find(label, nth);
    // A window's own entry has id 0, which finds nothing here, so its rectangle is returned as it
    // is.
    ImGuiWindow* window = ImGui::FindWindowByID(item.window);
    if (!window)
        return item.rect;
    if (!window->InnerClipRect.Contains(item.rect.Center()))
    {
        ImGui::ScrollToRect(window, {item.rect.min, item.rect.max});
        Frames(2);
    }
    // Looked up again because scrolling has moved the item.
    const UIRect whole = RectOf(label, nth);
    ImRect shown(whole.min, whole.max);
    // An item from y 90 to 130 in a view that ends at 120 becomes 90 to 120, so a click on its
    // centre lands at 105, inside the visible part.
    shown.ClipWithFull(window->InnerClipRect);
    return {shown.Min, shown.Max};
}

// Either key of a pair sets the bit, and it stays set until both are up.
int UIDriver::Modifiers() const
{
    const auto bit = [this](UIKey left, UIKey right, int modifier) {
        return m_heldKeys.contains(left) || m_heldKeys.contains(right) ? modifier : 0;
    };
    return bit(UIKey::LeftShift, UIKey::RightShift, kModShift) | bit(UIKey::LeftCtrl, UIKey::RightCtrl, kModControl) |
           bit(UIKey::LeftAlt, UIKey::RightAlt, kModAlt);
}

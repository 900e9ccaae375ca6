#include "ui/DefaultUIContext.h"

#include "qCamera.h"
#include "qWindow.h"
#include "ui/qUIInput.h"
#include "ui/qUIScopes.h"
#include "ui/qUITheme.h"
#include "ui/qUIWindowBackend.h"

#include <imgui_internal.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <utility>

namespace
{

constexpr int kDefaultListBoxItems = 7;

bool IsUnwinding()
{
    return std::uncaught_exceptions() > 0;
}

/// Dear ImGui opens one window of its own around every frame.
bool IsAnyWindowOpen()
{
    return GImGui->CurrentWindowStack.Size > 1;
}

/// An exception skips the pops of whatever was pushed without a scope, and Dear ImGui would assert at the window's end.
void EndCurrentWindow()
{
    if (!IsAnyWindowOpen())
        return;
    if (IsUnwinding())
        ImGui::ErrorCheckEndWindowRecover(nullptr);

    const ImGuiWindowFlags flags = GImGui->CurrentWindow->Flags;
    if (flags & ImGuiWindowFlags_Popup)
        ImGui::EndPopup();
    else if (flags & ImGuiWindowFlags_ChildWindow)
        ImGui::EndChild();
    else
        ImGui::End();
}

/// One row of a combo or list box. True when the user picks it.
bool DrawChoice(IUIContext& ui, UIText text, int index, int* current)
{
    const ScopedID id(ui, index);
    const bool isCurrent = index == *current;
    const bool picked = ui.Selectable(text, isCurrent);
    if (isCurrent)
        ui.SetItemDefaultFocus();
    if (picked)
        *current = index;
    return picked;
}

} // namespace

DefaultUIContext::DefaultUIContext() = default;

DefaultUIContext::~DefaultUIContext()
{
    DefaultUIContext::Destroy();
}

void DefaultUIContext::Create()
{
    if (m_context)
        return;
    IMGUI_CHECKVERSION();
    m_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_context);

    if (std::shared_ptr<Window> window = Window::Current())
        m_backend = std::make_unique<UIWindowBackend>(std::move(window));
    else
        GetIO().IniFilename = nullptr;

    InstallKeyMap(GetIO());
    FeedUIDisplaySize();
    ApplyTheme(GetStyle());
    ReloadFontWithScale(1.0f);
}

void DefaultUIContext::Destroy()
{
    if (!m_context)
        return;
    m_backend.reset();
    ImGui::DestroyContext(m_context);
    m_context = nullptr;
    m_fontPixels = 0.0f;
    ui_Font = nullptr;
    ++ui_FontBuild;
}

void DefaultUIContext::BeginFrame()
{
    if (m_context->WithinFrameScope) // an exception cut the last frame short
    {
        ImGui::ErrorCheckEndFrameRecover(nullptr);
        ImGui::EndFrame();
    }
    FeedUIDisplaySize();
    if (m_backend)
        m_backend->NewFrame();
    ImGui::NewFrame();
    HoldBackSecondClicksOnNewItems();
}

void DefaultUIContext::EndFrame()
{
    NoteFirstClicks();
    ImGui::Render();
    DrawUI();
}

void DefaultUIContext::HoldBackSecondClicksOnNewItems()
{
    // Dear ImGui lets only a press within a few pixels of the first one make a double click, so the item under the
    // pointer in the last frame is the one that the press lands on.
    ImGuiIO& io = GetIO();
    const ImGuiID underPointer = m_context->HoveredIdPreviousFrame;
    for (int button = 0; button < ImGuiMouseButton_COUNT; ++button)
    {
        if (io.MouseDoubleClicked[button] && underPointer != 0 && underPointer != m_firstClickItem[button])
            io.MouseClicked[button] = io.MouseDoubleClicked[button] = false;
    }
}

void DefaultUIContext::NoteFirstClicks()
{
    // At the end of the frame, since the pointer may have come to the item in the same frame as the press.
    const ImGuiIO& io = GetIO();
    for (int button = 0; button < ImGuiMouseButton_COUNT; ++button)
    {
        if (!io.MouseClicked[button])
            continue;
        if (!io.MouseDoubleClicked[button])
            m_firstClickItem[button] = m_context->HoveredId;
        // An item drawn under the pointer only in this frame, after the first click took its neighbour away, has
        // just taken the second press; without it, its release would count as a click on it.
        else if (m_context->ActiveIdIsJustActivated && m_context->ActiveId != m_firstClickItem[button])
            ImGui::ClearActiveID();
    }
}

void DefaultUIContext::DrawUI()
{
    if (ImDrawData* data = ImGui::GetDrawData(); data && m_backend)
        m_backend->Draw(*data);
}

void DefaultUIContext::gl_GetWindowSize(int* width, int* height)
{
    *width = SCR_WIDTH;
    *height = SCR_HEIGHT;
}

void DefaultUIContext::gl_GetWindowScale(float* x, float* y)
{
    const ImVec2 scale = m_backend ? m_backend->ContentScale() : ImVec2(1.0f, 1.0f);
    *x = scale.x;
    *y = scale.y;
}

void DefaultUIContext::ReloadFontWithScale(float scale)
{
    const float pixels = FontPixelsAtScale(scale);
    if (pixels == m_fontPixels || m_context->WithinFrameScope)
        return;
    m_fontPixels = pixels;
    ui_Font = BuildFont(*GetIO().Fonts, pixels);
    ++ui_FontBuild;
}

ImFont* DefaultUIContext::GetFont(int index)
{
    const ImVector<ImFont*>& fonts = GetIO().Fonts->Fonts;
    return index >= 0 && index < fonts.Size ? fonts[index] : nullptr;
}

bool DefaultUIContext::Begin(UIText name, bool* open, ImGuiWindowFlags flags)
{
    // A window that appears while a field is typed in, such as a tool's hint after a console command, would take the
    // keyboard from the field, and the next keys would go to the shortcuts.
    if (IsTextFieldTypedIn())
        flags |= ImGuiWindowFlags_NoFocusOnAppearing;
    return ImGui::Begin(NonEmpty(name), open, flags);
}

bool DefaultUIContext::IsTextFieldTypedIn()
{
    // Also in the frame of an Enter, after which the field lets go of the keyboard until it takes it back; but not
    // once a click has given the keyboard to another item.
    // The current context rather than our own: a context of this kind may draw into another's.
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    const ImGuiID field = context.InputTextState.ID;
    const ImGuiID active = context.ActiveId;
    return field != 0 && (active == field || (active == 0 && context.ActiveIdPreviousFrame == field));
}

void DefaultUIContext::End()
{
    EndCurrentWindow();
}

bool DefaultUIContext::BeginWindow(UIText name, ImGuiWindowFlags flags)
{
    const bool open = Begin(name, nullptr, flags);
    if (!open)
        End();
    return open;
}

void DefaultUIContext::EndChild()
{
    EndCurrentWindow();
}

bool DefaultUIContext::GetWindowScreenRect(UIText name, ImVec2& min, ImVec2& max)
{
    const ImGuiWindow* window = ImGui::FindWindowByName(name);
    if (!window)
        return false;
    min = window->Pos;
    max = window->Pos + window->Size;
    return true;
}

void DefaultUIContext::SeparatorText(UIText text)
{
    const float right = GetCursorScreenPos().x + GetContentRegionAvail().x;
    ImGui::TextUnformatted(text);
    const ImVec2 from(GetItemRectMax().x + GetStyle().ItemSpacing.x, GetItemRectMin().y + GetItemRectSize().y * 0.5f);
    if (from.x < right)
        GetWindowDrawList()->AddLine(from, {right, from.y}, ImGui::GetColorU32(ImGuiCol_Separator));
}

int DefaultUIContext::KeptInt(UIText key, int initial)
{
    return ImGui::GetStateStorage()->GetInt(ImGui::GetID(key), initial);
}

void DefaultUIContext::KeepInt(UIText key, int value)
{
    ImGui::GetStateStorage()->SetInt(ImGui::GetID(key), value);
}

float DefaultUIContext::KeptFloat(UIText key, float initial)
{
    return ImGui::GetStateStorage()->GetFloat(ImGui::GetID(key), initial);
}

void DefaultUIContext::KeepFloat(UIText key, float value)
{
    ImGui::GetStateStorage()->SetFloat(ImGui::GetID(key), value);
}

void DefaultUIContext::PopID()
{
    // While unwinding, the current window may not be the one that the id was pushed in.
    if (!IsUnwinding() || m_context->CurrentWindow->IDStack.Size > 1)
        ImGui::PopID();
}

bool DefaultUIContext::BeginCombo(UIText label, UIText preview, ImGuiComboFlags flags)
{
    // Dear ImGui skips a window that is fully transparent, and then asserts that the list's window did open.
    float& alpha = GetStyle().Alpha;
    const float wanted = std::exchange(alpha, std::max(alpha, FLT_MIN));
    const bool open = ImGui::BeginCombo(NonEmpty(label), preview, flags);
    alpha = wanted;
    return open;
}

bool DefaultUIContext::InvisibleButton(UIText id, const ImVec2& size, ImGuiButtonFlags flags)
{
    return ImGui::InvisibleButton(NonEmpty(id), {size.x == 0.0f ? 1.0f : size.x, size.y == 0.0f ? 1.0f : size.y},
                                  flags);
}

bool DefaultUIContext::ImageButton(UIText id, ImTextureID texture, const ImVec2& size, const ImVec2& uv0,
                                   const ImVec2& uv1, const ImVec4& background, const ImVec4& tint)
{
    const ScopedID scope(*this, id);
    return ImGui::ImageButton(texture, size, uv0, uv1, -1, background, tint);
}

bool DefaultUIContext::SliderInt(UIText label, int* value, int min, int max, const char* format, ImGuiSliderFlags flags)
{
    const auto narrow = [](int bound) { return std::clamp(bound, INT_MIN / 2 + 1, INT_MAX / 2); };
    return ImGui::SliderInt(NonEmpty(label), value, narrow(min), narrow(max), format, flags);
}

bool DefaultUIContext::SliderFloat(UIText label, float* value, float min, float max, const char* format,
                                   ImGuiSliderFlags flags)
{
    const auto narrow = [](float bound) {
        return std::isnan(bound) ? 0.0f : std::clamp(bound, -FLT_MAX / 2, FLT_MAX / 2);
    };
    return ImGui::SliderFloat(NonEmpty(label), value, narrow(min), narrow(max), format, flags);
}

bool DefaultUIContext::Combo(UIText label, int* current, const char* const* items, int count, int heightInItems)
{
    if (heightInItems > 0)
    {
        const float rows = GetTextLineHeightWithSpacing() * static_cast<float>(heightInItems);
        SetNextWindowSizeConstraints({0.0f, 0.0f}, {FLT_MAX, rows + 2.0f * GetStyle().WindowPadding.y});
    }
    bool picked = false;
    if (const ScopedCombo combo{*this, label, *current >= 0 && *current < count ? items[*current] : ""})
    {
        for (int i = 0; i < count; ++i)
            picked |= DrawChoice(*this, items[i], i, current);
    }
    return picked;
}

bool DefaultUIContext::ListBox(UIText label, int* current, const std::vector<std::string>& items, int heightInItems)
{
    const int count = static_cast<int>(items.size());
    // The extra quarter of a row shows that there is more to scroll to.
    const float rows =
        static_cast<float>(heightInItems < 0 ? std::min(count, kDefaultListBoxItems) : heightInItems) + 0.25f;
    if (!ImGui::BeginListBox(NonEmpty(label),
                             {0.0f, GetTextLineHeightWithSpacing() * rows + 2.0f * GetStyle().FramePadding.y}))
        return false;
    bool picked = false;
    for (int i = 0; i < count; ++i)
        picked |= DrawChoice(*this, items[i], i, current);
    ImGui::EndListBox();
    return picked;
}

bool DefaultUIContext::IsKeyDown(UIKey key)
{
    return ImGui::IsKeyDown(UIKeyIndex(key));
}

bool DefaultUIContext::IsKeyPressed(UIKey key, bool repeat)
{
    return ImGui::IsKeyPressed(UIKeyIndex(key), repeat);
}

void DefaultUIContext::BringWindowToFront()
{
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

/*
 * Draws the editor's number and text widgets, clones them and lists their settings in the
 * inspector. A drag or slider passes through the same steps in each draw: `PrepareControl` fetches
 * the value and places the widget, `Operate` runs the control, a change is reported to the
 * callback and the script, and `HandleEditorInteraction` comes last with the same rectangle. The
 * float sliders share one script throttle in `g_designer`, so a run by one of them delays the
 * others. Three-float drags and sliders also note their label in `g_uiStateDirty` when the user
 * changes them.
 */
#include "ui/qValueWidgets.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qInput.h"
#include "ui/qDesignerState.h"
#include "ui/qElementActions.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPropertyEditors.h"
#include "ui/qUIState.h"

#include <optional>

namespace
{

constexpr float kDragFloat3Limit = 1000.0f;
// Limits the inspector's rows, not the widgets: a three-float drag goes to 1000 when operated, but
// its "Value" row is dragged only up to 100.
constexpr float kInspectorLimit = 100.0f;
constexpr float kInspectorSpeed = 0.1f;

/// Readies the UI and the value for the widget's control, which comes next.
template <typename Value>
ScreenRect PrepareControl(UIValueElement<Value>& widget, const ImVec2& scale, const ImVec2& origin)
{
    // Whatever the control wrote in the last draw is replaced here, so with a getter a change
    // lasts only if the callback or the script carries it to the getter's source.
    if (widget.getter)
        *widget.value = widget.getter();
    const ScreenRect rect = PlaceElement(widget, scale, origin);
    // The width holds for the next item only, so no other item may come between this call and the
    // control.
    g_UIContext->SetNextItemWidth(rect.size.x);
    return rect;
}

template <typename Value>
void CallOnChange(const UIValueElement<Value>& widget)
{
    // The action holds copies of the callback and the value, so it needs nothing from the widget
    // when it runs, and a later edit does not alter what it passes on.
    if (widget.onChange)
        PerformAction([onChange = widget.onChange, value = *widget.value] { onChange(value); });
}

// Serves the two drags. The sliders make these two calls apart, since their script run may have to
// wait while the callback does not.
template <typename Value>
void ReportChange(const UIValueElement<Value>& widget)
{
    CallOnChange(widget);
    RunElementScript(widget.script, widget.id, widget.safeMode);
}

/// In design mode a control is only there to be moved and resized: whatever it does to the value is undone, and
/// nothing hears of it.
template <typename Widget, typename Control>
bool Operate(Widget& widget, const Control& control)
{
    if (!*Var::uiEditorMode)
        return control();
    // Copies the value, not the pointer, because the control writes through the pointer. A value
    // of 5 dragged to 7 in design mode is 5 again before the return, and the false result keeps
    // the callers from reporting it.
    const auto kept = *widget.value;
    control();
    *widget.value = kept;
    return false;
}

// A copied shared pointer would lead to the source's value, and dragging the clone would then move
// the source too. The new allocation parts them; its type is read off the pointer, so this serves
// floats, integers and arrays alike.
template <typename Widget>
std::unique_ptr<Widget> CloneWithOwnValue(const Widget& widget)
{
    auto clone = CopyElement(widget);
    clone->value = std::make_shared<typename decltype(widget.value)::element_type>(*widget.value);
    return clone;
}

// The caller owns `look`. The returned reference is there for chaining further styles, as the
// sliders do with their grab colors.
template <typename Widget>
StyleScope& PushFrameStyle(StyleScope& look, const Widget& widget)
{
    return PushFrameMetrics(look, widget.alpha, widget.cornerRounding, widget.padding)
        .Color(ImGuiCol_FrameBg, widget.bgColor)
        .Color(ImGuiCol_Text, widget.textColor);
}

template <typename Widget>
void DrawColorRows(IUIContext& ui, Widget& widget)
{
    ui.ColorEdit4("Background Color", widget.bgColor);
    ui.ColorEdit4("Text Color", widget.textColor);
    ui.ColorEdit4("Border Color", widget.borderColor);
}

// The draws of these widgets note changes under the label, so after a rename here later changes go
// by the new label.
template <typename Widget>
void DrawBindingRows(IUIContext& ui, Widget& widget)
{
    ui.InputText("State Key", widget.stateKey, kShortTextCapacity);
    DrawLabelRow(ui, widget, widget.label);
    DrawScriptPicker("Script", widget.script);
}

/// The cursor would cover the number that is being dragged.
void HideCursorWhileDragging(IUIContext& ui)
{
    // Both questions are about the item submitted last, so this must directly follow the control.
    // Dear ImGui ends a three-float drag as a group, which answers for its three fields together.
    if (ui.IsItemActive() && ui.IsMouseDragging(ImGuiMouseButton_Left) && !*Var::uiEditorMode)
        g_CursorController->Hide();
    // Unlike the hiding, this does not look at design mode, so the cursor returns even if that
    // mode was switched on during the drag.
    if (ui.IsItemDeactivated())
        g_CursorController->Show();
}

/// All that differs between the two sliders.
template <typename Number>
struct SliderKind;

template <>
struct SliderKind<int>
{
    static constexpr const char* kTitle = "Slider Int Settings";

    static bool Slide(IUIContext& ui, UIText label, UISliderInt& slider)
    {
        return ui.SliderInt(label, slider.value.get(), slider.min, slider.max);
    }
    static void EditBound(IUIContext& ui, UIText label, int& bound) { ui.InputInt(label, &bound); }
    // An integer slider has no pause: each change runs the script in the same draw.
    static bool MayRunScript(UISliderInt&, bool changed, bool) { return changed; }
};

template <>
struct SliderKind<float>
{
    static constexpr const char* kTitle = "Slider Float Settings";

    static bool Slide(IUIContext& ui, UIText label, UISliderFloat& slider)
    {
        // Called only to make sure that the throttle exists, so that the first pause counts from
        // the first draw of a float slider and not from its first change.
        Throttle();
        return ui.SliderFloat(label, slider.value.get(), slider.min, slider.max);
    }
    static void EditBound(IUIContext& ui, UIText label, float& bound) { ui.InputFloat(label, &bound); }

    /// Holds a change back while the slider is dragged too soon after the last run, and lets it go when the pause is
    /// over or the drag ends, whichever comes first.
    static bool MayRunScript(UISliderFloat& slider, bool changed, bool isDragged)
    {
        // The flag outlives the draw in which the change came. With a pause of 150 ms after a run
        // at 0, changes at 40 and 90 only set it; if the drag goes on, a draw at 160 runs the
        // script once, with the latest value. If it ends at 100, the script runs then.
        slider.scriptHeldBack |= changed;
        if (!slider.scriptHeldBack)
            return false;
        const ScriptThrottle::Clock::time_point now = g_designer.sliderScripts.now();
        if (!Throttle().Admit(now))
        {
            if (isDragged)
                return false;
            // The end of the drag lets the script run inside the pause. Restarting from this
            // moment makes the next drag, of any float slider, wait its full time.
            Throttle().Restart(now);
        }
        slider.scriptHeldBack = false;
        return true;
    }

    // Made on first use from the current clock, and again after `SetSliderScriptClock` drops it.
    // `now` must hold a callable by then.
    static ScriptThrottle& Throttle()
    {
        SliderScripts& scripts = g_designer.sliderScripts;
        if (!scripts.throttle)
            scripts.throttle.emplace(scripts.now());
        return *scripts.throttle;
    }
};

} // namespace

void UIDragFloat::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PrepareControl(*this, scale, origin);
    // Keeps widgets with equal labels apart, as Dear ImGui derives a control's identity from its
    // label and the enclosing IDs.
    const ScopedID scope(ui, id);

    if (Operate(*this, [&] { return ui.DragFloat(label, value.get(), speed, min, max); }))
        ReportChange(*this);
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UIDragFloat::Clone() const
{
    return CloneWithOwnValue(*this);
}

void UIDragFloat::DrawProperties(IUIContext* ui)
{
    ui->Text("DragFloat Settings");
    DrawGeneralProperties(*this, ui);
    ui->DragFloat("Min", &min, kInspectorSpeed, -kInspectorLimit, kInspectorLimit);
    ui->DragFloat("Max", &max, kInspectorSpeed, -kInspectorLimit, kInspectorLimit);
    // Dragging cannot bring the speed to zero, which Dear ImGui takes as a request to derive a
    // speed from the range.
    ui->DragFloat("Speed", &speed, 0.01f, 0.001f, 10.0f);
    ui->DragFloat("Value", value.get(), kInspectorSpeed, -kInspectorLimit, kInspectorLimit);
    DrawLabelRow(*ui, *this, label);
    DrawScriptPicker("Script", script);
}

void UIDragFloat3::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PrepareControl(*this, scale, origin);
    const ScopedID scope(ui, id);

    StyleScope look(ui);
    PushFrameStyle(look, *this);
    const auto drag = [&] {
        return ui.DragFloat3(Translated(label), value->data(), *Var::dragFloatSpeed, -kDragFloat3Limit,
                             kDragFloat3Limit);
    };
    if (Operate(*this, drag))
    {
        // The untranslated label is the key, so it stays the same whichever language the control
        // is shown in.
        g_uiStateDirty.insert(label);
        ReportChange(*this);
    }
    HideCursorWhileDragging(ui);
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UIDragFloat3::Clone() const
{
    return CloneWithOwnValue(*this);
}

void UIDragFloat3::DrawProperties(IUIContext* ui)
{
    ui->Text("DragFloat3 Settings");
    DrawSafeModeRow(*ui, *this);
    ui->DragFloat3("Value", value->data(), kInspectorSpeed, -kInspectorLimit, kInspectorLimit);
    DrawGeometryRows(*ui, *this);
    DrawColorRows(*ui, *this);
    DrawFrameRows(*ui, alpha, cornerRounding, padding);
    DrawBindingRows(*ui, *this);
}

template <typename Number>
void UISlider<Number>::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PrepareControl(*this, scale, origin);
    // The base class depends on `Number`, so its members are found only through `this->`.
    const ScopedID scope(ui, this->id);

    StyleScope look(ui);
    PushFrameStyle(look, *this)
        .Var(ImGuiStyleVar_GrabRounding, Length(grabRounding))
        .Var(ImGuiStyleVar_GrabMinSize, Length(grabMinSize))
        .Color(ImGuiCol_FrameBgHovered, frameHoveredColor)
        .Color(ImGuiCol_FrameBgActive, frameActiveColor)
        .Color(ImGuiCol_SliderGrab, grabColor)
        .Color(ImGuiCol_SliderGrabActive, grabActiveColor);
    const bool changed = Operate(*this, [&] { return SliderKind<Number>::Slide(ui, Translated(this->label), *this); });
    if (changed)
    {
        g_uiStateDirty.insert(this->label);
        CallOnChange(*this);
    }
    // Asked in every draw, not only after a change, because a change held back earlier must be let
    // go in a later draw that brings none. It has to follow the slider directly, since
    // `IsItemActive` refers to the last item.
    if (SliderKind<Number>::MayRunScript(*this, changed, ui.IsItemActive()))
        RunElementScript(this->script, this->id, this->safeMode);
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

template <typename Number>
std::unique_ptr<UIElement> UISlider<Number>::Clone() const
{
    auto clone = CloneWithOwnValue(*this);
    clone->scriptHeldBack = false; // The change was the source's.
    return clone;
}

template <typename Number>
void UISlider<Number>::DrawProperties(IUIContext* ui)
{
    ui->Text(SliderKind<Number>::kTitle);
    DrawGeometryRows(*ui, *this);
    DrawColorRows(*ui, *this);
    ui->ColorEdit4("Grab Color", grabColor);
    ui->ColorEdit4("Grab Active Color", grabActiveColor);
    ui->ColorEdit4("Frame Hovered Color", frameHoveredColor);
    ui->ColorEdit4("Frame Active Color", frameActiveColor);
    DrawFrameRows(*ui, alpha, cornerRounding, padding);
    ui->Checkbox("Border Enabled", &borderEnabled);
    DrawBorderThicknessRow(*ui, borderThickness);
    ui->InputInt("Border Flags", &borderFlags);
    DrawRoundingRow(*ui, "Grab Rounding", grabRounding);
    ui->DragFloat("Grab Min Size", &grabMinSize, 0.1f, 1.0f, 32.0f);
    SliderKind<Number>::EditBound(*ui, "Min", min);
    SliderKind<Number>::EditBound(*ui, "Max", max);
    // Calls the slider without `Operate`, so the value can be set in design mode, and within the
    // bounds edited in the two rows above.
    SliderKind<Number>::Slide(*ui, "Value", *this);
    DrawBindingRows(*ui, *this);
}

// The member templates are defined in this file alone, and the header declares these two instances
// as extern. Another number type would need its own `SliderKind` and a line here.
template class UISlider<int>;
template class UISlider<float>;

void SetSliderScriptClock(std::function<std::chrono::steady_clock::time_point()> now)
{
    SliderScripts& scripts = g_designer.sliderScripts;
    // An empty function brings the steady clock back.
    scripts.now = now ? std::move(now) : ScriptThrottle::Clock::now;
    // The old throttle counts from a time of the old clock, which cannot be compared with times of
    // the new one.
    scripts.throttle.reset();
}

void UIInputTextArea::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    constexpr size_t kCapacity = 4096;

    IUIContext& ui = *g_UIContext;
    // There is no getter to ask and no item width to set: the box takes its whole size from the
    // rectangle.
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    StyleScope look(ui);
    PushFrameStyle(look, *this);
    if (ui.InputTextMultiline(label, *text, kCapacity, rect.size))
    {
        g_uiStateDirty.insert(stateKey);
        RunElementScript(script, id, safeMode);
    }
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UIInputTextArea::Clone() const
{
    auto clone = CopyElement(*this);
    // Gives the clone its own string, so that typing in one box does not show up in the other.
    clone->text = std::make_shared<std::string>(*text);
    return clone;
}

void UIInputTextArea::DrawProperties(IUIContext* ui)
{
    constexpr size_t kCapacity = 512;

    ui->Text("Text Area Settings");
    ui->InputTextMultiline("Text", *text, kCapacity);
    DrawLabelRow(*ui, *this, label, 0, kCapacity);
    ui->InputText("State Key", stateKey, kShortTextCapacity);
    DrawGeometryRows(*ui, *this);
    ui->ColorEdit4("Background Color", bgColor);
    ui->ColorEdit4("Text Color", textColor);
    DrawFrameRows(*ui, alpha, cornerRounding, padding);
    DrawScriptPicker("Script", script);
}

#pragma once

#include "ui/qElement.h"

#include <array>
#include <chrono>
#include <functional>
#include <type_traits>

/// What the widgets that edit numbers have in common. A change by the user calls `onChange` and then runs `script`,
/// in design mode too. A clone gets a value of its own.
template <typename Value>
class UIValueElement : public UIElement
{
public:
    std::shared_ptr<Value> value = std::make_shared<Value>(); ///< Never null.
    std::string label;
    std::function<Value()> getter; ///< When set, supplies the value before every draw.
    std::function<void(const Value&)> onChange;
    std::string script;
};

/// One number, changed by dragging. Its label is shown untranslated.
class UIDragFloat final : public UIValueElement<float>
{
public:
    UIDragFloat() { label = "DragFloat"; }

    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    float min = 0.0f;
    float max = 100.0f;
    float speed = 0.1f;
};

/// Three numbers from -1000 to 1000, dragged at the speed of the variable "drag_float_speed".
class UIDragFloat3 final : public UIValueElement<std::array<float, 3>>
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    std::string stateKey;
    ImU32 bgColor = 0xFF3C3C3C;
    ImU32 textColor = 0xFFFFFFFF;
    ImU32 borderColor = 0xFF646464; ///< Edited and saved, not drawn.
    ImVec2 padding{4.0f, 4.0f};
    float cornerRounding = 4.0f;
    float alpha = 1.0f;
};

/// A slider over `int` or `float`. While dragged, all float sliders together run at most one script in 150 ms; a
/// change that comes sooner runs its script once the pause is over or the drag ends, so the script always sees the
/// last value.
///
/// The border fields are edited and saved, not drawn.
template <typename Number>
class UISlider final : public UIValueElement<Number>
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    Number min = 0;
    Number max = std::is_integral_v<Number> ? 100 : 1;
    ImU32 bgColor = 0xFF464646;
    ImU32 textColor = 0xFFFFFFFF;
    ImU32 borderColor = 0xFF787878;
    ImVec2 padding{4.0f, 4.0f};
    float cornerRounding = 4.0f;
    float alpha = 1.0f;
    bool borderEnabled = true;
    float borderThickness = 1.0f;
    int borderFlags = ImDrawFlags_RoundCornersAll;
    ImU32 grabColor = 0xFFB4B4B4;
    ImU32 grabActiveColor = 0xFFDCDCDC;
    ImU32 frameHoveredColor = 0xFF646464;
    ImU32 frameActiveColor = 0xFF787878;
    float grabRounding = 2.0f;
    float grabMinSize = 8.0f;
    std::string stateKey;
    bool scriptHeldBack = false; ///< A change of a float slider whose script run waits for the throttle.
};

/// The clock by which float sliders space out their scripts' runs: the steady clock, unless a test sets its own. Any
/// change of clock starts the pause anew at the next slider's draw.
void SetSliderScriptClock(std::function<std::chrono::steady_clock::time_point()> now);

extern template class UISlider<int>;
extern template class UISlider<float>;

using UISliderInt = UISlider<int>;
using UISliderFloat = UISlider<float>;

/// A box of several lines of text. Every edit runs `script`. Typing stops at 4095 bytes.
class UIInputTextArea final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    std::shared_ptr<std::string> text = std::make_shared<std::string>(); ///< Never null.
    std::string label = "Text Area";                                     ///< Shown untranslated.
    std::string script;
    std::string stateKey;
    ImU32 bgColor = 0xFF1E1E1E;
    ImU32 textColor = 0xFFFFFFFF;
    ImU32 borderColor = 0xFF505050; ///< Saved, not drawn.
    float alpha = 1.0f;
    float cornerRounding = 4.0f;
    ImVec2 padding{4.0f, 4.0f};
};

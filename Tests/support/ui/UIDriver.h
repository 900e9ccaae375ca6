#pragma once

#include "qInput.h"
#include "support/ui/RecordingUIContext.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Plays the user of a real UI that has no window. Input takes the road it takes in the program, so the camera and
/// the registered input callbacks hear it too. Every action steps the frames that it needs to take effect.
///
///     UIDriver driver([&] { DrawMyWindow(); });
///     driver.Click("Save Graph");
///
/// A label matches an item's whole label or the part before its "##"; `nth` picks among equal labels, from 0. Looking
/// for a label that is not there throws, and the message lists those that are.
class UIDriver
{
public:
    static constexpr float kTimeStep = 1.0f / 60.0f;

    explicit UIDriver(std::function<void()> draw = {}, ImVec2 displaySize = {1280, 720});
    ~UIDriver();

    IUIContext& ui() { return m_ui; }

    /// What each frame draws, between `BeginFrame` and `EndFrame`.
    void SetDraw(std::function<void()> draw);
    /// The same inside a bare window that fills the display.
    void SetDrawInWindow(std::function<void()> draw);
    /// For code that calls `BeginFrame` and `EndFrame` itself.
    void SetWholeFrame(std::function<void()> frame);
    void SetDisplaySize(ImVec2 size);
    void SetTimeStep(float seconds) { m_timeStep = seconds; }

    void Frame();
    void Frames(int count);

    void MoveMouse(ImVec2 position);
    void Press(int button = kMouseLeft);
    void Release(int button = kMouseLeft);
    /// Two clicks never merge into a double click. One more frame follows, which shows what the click did.
    void ClickAt(ImVec2 position, int button = kMouseLeft);
    void DoubleClickAt(ImVec2 position);
    void Drag(ImVec2 from, ImVec2 to, int button = kMouseLeft);
    void Wheel(float notches);

    void Hover(std::string_view label, int nth = 0);
    void Click(std::string_view label, int nth = 0);
    void RightClick(std::string_view label, int nth = 0);
    void DoubleClick(std::string_view label, int nth = 0);

    void KeyDown(UIKey key);
    void KeyUp(UIKey key);
    void Tap(UIKey key);
    /// Taps `key` while `modifier` is held.
    void Tap(UIKey modifier, UIKey key);
    void Type(std::string_view utf8);
    /// Replaces the contents of a text, number, drag or slider field and presses Enter.
    void Fill(std::string_view label, std::string_view utf8, int nth = 0);

    // What the last frame drew.
    bool Has(std::string_view label) const { return Count(label) > 0; }
    int Count(std::string_view label) const;
    /// Of a field, the box without the label beside it; of a window, the whole window.
    UIRect RectOf(std::string_view label, int nth = 0) const;
    /// Texts and tooltips, in order. What goes straight into a draw list is not among them.
    const std::vector<std::string>& Texts() const { return m_ui.texts; }
    bool HasText(std::string_view text) const;

private:
    void Send(const InputEvent& event);
    void SendKey(UIKey key, int action);
    std::vector<RecordingUIContext::Item> FindAll(std::string_view label) const;
    RecordingUIContext::Item Find(std::string_view label, int nth) const;
    UIRect Reveal(std::string_view label, int nth);
    int Modifiers() const;

    RecordingUIContext m_ui;
    Input m_input;
    std::function<void()> m_frame;
    std::set<UIKey> m_heldKeys;
    float m_timeStep = kTimeStep;
};

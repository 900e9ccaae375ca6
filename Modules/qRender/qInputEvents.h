#pragma once

#include <deque>
#include <limits>
#include <variant>
#include <vector>

// What the window reports. Buttons, keys, actions and modifier bits are GLFW's numbers.

inline constexpr int kActionRelease = 0;
inline constexpr int kActionPress = 1;
inline constexpr int kActionRepeat = 2;

inline constexpr int kMouseLeft = 0;
inline constexpr int kMouseRight = 1;
inline constexpr int kMouseMiddle = 2;

inline constexpr int kModShift = 1;
inline constexpr int kModControl = 2;
inline constexpr int kModAlt = 4;

struct MouseMoveEvent
{
    double x, y;
};

struct MouseButtonEvent
{
    int button, action, mods;
    /// Since this button last went down, by the window's clock. The frames that handle the two may lie further apart.
    double secondsSincePress = std::numeric_limits<double>::infinity();
};

struct WheelEvent
{
    double x, y;
};

struct KeyEvent
{
    int key, scancode, action, mods;
};

struct TextEvent
{
    unsigned int codePoint;
};

using InputEvent = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent>;

/// Events on their way from the window to the frames.
///
/// The UI sees only the state at the start of a frame, so a frame gets no more events than that state can express:
/// the press and the release of a quick click, for one, go to two frames.
class QRENDER_API InputQueue
{
public:
    void Push(const InputEvent& event) { m_events.push_back(event); }
    bool IsEmpty() const { return m_events.empty(); }
    void Clear() { m_events.clear(); }

    /// Removes the oldest events that fit into one frame: at least one, unless the queue is empty.
    std::vector<InputEvent> TakeFrame();

private:
    std::deque<InputEvent> m_events;
};

/// Filled by the window, or by a test; emptied by `Input::ProcessInput`.
extern QRENDER_API InputQueue g_inputQueue;

#include "qInputEvents.h"

#include <GLFW/glfw3.h>

#include <set>

static_assert(kActionRelease == GLFW_RELEASE && kActionPress == GLFW_PRESS && kActionRepeat == GLFW_REPEAT);
static_assert(kMouseRight == GLFW_MOUSE_BUTTON_RIGHT && kMouseMiddle == GLFW_MOUSE_BUTTON_MIDDLE);
static_assert(kModShift == GLFW_MOD_SHIFT && kModControl == GLFW_MOD_CONTROL && kModAlt == GLFW_MOD_ALT);

InputQueue g_inputQueue;

namespace
{

/// Whether the key is part of writing text, unlike Enter, Backspace or Ctrl.
bool IsTypingKey(int key)
{
    return key < GLFW_KEY_ESCAPE || key == GLFW_KEY_LEFT_SHIFT || key == GLFW_KEY_RIGHT_SHIFT;
}

/// Asked about each event in turn, says whether it still fits into the frame.
class FrameFilter
{
public:
    bool Admits(const InputEvent& event)
    {
        const bool fits = !m_clicked && std::visit([this](const auto& kind) { return Fits(kind); }, event);
        m_empty = false;
        return fits;
    }

private:
    bool Fits(const MouseMoveEvent&)
    {
        m_moved = true;
        return !m_wheeled;
    }

    // A button has a frame to itself, and the wheel waits for a move too: by then the UI knows what is under the
    // cursor.
    bool Fits(const MouseButtonEvent&)
    {
        m_clicked = true;
        return m_empty;
    }

    bool Fits(const WheelEvent&)
    {
        m_wheeled = true;
        return !m_moved && !m_commanded;
    }

    bool Fits(const TextEvent&)
    {
        m_typed = true;
        return !m_commanded;
    }

    bool Fits(const KeyEvent& event)
    {
        if (event.action == kActionRepeat)
            return true;
        if (IsTypingKey(event.key))
            return Fits(TextEvent{}) && m_changedKeys.insert(event.key).second;
        // Any other key changes the meaning of what comes before or after it.
        const bool fits = !m_typed && !m_commanded && !m_wheeled;
        m_commanded = true;
        return fits;
    }

    bool m_empty = true;
    bool m_moved = false;
    bool m_clicked = false;
    bool m_wheeled = false;
    bool m_typed = false;
    bool m_commanded = false;
    std::set<int> m_changedKeys;
};

} // namespace

std::vector<InputEvent> InputQueue::TakeFrame()
{
    std::vector<InputEvent> events;
    for (FrameFilter filter; !m_events.empty() && filter.Admits(m_events.front()); m_events.pop_front())
        events.push_back(m_events.front());
    return events;
}

#pragma once

#include "support/ChildProcess.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

struct _XDisplay;

using Point = glm::ivec2;
using Color = glm::vec3; ///< Red, green and blue from 0 to 1.

/// An X server of its own, with a mouse and a keyboard that no other test shares.
///
/// There is no window manager: a window opens in the top left corner, and keys go to the one under the pointer.
/// The engine handles input in the order it came, however far behind it is, so actions need no pauses between them.
class Desktop
{
public:
    /// The size of the layout's canvas, so that a canvas unit is a pixel.
    static constexpr Point kSize{1280, 720};

    Desktop();
    ~Desktop();

    /// "DISPLAY=:n", as `env` takes it.
    std::string Variable() const { return "DISPLAY=" + m_name; }

    void Click(Point point) const;
    void DoubleClick(Point point) const;
    /// Keys have xdotool's names: "ctrl+a", "Return".
    void Press(const std::string& keys) const;
    void Hold(const std::string& key) const;
    void Release(const std::string& key) const;
    /// Replaces what a text or number field holds.
    void Enter(Point field, const std::string& text) const;

    /// What a window manager sends when the close button of a window is pressed.
    void RequestClose() const;

    std::vector<Color> Pixels(Point corner, Point size) const;
    Color Pixel(Point point) const { return Pixels(point, {1, 1}).front(); }

private:
    void Xdotool(std::vector<std::string> arguments) const;

    ChildProcess m_server;
    std::string m_name;
    _XDisplay* m_display = nullptr;
};

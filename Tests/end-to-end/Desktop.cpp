/*
 * Starts an X server as a child process and drives it in two ways. Mouse and keyboard actions each
 * run xdotool and wait for it to end, which keeps them in order. Pixels and the request to close
 * go over the one Xlib connection that the constructor opens and the destructor closes. A server
 * or an xdotool that fails is reported as a std::runtime_error.
 */
#include "Desktop.h"

#include "Eventually.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <span>
#include <stdexcept>

using std::to_string;

Desktop::Desktop()
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                to_string(kSize.x) + 'x' + to_string(kSize.y) + "x24"})
{
    // The server picks a free number, and prints it once it takes connections.
    if (Eventually([&] { return m_server.Out().ends_with('\n') || m_server.Poll(); }) && !m_server.Poll())
    {
        // stoi stops at the line break, so "99\n" becomes ":99".
        m_name = ':' + to_string(std::stoi(m_server.Out()));
        m_display = XOpenDisplay(m_name.c_str());
    }
    // Still null if the server ended, stayed silent too long or refused the connection.
    if (!m_display)
        throw std::runtime_error("Xvfb did not start: " + m_server.Err());

    XAutoRepeatOff(m_display); // On a busy machine a tap can last long enough to repeat.
    // Xlib buffers requests, so without this the setting could reach the server after the first
    // key.
    XSync(m_display, False);
}

Desktop::~Desktop()
{
    // Has to come before the server ends: Xlib's default handler for a lost connection exits the
    // whole test program.
    XCloseDisplay(m_display);
    m_server.Signal(SIGTERM); // Lets it remove its socket.
    m_server.Wait();
}

void Desktop::Click(Point point) const
{
    Xdotool({"mousemove", to_string(point.x), to_string(point.y), "click", "--delay", "0", "1"});
}

void Desktop::DoubleClick(Point point) const
{
    Xdotool({"mousemove", to_string(point.x), to_string(point.y), "click", "--delay", "0", "--repeat", "2", "1"});
}

void Desktop::Press(const std::string& keys) const
{
    Xdotool({"key", keys});
}

void Desktop::Hold(const std::string& key) const
{
    Xdotool({"keydown", key});
}

void Desktop::Release(const std::string& key) const
{
    Xdotool({"keyup", key});
}

void Desktop::Enter(Point field, const std::string& text) const
{
    // With Ctrl, a click selects the whole text, and turns a field that is dragged into one that is typed in.
    Hold("ctrl");
    Click(field);
    Release("ctrl");
    Xdotool({"type", "--delay", "0", text});
    Press("Return");
}

void Desktop::RequestClose() const
{
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned int count = 0;
    XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &windows, &count);
    for (const Window window : std::span(windows, count))
    {
        XWindowAttributes attributes{};
        // Windows that are not on screen are passed over, and the first visible one alone gets the
        // message.
        if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        XEvent event{.xclient = {.type = ClientMessage, .window = window, .format = 32}};
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        XSendEvent(m_display, window, False, NoEventMask, &event);
        break;
    }
    XFree(windows);
    XSync(m_display, False);
}

std::vector<Color> Desktop::Pixels(Point corner, Point size) const
{
    XImage* image =
        XGetImage(m_display, DefaultRootWindow(m_display), corner.x, corner.y, size.x, size.y, AllPlanes, ZPixmap);
    std::vector<Color> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            const unsigned long rgb = XGetPixel(image, x, y);
            // The pixel 0x336699 gives 51, 102 and 153, and so the color 0.2, 0.4, 0.6.
            pixels.push_back(Color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f);
        }
    XDestroyImage(image);
    return pixels;
}

void Desktop::Xdotool(std::vector<std::string> arguments) const
{
    // Through `env` the display is set for xdotool alone, and the test's own environment stays as
    // it is.
    arguments.insert(arguments.begin(), {"env", Variable(), "xdotool"});
    ChildProcess xdotool(std::move(arguments));
    if (xdotool.Wait().status != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Err());
}

/*
 * Translates a GLFW key code to a UIKey by finding the run that holds it and adding its offset in
 * that run to the run's first UIKey.
 */
#include "ui/qUIKeys.h"

#include <GLFW/glfw3.h>

namespace
{

/// Keys that follow each other in both numberings.
struct KeyRun
{
    // Both ends belong to the run.
    int firstGlfw;
    int lastGlfw;
    UIKey first;
};

// A run may span only keys that have the same order in both numberings. GLFW puts left Shift
// before left Control and UIKey does the reverse, so each has its own entry, as do the arrows. No
// two runs overlap, so the order of the entries is free.
constexpr KeyRun kKeyRuns[] = {
    {GLFW_KEY_SPACE, GLFW_KEY_SPACE, UIKey::Space},
    {GLFW_KEY_APOSTROPHE, GLFW_KEY_APOSTROPHE, UIKey::Apostrophe},
    {GLFW_KEY_COMMA, GLFW_KEY_SLASH, UIKey::Comma},
    {GLFW_KEY_0, GLFW_KEY_9, UIKey::Digit0},
    {GLFW_KEY_SEMICOLON, GLFW_KEY_SEMICOLON, UIKey::Semicolon},
    {GLFW_KEY_EQUAL, GLFW_KEY_EQUAL, UIKey::Equal},
    {GLFW_KEY_A, GLFW_KEY_Z, UIKey::A},
    {GLFW_KEY_LEFT_BRACKET, GLFW_KEY_RIGHT_BRACKET, UIKey::LeftBracket},
    {GLFW_KEY_GRAVE_ACCENT, GLFW_KEY_GRAVE_ACCENT, UIKey::GraveAccent},
    {GLFW_KEY_ESCAPE, GLFW_KEY_ESCAPE, UIKey::Escape},
    {GLFW_KEY_ENTER, GLFW_KEY_ENTER, UIKey::Enter},
    {GLFW_KEY_TAB, GLFW_KEY_TAB, UIKey::Tab},
    {GLFW_KEY_BACKSPACE, GLFW_KEY_BACKSPACE, UIKey::Backspace},
    {GLFW_KEY_INSERT, GLFW_KEY_DELETE, UIKey::Insert},
    {GLFW_KEY_RIGHT, GLFW_KEY_RIGHT, UIKey::RightArrow},
    {GLFW_KEY_LEFT, GLFW_KEY_LEFT, UIKey::LeftArrow},
    {GLFW_KEY_DOWN, GLFW_KEY_DOWN, UIKey::DownArrow},
    {GLFW_KEY_UP, GLFW_KEY_UP, UIKey::UpArrow},
    {GLFW_KEY_PAGE_UP, GLFW_KEY_END, UIKey::PageUp},
    {GLFW_KEY_CAPS_LOCK, GLFW_KEY_PAUSE, UIKey::CapsLock},
    {GLFW_KEY_F1, GLFW_KEY_F12, UIKey::F1},
    {GLFW_KEY_KP_0, GLFW_KEY_KP_EQUAL, UIKey::Keypad0},
    {GLFW_KEY_LEFT_SHIFT, GLFW_KEY_LEFT_SHIFT, UIKey::LeftShift},
    {GLFW_KEY_LEFT_CONTROL, GLFW_KEY_LEFT_CONTROL, UIKey::LeftCtrl},
    {GLFW_KEY_LEFT_ALT, GLFW_KEY_LEFT_SUPER, UIKey::LeftAlt},
    {GLFW_KEY_RIGHT_SHIFT, GLFW_KEY_RIGHT_SHIFT, UIKey::RightShift},
    {GLFW_KEY_RIGHT_CONTROL, GLFW_KEY_RIGHT_CONTROL, UIKey::RightCtrl},
    {GLFW_KEY_RIGHT_ALT, GLFW_KEY_MENU, UIKey::RightAlt},
};

} // namespace

UIKey UIKeyFromGlfw(int glfwKey)
{
    for (const KeyRun& run : kKeyRuns)
    {
        // GLFW_KEY_C (67) lies in the run that starts at A (65) and gives 546 + 67 - 65 = 548,
        // which is UIKey::C.
        if (glfwKey >= run.firstGlfw && glfwKey <= run.lastGlfw)
            return static_cast<UIKey>(static_cast<int>(run.first) + glfwKey - run.firstGlfw);
    }
    // Reached by GLFW_KEY_UNKNOWN and by keys in no run, such as F13.
    return UIKey::None;
}

#pragma once

/// A key of the keyboard. The numbers are those of `ImGuiKey` in Dear ImGui 1.89.9, whichever version we link.
enum class UIKey : int
{
    // clang-format off
    None = 0,
    Tab = 512, LeftArrow, RightArrow, UpArrow, DownArrow, PageUp, PageDown, Home, End,
    Insert, Delete, Backspace, Space, Enter, Escape,
    LeftCtrl = 527, LeftShift, LeftAlt, LeftSuper, RightCtrl, RightShift, RightAlt, RightSuper, Menu,
    Digit0 = 536, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 546, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 572, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Apostrophe = 584, Comma, Minus, Period, Slash, Semicolon, Equal, LeftBracket, Backslash, RightBracket, GraveAccent,
    CapsLock = 595, ScrollLock, NumLock, PrintScreen, Pause,
    Keypad0 = 600, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadDecimal = 610, KeypadDivide, KeypadMultiply, KeypadSubtract, KeypadAdd, KeypadEnter, KeypadEqual,
    // clang-format on
};

/// The size of a table indexed by key number.
inline constexpr int kUIKeyCount = 652;

/// The key that a GLFW key code stands for; `UIKey::None` when there is none.
QRENDER_API UIKey UIKeyFromGlfw(int glfwKey);

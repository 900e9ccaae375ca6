#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>

struct GLFWwindow;

/// The key-binding interface offered to host programs. It accepts bindings and keeps none of them: keyboard and mouse
/// belong to the renderer's `Input` and to the editor's callbacks.
class QENGINE_API Inputs
{
public:
    using Action = std::function<void()>;

    Inputs();
    ~Inputs();

    void update(GLFWwindow* window);

    void HoldKey(int key, Action action);
    void HoldMouseKey(int button, Action action);
    void PressKey(int key, Action action);
    void PressMouseButton(int button, Action action);

private:
    // Never filled. Hosts may allocate the class, so its layout is part of the interface.
    std::unordered_set<int> m_keysDown;
    std::unordered_set<int> m_buttonsDown;
    std::unordered_map<int, Action> m_holdKeyActions;
    std::unordered_map<int, Action> m_holdButtonActions;
    std::unordered_map<int, Action> m_pressKeyActions;
    std::unordered_map<int, Action> m_pressButtonActions;
    std::unordered_map<int, Action> m_releaseActions;
};

extern QENGINE_API Inputs inputKey;

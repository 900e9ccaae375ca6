#pragma once

#include "qObjectPool.h"

/// The log viewer and command line. There is one console: all objects of this class share its state.
class QEDITOR_API Console
{
public:
    Console();

    /// Forgets the input line and its completions, but not which levels are hidden.
    ~Console();

    /// Draws one frame of the "Console Panel" window, or nothing while debug mode is off.
    void DrawConsole();
};

extern ObjectPool<Console> consolePool;

/// Taken from `consolePool` at load. `UIEditor` gives it back, and it is null from then on.
extern Console* g_console;

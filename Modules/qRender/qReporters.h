#pragma once

#include <string>

/// Shows how far a long operation has come.
class QRENDER_API IProgressReporter
{
public:
    /// `progress` runs from 0 to 1. With `autoHideSeconds` above 0 the display goes away by itself.
    virtual void Begin(float progress, const std::string& label, float autoHideSeconds) = 0;
    /// An empty label keeps the current one.
    virtual void Update(float progress, const std::string& label) = 0;
    virtual void End() = 0;
    virtual void Draw() = 0;
    virtual ~IProgressReporter() = default;
};

/// Shows short notices.
class QRENDER_API IToastReporter
{
public:
    virtual void Show(const std::string& text, float seconds) = 0;
    virtual void Draw() = 0;
    virtual ~IToastReporter() = default;
};

// Null until the editor publishes its reporters, which it goes on owning.
extern QRENDER_API IProgressReporter* g_ProgressReporter;
extern QRENDER_API IToastReporter* g_ToastReporter;

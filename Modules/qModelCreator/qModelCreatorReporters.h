#pragma once

#include <string>

/// Shows how far a long operation of this module has come.
class QMODELCREATOR_API IModelCreatorProgressReporter
{
public:
    /// Shows the bar; with `autoHideSeconds` above 0 it goes away by itself.
    virtual void Begin(float progress, const std::string& label, float autoHideSeconds) = 0;
    virtual void Update(float progress, const std::string& label) = 0;
    virtual void End() = 0;
    /// Called once a frame by `ModelCreatorCore::UpdateTick`.
    virtual void Draw() = 0;
    virtual ~IModelCreatorProgressReporter() = default;
};

/// Shows this module's short notices.
class QMODELCREATOR_API IModelCreatorToastReporter
{
public:
    virtual void Show(const std::string& text, float seconds) = 0;
    virtual void Draw() = 0;
    virtual ~IModelCreatorToastReporter() = default;
};

/// Set by the editor at start-up. Null means that nothing is shown.
QMODELCREATOR_API extern IModelCreatorProgressReporter* mc_ProgressReporter;
QMODELCREATOR_API extern IModelCreatorToastReporter* ms_ToastReporter;

/// Shows `text` through `ms_ToastReporter`, if there is one.
void ShowToolNotice(const std::string& text);

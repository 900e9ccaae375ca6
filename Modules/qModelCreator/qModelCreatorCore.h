#pragma once

/// The module's share of start-up and of each frame.
class QMODELCREATOR_API ModelCreatorCore
{
public:
    /// Begins with nothing selected.
    void Start();

    /// Runs the current tool and draws the transform gizmo and the progress overlay. Call it once in each UI frame.
    void UpdateTick();
};

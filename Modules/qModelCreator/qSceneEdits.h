#pragma once

#include "qModelObject.h"

#include <functional>
#include <vector>

// Changes to the scene that `g_undoManager` can take back.

/// How an object stood at some time.
struct Placement
{
    ObjectId object = kNoObject;
    Component transform;
};

/// A move, turn or scaling of some objects that may take many frames and becomes one undo step. Objects that leave
/// the scene meanwhile are passed over.
class QMODELCREATOR_API PlacementEdit
{
public:
    /// Notes how `objects` stand now.
    explicit PlacementEdit(const std::vector<ModelObject*>& objects);

    /// Calls `place` with each object and with how it stood at the start.
    void Apply(const std::function<void(ModelObject& object, const Component& start)>& place) const;

    /// Records the step, unless nothing has changed.
    void Commit() const;

    /// The same, but joins the step before it when that was committed this way a few frames ago, for the same objects.
    /// So a slider or a graph that places an object in every frame makes one step, not hundreds.
    void CommitToRun() const;

private:
    std::vector<Placement> m_start;
};

/// Takes `objects` out of the scene and the selection, as one undo step. Undoing it selects them again.
QMODELCREATOR_API void DeleteObjects(const std::vector<ModelObject*>& objects);

/// Call once a frame: a pause ends the run that `PlacementEdit::CommitToRun` joins.
void AgePlacementRun();

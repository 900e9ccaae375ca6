/*
 * Turns placements and deletions into commands for the undo manager. A commit compares the scene
 * with the placements noted at the start and hands over a command only if something differs.
 * Objects are held by id and looked up at each use, so a step can outlast an object's time in the
 * scene. Executing or undoing either kind of command clears `run`, which `CommitToRun` sets again.
 */
#include "qSceneEdits.h"

#include "qScene.h"
#include "qSelectionManager.h"
#include "qUndoManager.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr int kLongestPauseInRun = 15; // frames

class PlacementCommand;

/// The newest undo step, for as long as further changes may join it.
struct Run
{
    // Weak, so the run does not keep a step alive once its owners have dropped it; the next commit
    // then starts a new step.
    std::weak_ptr<PlacementCommand> command;
    int idleFrames = 0;
} run;

class PlacementCommand final : public IUndoableCommand
{
public:
    PlacementCommand(std::vector<Placement> from, std::vector<Placement> to)
        : before(std::move(from)), after(std::move(to))
    {
    }

    void execute() override { Restore(after); }
    void undo() override { Restore(before); }

    std::vector<Placement> before;
    std::vector<Placement> after;

private:
    static void Restore(const std::vector<Placement>& placements)
    {
        // A step that was just undone must not grow: otherwise the next `CommitToRun` could
        // overwrite its `after`.
        run = {};
        for (const Placement& placement : placements)
        {
            if (ModelObject* object = g_scene.Find(placement.object))
            {
                object->transform = placement.transform;
                object->updateModelMatrix();
            }
        }
    }
};

class DeleteCommand final : public IUndoableCommand
{
public:
    explicit DeleteCommand(const std::vector<ModelObject*>& objects)
    {
        for (const ModelObject* object : objects)
            m_entries.push_back({object->getID()});
    }

    void execute() override
    {
        run = {};
        for (Entry& entry : m_entries)
        {
            // Read just before each removal. With A at 2 and B at 3, both entries hold 2; undo
            // inserts B at 2, then A at 2, which pushes B back to 3.
            entry.index = g_scene.IndexOf(entry.id);
            entry.removed = g_scene.Remove(entry.id);
        }
        g_SelectionManager.Refresh();
    }

    void undo() override
    {
        run = {};
        g_SelectionManager.Select(nullptr);
        // Backwards, so that each index means what it meant when its object was removed.
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        {
            g_scene.Insert(std::move(entry->removed), entry->index);
            // Each call makes its object the selected one, so the first entry ends up with the
            // gizmo.
            g_SelectionManager.ToggleMultiSelect(g_scene.Find(entry->id));
        }
    }

private:
    struct Entry
    {
        ObjectId id;
        int index = -1;
        std::shared_ptr<ModelObject> removed;
    };

    std::vector<Entry> m_entries;
};

/// Null when every object still stands as in `start`.
std::shared_ptr<PlacementCommand> ChangeSince(const std::vector<Placement>& start)
{
    std::vector<Placement> now = start;
    bool changed = false;
    for (Placement& placement : now)
    {
        // An object that is gone keeps its starting placement and does not count as a change.
        if (const ModelObject* object = g_scene.Find(placement.object))
        {
            changed |= object->transform.getTransform() != placement.transform.getTransform();
            placement.transform = object->transform;
        }
    }
    return changed ? std::make_shared<PlacementCommand>(start, std::move(now)) : nullptr;
}

} // namespace

PlacementEdit::PlacementEdit(const std::vector<ModelObject*>& objects)
{
    for (const ModelObject* object : objects)
        m_start.push_back({object->getID(), object->transform});
}

void PlacementEdit::Apply(const std::function<void(ModelObject&, const Component&)>& place) const
{
    for (const Placement& start : m_start)
    {
        if (ModelObject* object = g_scene.Find(start.object))
            place(*object, start.transform);
    }
}

void PlacementEdit::Commit() const
{
    if (const auto change = ChangeSince(m_start))
        g_undoManager.execute(change);
}

void PlacementEdit::CommitToRun() const
{
    const auto change = ChangeSince(m_start);
    if (!change)
        return;

    auto step = run.command.lock();
    // The ids must match in order too: {1, 2} does not join {2, 1}. When joining, the objects
    // already stand where they should, so only `after` moves on and `before` keeps the start of
    // the whole run.
    if (step && std::ranges::equal(step->after, change->after, {}, &Placement::object, &Placement::object))
        step->after = change->after;
    else
        g_undoManager.execute(step = change);
    // Comes after `execute`, because `Restore` clears the run. It also puts the idle count back to
    // 0.
    run = {step};
}

void DeleteObjects(const std::vector<ModelObject*>& objects)
{
    if (!objects.empty())
        g_undoManager.execute(std::make_shared<DeleteCommand>(objects));
}

void AgePlacementRun()
{
    // The 16th call in a row without a commit ends the run.
    if (++run.idleFrames > kLongestPauseInRun)
        run = {};
}

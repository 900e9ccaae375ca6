#pragma once

#include <deque>
#include <memory>

class QCORE_API IUndoableCommand
{
public:
    virtual ~IUndoableCommand() = default;

    virtual void undo() = 0;

    /// Does the command, the first time and on every redo.
    virtual void execute() = 0;
};

/// An unlimited history of commands. Host thread only.
class QCORE_API CommandUndoRedoManager
{
public:
    /// Runs and records the command and forgets what could be redone. If it throws, the history is unchanged.
    void execute(std::shared_ptr<IUndoableCommand> command);

    /// These do nothing when there is no such command. One that throws is dropped from the history.
    void undo();
    void redo();

    bool canUndo() const { return !m_undoStack.empty(); }
    bool canRedo() const { return !m_redoStack.empty(); }

private:
    std::deque<std::shared_ptr<IUndoableCommand>> m_undoStack;
    std::deque<std::shared_ptr<IUndoableCommand>> m_redoStack;
};

extern QCORE_API CommandUndoRedoManager g_undoManager;

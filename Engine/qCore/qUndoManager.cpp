/*
 * Moves shared commands between an undo and a redo stack, whose backs are the most recent ones.
 */
#include "qUndoManager.h"

namespace
{
using CommandStack = std::deque<std::shared_ptr<IUndoableCommand>>;

void RunAndMoveTop(CommandStack& from, CommandStack& to, void (IUndoableCommand::*action)())
{
    if (from.empty())
        return;
    std::shared_ptr<IUndoableCommand> command = std::move(from.back());
    // Taken off before it runs, so a command that throws ends up on neither stack.
    from.pop_back();
    (*command.*action)();
    to.push_back(std::move(command));
}
} // namespace

void CommandUndoRedoManager::execute(std::shared_ptr<IUndoableCommand> command)
{
    // Runs before either stack is touched, so a throw leaves both as they were.
    command->execute();
    m_undoStack.push_back(std::move(command));
    m_redoStack.clear();
}

void CommandUndoRedoManager::undo()
{
    RunAndMoveTop(m_undoStack, m_redoStack, &IUndoableCommand::undo);
}

void CommandUndoRedoManager::redo()
{
    RunAndMoveTop(m_redoStack, m_undoStack, &IUndoableCommand::execute);
}

/*
 * Checks how placement changes are grouped into undo steps. Changes to the same object in
 * successive frames join one run, and a pause, an undo or a change to another object ends it.
 */
#include "ToolTest.h"
#include "qSceneEdits.h"
#include "qUndoManager.h"

namespace
{

class SceneEdits : public ToolTest
{
protected:
    static void MoveInRun(ModelObject& object, float x)
    {
        // Must be built before the move, as it records the placement to return to.
        const PlacementEdit edit({&object});
        object.set_Position({x, 0, 0});
        edit.CommitToRun();
    }

    float XAfterUndo()
    {
        g_undoManager.undo();
        return cube.transform.getPosition().x;
    }

    ModelObject& cube = AddCube();
};

TEST_F(SceneEdits, ChangesInFrameAfterFrameAreOneStepUntilAPause)
{
    for (int x = 1; x <= 40; ++x)
    {
        MoveInRun(cube, float(x));
        driver.Frame();
    }
    // The pause closes the run, so the move to 50 becomes a step of its own and undoing it gives
    // 40, not 0.
    driver.Frames(30);
    MoveInRun(cube, 50);

    EXPECT_EQ(XAfterUndo(), 40);
    EXPECT_EQ(XAfterUndo(), 0);
    EXPECT_FALSE(g_undoManager.canUndo());
    g_undoManager.redo();
    EXPECT_EQ(cube.transform.getPosition().x, 40);
}

TEST_F(SceneEdits, AnUndoOrAnotherObjectEndsTheRun)
{
    MoveInRun(cube, 1);
    g_undoManager.undo();
    MoveInRun(cube, 2);
    EXPECT_FALSE(g_undoManager.canRedo());
    MoveInRun(AddCube(), 9);
    MoveInRun(cube, 3);

    // No frame passes between these moves, so time cannot split them. The steps are 0 to 2, the
    // other cube, then 2 to 3, and the middle undo leaves this cube at 2.
    EXPECT_EQ(XAfterUndo(), 2);
    EXPECT_EQ(XAfterUndo(), 2);
    EXPECT_EQ(XAfterUndo(), 0);
}

} // namespace

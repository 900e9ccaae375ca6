/*
 * Checks the gameplay functions that a user interface calls to query, place, select and delete
 * scene objects. They take no object as an argument: they work on the global scene and selection
 * manager, and record their changes in the global undo manager. The tests therefore change one of
 * these globals and check the effect on the others.
 */
#include "qGameplay.h"
#include "qRenderCommands.h"
#include "qSelectionManager.h"
#include "qUndoManager.h"
#include "support/VectorMatchers.h"
#include "support/ui/ModelCreatorGlobals.h"
#include "support/ui/TestMeshes.h"

using testing::ElementsAre;

namespace
{

// Joins the names in scene order, so with one-letter names a single string such as "abcd" shows
// both content and order.
std::string SceneNames()
{
    std::string names;
    for (const auto& object : g_scene.GetObjects())
        names += object->getName();
    return names;
}

// Setters and deletion without a selection must do nothing, and must not leave a step that Undo
// would then appear to waste.
TEST(Gameplay, AnEmptySceneAnswersTruthfullyAndRecordsNothing)
{
    SetSelectedObjectPosition({1, 2, 3});
    SetSelectedObjectRotation({1, 2, 3});
    SetSelectedObjectScale({1, 2, 3});
    DeleteSelectedObject();
    EXPECT_FALSE(g_undoManager.canUndo());
    EXPECT_TRUE(IsSceneObjectsEmpty());
    EXPECT_FALSE(IsObjectSelected() || IsAnyObjectNotSelected());
    EXPECT_EQ(GetSelectedObjectIndex(), -1);
    EXPECT_EQ(SceneObjectGetID(), -1);
    EXPECT_EQ(GetSceneObjectByID(-1), "");
    EXPECT_EQ(GetSelectedObjectScale(), Vec3{});
}

TEST(Gameplay, QueriesDescribeTheSelection)
{
    AddCube({}, 2, "a");
    // Selects the second cube, so its index is 1 and "a" remains as the object that is not
    // selected.
    g_SelectionManager.Select(&AddCube({}, 2, "b"));
    EXPECT_EQ(GetSelectedObjectIndex(), 1);
    EXPECT_EQ(GetSceneObjectByID(SceneObjectGetID()), "b");
    EXPECT_TRUE(IsAnyObjectNotSelected());
    SelectAllStaticObjects();
    EXPECT_FALSE(IsAnyObjectNotSelected());
    ClearSelectedObject();
    EXPECT_FALSE(IsObjectSelected());
    EXPECT_TRUE(multiSelectedObjects.empty());
}

// Runs the same steps for position, rotation and scale through pairs of setter and getter.
TEST(Gameplay, PlacementsReadBackRefuseNaNAndCanBeUndone)
{
    const std::pair<void (*)(Vec3), Vec3 (*)()> properties[] = {{SetSelectedObjectPosition, GetSelectedObjectPosition},
                                                                {SetSelectedObjectRotation, GetSelectedObjectRotation},
                                                                {SetSelectedObjectScale, GetSelectedObjectScale}};
    ModelObject& cube = AddCube();
    g_SelectionManager.Select(&cube);
    for (const auto& [set, get] : properties)
    {
        set({1, NAN, INFINITY});
        // One value that is not finite refuses the whole vector, the valid 1 included, and records
        // no step.
        EXPECT_FALSE(g_undoManager.canUndo());
        set({120, 200, -30});
        // The angles must read back as they were set, not as another set of angles for the same
        // turn.
        EXPECT_EQ(get(), (Vec3{120, 200, -30}));
        EXPECT_NE(cube.getModelMatrix(), glm::mat4(1));
        Undo();
        // Back at the identity, which is also the starting point for the next property.
        EXPECT_EQ(cube.getModelMatrix(), glm::mat4(1));
    }
}

// The cube is turned by a quaternion, so its angles have to be derived. Writing them back must
// describe the same turn.
TEST(Gameplay, SettingTheAnglesThatWereReadAfterAFreeTurnChangesNothing)
{
    ModelObject& cube = AddCube();
    g_SelectionManager.Select(&cube);
    cube.setQuatRotation(glm::angleAxis(1.3f, glm::normalize(glm::vec3(1, 2, 3))));
    // Follows a corner of the cube and not the angles, because different angles can stand for one
    // turn; a small tolerance absorbs rounding.
    const auto corner = [&] { return glm::vec3(cube.getModelMatrix() * glm::vec4(1, -1, 1, 1)); };
    const glm::vec3 before = corner();
    SetSelectedObjectRotation(GetSelectedObjectRotation());
    EXPECT_THAT(corner(), IsNear(before, 1e-4f));
}

// Two steps are recorded, moving c and then deleting a and c, and they are undone and redone in
// order.
TEST(Gameplay, UndoingADeletionRestoresOrderSelectionAndEarlierSteps)
{
    ModelObject* a = &AddCube({}, 2, "a");
    AddCube({}, 2, "b");
    ModelObject* c = &AddCube({}, 2, "c");
    AddCube({}, 2, "d");
    g_SelectionManager.Select(c);
    SetSelectedObjectPosition({5, 0, 0});
    // Adds a to the selection, so the deletion takes two objects that are not neighbours.
    g_SelectionManager.ToggleMultiSelect(a);

    DeleteSelectedObject();
    EXPECT_EQ(SceneNames(), "bd");
    EXPECT_EQ(g_SelectionManager.selectedObject, nullptr);
    Undo();
    EXPECT_EQ(SceneNames(), "abcd");
    // The old pointers compare equal, so undoing brings back the same objects and not copies.
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), ElementsAre(a, c));
    // This step belongs to c from before its deletion, and it must still find its object.
    Undo();
    EXPECT_EQ(c->transform.getPosition().x, 0);

    // Repeats the move and then the deletion, which must clear the selection again.
    Redo();
    Redo();
    EXPECT_EQ(SceneNames(), "bd");
    EXPECT_EQ(g_SelectionManager.selectedObject, nullptr);
    EXPECT_TRUE(multiSelectedObjects.empty());
}

} // namespace

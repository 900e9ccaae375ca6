/*
 * Checks the function registry twice over: its contents against lists of expected signatures, and
 * its behaviour by calling functions through their records. A call goes from the name through
 * FindFunctionRecord to the invoker, which turns argument texts into typed values and returns a
 * VariantValue. The widest test walks the whole registry, feeds sane and hostile texts to each
 * parameter, draws a frame and looks for broken numbers in the scene. A newly registered function
 * is thus tried without further code, as long as TextsFor knows its parameter types.
 */
#include "qCamera.h"
#include "qEditor.h"
#include "qSelectionManager.h"
#include "qTransformGizmo.h"
#include "qVectorMath.h"
#include "registry/qFunctionRegistry.h"
#include "support/editor/EditorTest.h"
#include "support/editor/RegisteredFunctions.h"
#include "support/ui/TestMeshes.h"
#include "ui/qPanel.h"
#include "ui/qUIElements.h"

#include <map>
#include <set>
#include <span>
#include <typeinfo>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Registration, TheSetsAreRegisteredInTheirOrderUnderTheirNamesAndTypes)
{
    using namespace registered;
    const auto clears = [](std::size_t count) { return std::vector(count, kClearModifiedTriangles); };
    // The registry keeps a record for each registration, so repeated sets are listed as often as
    // they are registered, and in the same order.
    const std::vector<std::string> expected = Joined({
        clears(5),
        {kTriggerScriptNode, kClearModifiedTriangles},
        kGraphFunctions,
        clears(4),
        kGraphFunctions,
        clears(1),
        kUIScriptFunctions,
        kSharedEditorCommands,
        kEditorOnlyCommands,
        clears(1),
        kUIScriptFunctions,
    });
    const std::vector<FunctionRecord>& registry = GetFunctionRegistry();
    // The literal count guards the lists themselves, since an entry dropped from both sides would
    // otherwise go unnoticed. Equal sizes also make expected[i] valid in the loop.
    ASSERT_EQ(expected.size(), 346u);
    ASSERT_EQ(registry.size(), expected.size());

    std::set<std::string> names;
    for (std::size_t i = 0; i < registry.size(); ++i)
    {
        EXPECT_EQ(Signature(registry[i]), expected[i]) << "record " << i;
        EXPECT_EQ(registry[i].paramNames.size(), registry[i].paramCount) << registry[i].name;
        names.insert(registry[i].name);
    }
    // 346 records share 212 names, because of the repeats.
    EXPECT_EQ(names.size(), 212u);
    EXPECT_TRUE(*Var::showCanvasGrid);
}

TEST(Registration, SecondNamesReachThePrimitives)
{
    // Arguments arrive as texts and are converted by the invoker: 5 + 3 = 8, 5 - 3 = 2, and
    // halfway from 2 to 4 is 3.
    EXPECT_EQ(FindFunctionRecord("AddScale")->invoker({"5", "3"}).number, 8);
    EXPECT_EQ(FindFunctionRecord("SubScale")->invoker({"5", "3"}).number, 2);
    EXPECT_EQ(FindFunctionRecord("LerpFloat")->invoker({"2", "4", "0.5"}).number, 3);
    EXPECT_EQ(FindFunctionRecord("IntToString")->invoker({"5"}).text, "5");
    EXPECT_THAT(FindFunctionRecord("SubScale")->paramNames, ElementsAre("variable", "scale"));
}

struct CalledByName : EditorTest
{
    static VariantValue Call(const std::string& name, const std::vector<std::string>& arguments = {})
    {
        // The name must be registered, because the record is used without a check.
        return FindFunctionRecord(name)->invoker(arguments);
    }
};

TEST_F(CalledByName, UndoAndRedoWalkThroughAMoveAndADeletion)
{
    const ModelObject& cube = AddCube();
    Call("SelectedAll");
    Call("SetSelectedObjectPosition", {"1,2,3"});
    Call("DeleteSelectedObject");

    Call("Undo");
    // Undo has to bring back the very same object, since the reference taken above is read again
    // from here on.
    ASSERT_TRUE(g_scene.Contains(&cube));
    EXPECT_EQ(cube.transform.getPosition(), glm::vec3(1, 2, 3));
    // Two undos take back everything, so selecting was no step of its own.
    Call("Undo");
    EXPECT_EQ(cube.transform.getPosition(), glm::vec3(0));

    Call("Redo");
    EXPECT_EQ(cube.transform.getPosition(), glm::vec3(1, 2, 3));
    Call("Redo");
    EXPECT_TRUE(g_scene.IsEmpty());
}

TEST_F(CalledByName, EachSwitchInvertsItsOwnVariable)
{
    // Pairs each function with the variable it must flip, so that one wired to another's variable
    // fails.
    const std::pair<const char*, Variable<bool>> switches[] = {
        {"ToggleDeformationMap", Var::showDeformationMap},
        {"TogglWireframe", Var::wireframe},
        {"TogglCameraSnap", Var::cameraSnap},
        {"SetStyle", Var::darkStyle},
        {"ToggleToolNormalsLineFlip", Var::hideNormals},
    };
    for (const auto& [name, variable] : switches)
    {
        // Both starting values are tried, because a function that merely sets a fixed value would
        // pass with one of them.
        for (const bool before : {false, true})
        {
            *variable = before;
            const VariantValue result = Call(name);
            EXPECT_NE(*variable, before) << name;
            // A function that has a result must return the new value, not the old one.
            EXPECT_TRUE(!FindFunctionRecord(name)->HasResult() || result.boolean == *variable) << name;
        }
    }
}

/// What the text parameters of a sane call name: a panel, a label in it, and a debug shape.
const std::string kKnownName = "known";

/// The argument texts for a parameter of that type. The first is sane and the others are hostile.
const std::vector<std::string>& TextsFor(const std::string& typeName)
{
    // The keys are typeid names, the form in which records keep their parameter types. 3e38 is
    // just under the largest float, so doubling it overflows, and 1e-37 is so small that its
    // square becomes 0.
    static const std::map<std::string, std::vector<std::string>> texts = {
        {typeid(bool).name(), {"true", "false"}},
        {typeid(int).name(), {"0", "-1", "2147483647", "-2147483648"}},
        {typeid(float).name(), {"0.5", "0", "-1", "nan", "inf", "-3e38", "3e38", "1e-37"}},
        {typeid(Vec2).name(), {"1,2", "0,0", "nan,nan", "inf,-inf", "3e38,-3e38"}},
        {typeid(Vec3).name(), {"1,2,3", "0,0,0", "nan,0,nan", "inf,-inf,0", "3e38,-3e38,3e38", "1e-37,0,-1e-37"}},
        {typeid(std::string).name(), {kKnownName, "", "%s%n", "../..", "\"\\\n\xff", std::string(5000, 'x')}},
    };
    // A type without a row throws here, so a new parameter type needs a row above.
    return texts.at(typeName);
}

std::vector<std::string> SaneArguments(const FunctionRecord& record)
{
    std::vector<std::string> arguments;
    for (const std::string& type : record.paramTypes)
        arguments.push_back(TextsFor(type).front());
    return arguments;
}

/// The parameter says whether a model is selected, or the scene is empty.
struct EveryRegisteredName : EditorTest, testing::WithParamInterface<bool>
{
    EveryRegisteredName()
    {
        driver.ui().Destroy(); // Start-up creates it anew.
        editor.InitEditor();
        driver.SetWholeFrame([this] { editor.DrawEventTick(); });

        UIPanel& panel = panels.emplace_back();
        panel.name = kKnownName;
        panel.size = {300, 300};
        // The label bears the same name as its panel, so one text serves for either kind of name
        // parameter.
        panel.elements.emplace_back(std::make_unique<UILabel>())->name = kKnownName;
        panel.elements.push_back(std::make_unique<Cross2DWindow>());
    }

    /// Calls the function, lets the editor draw what came of it, and checks that the scene is still sound.
    void Call(const FunctionRecord& record, const std::vector<std::string>& arguments)
    {
        // The trace is cut at 200 characters, as one of the texts alone has 5000.
        SCOPED_TRACE(record.name + testing::PrintToString(arguments).substr(0, 200));
        // Each call gets a new scene, so what one function did to the models does not carry over
        // to the next.
        g_scene.Clear();
        g_SelectionManager.Select(GetParam() ? &AddCube() : nullptr);
        // Creates the debug shape that the known name refers to.
        FindFunctionRecord("DebugTest")->invoker({"0,0,0", kKnownName});

        record.invoker(arguments);
        // A bad value may do harm only when it is drawn, so the frame belongs to the test.
        driver.Frame();

        // The camera must stay finite, while the gizmo's centre and the matrices are checked for
        // NaN alone, so infinity passes there.
        EXPECT_TRUE(AllFinite(camera.GetPosition()));
        EXPECT_FALSE(glm::any(glm::isnan(g_GizmoVisibility.center)));
        for (const auto& object : g_scene.GetObjects())
        {
            for (int column = 0; column < 4; ++column)
                EXPECT_FALSE(glm::any(glm::isnan(object->getModelMatrix()[column])));
        }
    }

    void CallWithEachHostileText(const FunctionRecord& record, std::size_t parameter)
    {
        std::vector<std::string> arguments = SaneArguments(record);
        // The first text is skipped, as the caller has tried it already. The other arguments stay
        // sane, so a failure points to a single parameter.
        for (const std::string& text : std::span(TextsFor(record.paramTypes[parameter])).subspan(1))
        {
            arguments[parameter] = text;
            Call(record, arguments);
        }
    }

    UIEditor editor;
};

TEST_P(EveryRegisteredName, SurvivesSaneAndHostileArguments)
{
    for (const FunctionRecord& record : GetFunctionRegistry())
    {
        // Repeated registrations are passed over: only the record that the lookup returns is
        // tried.
        if (FindFunctionRecord(record.name) != &record)
            continue;
        output.TakeOut();
        Call(record, SaneArguments(record));
        // An exception inside the invoker shows up only as this printed text. Hostile texts are
        // not held to this, since refusing them is a fair answer.
        EXPECT_THAT(output.TakeOut(), Not(HasSubstr("error parsing args"))) << record.name << " threw";

        for (std::size_t parameter = 0; parameter < record.paramTypes.size(); ++parameter)
            CallWithEachHostileText(record, parameter);
    }
}

// Bool() yields false and true, which the lambda turns into readable test names.
INSTANTIATE_TEST_SUITE_P(Scene, EveryRegisteredName, testing::Bool(),
                         [](const auto& scene) { return scene.param ? "WithASelectedModel" : "Empty"; });

} // namespace

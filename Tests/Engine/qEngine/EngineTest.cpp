/*
 * Runs a real engine in a temporary workspace through start, frames, failure and shutdown, and
 * judges it by the log, the captured error output and the globals it sets and clears. The fixture
 * prepares the configuration, a test adds its own materials and models, and only then calls
 * Initialize. The remaining tests need no engine: they check the wait for a priority model against
 * a fake service, the order of the function registry, and input bindings that are dropped.
 */
#include "IMaterialService.h"
#include "IModelService.h"
#include "qEngine.h"
#include "qInputs.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qRenderCommands.h"
#include "qResourceServices.h"
#include "qTextureBridge.h"
#include "qVariableRegistry.h"
#include "registry/qFunctionRegistry.h"
#include "support/CapturedOutput.h"
#include "support/SampleAssets.h"
#include "support/TempDir.h"
#include "support/editor/RegisteredFunctions.h"
#include "support/ui/ModelCreatorGlobals.h"

#include <GLFW/glfw3.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace
{

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// No display to be found while it lives: GLFW stopped, as an earlier case may have started it, and the variables
/// that name a display put aside.
class DisplayHidden
{
public:
    DisplayHidden()
    {
        // Once GLFW is stopped, the next start has to look for a display again.
        glfwTerminate();
        for (auto& [name, value] : m_saved)
        {
            if (const char* set = std::getenv(name))
                value = set;
            unsetenv(name);
        }
    }
    DisplayHidden(const DisplayHidden&) = delete;
    DisplayHidden& operator=(const DisplayHidden&) = delete;
    ~DisplayHidden()
    {
        for (const auto& [name, value] : m_saved)
        {
            if (value)
                setenv(name, value->c_str(), 1);
        }
    }

private:
    std::pair<const char*, std::optional<std::string>> m_saved[2] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
};

// Counts over all that the log holds at the moment, so a caller that wants only its own entries
// clears the log first.
long CountLogged(std::string_view start)
{
    return std::ranges::count_if(LOG.GetLogs(), [&](const auto& entry) { return entry.message.starts_with(start); });
}

/// A workspace that holds nothing but the default variables. These tests open a real window.
struct EngineTest : testing::Test
{
    EngineTest()
    {
        // The working directory is already the temporary one, because members are constructed
        // before this body runs. The link makes configs/ and ../configs/ the same folder, so files
        // that the tests write to configs/ land beside these two.
        for (const std::string file : {"configs/vars.lua", "configs/camera_init.lua"})
            WriteTestFile("../" + file, ReadTestFile(SourcePath("Workspace/" + file)));
        fs::create_directory_symlink("../configs", "configs");
    }

    static void ListMaterials(int count)
    {
        // For a count of 2 the list reads return {'m0.lua','m1.lua',}, and Lua accepts the last
        // comma. The list names files, while the priority list names materials, such as m0.
        std::string list = "return {";
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "m" + std::to_string(i);
            WriteTestFile(name + ".lua", "return { name = '" + name + "' }");
            list += "'" + name + ".lua',";
        }
        WriteTestFile("configs/materials_list.lua", list + '}');
    }

    TempWorkingDir workspace;
    CapturedOutput output;
    // Optional, so that a test can destroy the engine and look at what is left. Declared last, so
    // that it is otherwise destroyed first, while the workspace still exists.
    std::optional<Engine> engine{std::in_place};
};

TEST_F(EngineTest, PriorityResourcesAreThereAtOnceAndOtherMaterialsArriveWithAnUpdate)
{
    ListMaterials(3);
    // The unlisted material and the missing model can never arrive, and the start must not wait
    // for them until it times out.
    WriteTestFile("configs/materials_loader.lua", "return { 'm2', 'unlisted' }");
    WriteTestFile("first.stl", SheetStlBytes(2, 2));
    WriteTestFile("configs/priority_models.lua", "return { 'missing.stl', 'first.stl' }");
    engine->Initialize();

    EXPECT_EQ(CountLogged("Model loaded with meshes: 1"), 1);
    EXPECT_THAT(output.TakeErr(), Not(HasSubstr("Timed out")));
    EXPECT_NE(g_textureProvider, nullptr);
    EXPECT_EQ(materialManager.materials.size(), 1u);
    // The last of the list, yet first in the manager, because it alone was awaited.
    EXPECT_EQ(materialManager.getMaterialIndex("m2"), 0);

    IMaterialService& service = *materialManager.getService();
    const auto updateOnceLoaded = [&](int count) {
        // The service loads on its own, so the count is awaited before the update that should take
        // the materials over.
        while (service.GetLoaded() < count)
            std::this_thread::yield();
        engine->Update();
        return std::ssize(materialManager.materials);
    };
    EXPECT_EQ(updateOnceLoaded(3), 3);

    // An update that looked at the service's materials would put this one back.
    materialManager.materialNames.erase(materialManager.materials.back().name);
    // Removed after its name, which the line above reads from this entry.
    materialManager.materials.pop_back();
    EXPECT_EQ(updateOnceLoaded(3), 2);
    service.LoadMaterialAsync("m0.lua");
    // The fourth load makes the update look again, which brings back the removed material. There
    // are still three, so loading m0 a second time adds no duplicate.
    EXPECT_EQ(updateOnceLoaded(4), 3);
}

TEST_F(EngineTest, FramesRunUntilTheWindowClosesAndTheRendererIsDestroyedOnce)
{
    engine->Initialize();
    int frames = 0;
    pendingDeformCallback = [&] {
        if (++frames < 3)
            return;
        // Clearing the callback may destroy the lambda that is running, so nothing it captures is
        // used after this line.
        pendingDeformCallback = nullptr;
        EnableClose();
    };
    engine->RunApplication();
    EXPECT_EQ(frames, 3);

    engine->Shutdown();
    // Kept before the second Shutdown, to tell a renderer destroyed by the first call from one
    // destroyed twice.
    const long destroyed = CountLogged("Object destroyed");
    engine->Shutdown();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(CountLogged("Object destroyed"), 1);
    engine.reset();
    EXPECT_EQ(g_window, nullptr);
}

TEST_F(EngineTest, AFailedStartIsThrownAndTheBusyLoadersStillStop)
{
    // Enough files that the loaders are still at work when the start fails.
    ListMaterials(300);
    const DisplayHidden noDisplay;
    EXPECT_THAT([&] { engine->Initialize(); }, ThrowsMessage<std::runtime_error>(HasSubstr("display")));

    engine.reset();
    EXPECT_EQ(materialManager.getService(), nullptr);
    EXPECT_EQ(GetGlobalModelService(), nullptr);
}

TEST_F(EngineTest, AnExceptionInTheMiddleOfAFrameLeavesAnEngineThatCanBeDestroyed)
{
    engine->Initialize();
    // Removed after Initialize, so that the lookup fails during a frame and not during the start.
    GetVarRegistry().erase("isLoadModel");
    EXPECT_THAT([&] { engine->RunApplication(); }, ThrowsMessage<std::runtime_error>(HasSubstr("isLoadModel")));
    engine.reset();
    EXPECT_EQ(g_window, nullptr);
}

/// A model service whose one model is ready once it has been asked a given number of times. It loads no file.
class ModelReadyAfter final : public IModelService
{
public:
    explicit ModelReadyAfter(int questions) : m_questions(questions) {}

    void RegisterDeferredModels(const std::vector<std::string>&) override {}
    void LoadModelAsync(const std::string&) override {}
    void StartAsyncWorker() override {}
    void CancelPendingLoads() override {}
    void RequestModel(const std::string&) override {}
    ModelOutcome TakeModel(const std::string&) override { return {}; }
    std::vector<MeshData> LoadModel(const std::string& path, std::string&, std::string&) override
    {
        loaded.push_back(path);
        // Two empty meshes, so that the logged count can be told from that of a real one-mesh
        // model.
        return std::vector<MeshData>(2);
    }
    bool IsModelReady(const std::string& path) override
    {
        // Recorded before the comparison, so the question that reaches the number is itself
        // answered with yes.
        asked.push_back(path);
        return std::ssize(asked) >= m_questions;
    }

    std::vector<std::string> asked;
    std::vector<std::string> loaded;

private:
    int m_questions;
};

TEST(PriorityModelWait, AsksTwoHundredTimesTenMillisecondsApartAndOnceMoreBeforeItGivesUp)
{
    CapturedOutput output;
    // Each case: after how many questions the model is ready, and how many pauses come before the wait ends. A model
    // that is ready is asked about once more before it is taken.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {200, 199}, {201, 200}, {202, 200}, {1000, 200}};
    for (const auto& [readyAfter, pauses] : cases)
    {
        SCOPED_TRACE(readyAfter);
        LOG.ClearLogs();
        ModelReadyAfter service(readyAfter);
        std::vector<std::chrono::milliseconds> paused;
        // The pause is only recorded, so the full wait of 200 times 10 ms takes no real time here.
        AwaitPriorityModel(service, "slow.stl", [&](std::chrono::milliseconds time) { paused.push_back(time); });

        EXPECT_EQ(paused, std::vector(pauses, std::chrono::milliseconds(10)));
        const bool ready = readyAfter <= 201;
        // Ready at the 1st question means 2 questions, the second to confirm. Ready at the 201st
        // means 201, since the last question is its own confirmation. Ready at the 202nd is too
        // late, and 201 were asked.
        EXPECT_EQ(std::ssize(service.asked), std::min(readyAfter + 1, 201));
        EXPECT_EQ(service.asked, std::vector<std::string>(service.asked.size(), "slow.stl"));
        EXPECT_EQ(service.loaded, ready ? std::vector<std::string>{"slow.stl"} : std::vector<std::string>{});
        EXPECT_EQ(CountLogged("Model loaded with meshes: 2"), ready ? 1 : 0);
        const std::string err = output.TakeErr();
        if (ready)
        {
            EXPECT_THAT(err, Not(HasSubstr("Timed out")));
        }
        else
        {
            EXPECT_EQ(err, "[ModelInit] Timed out waiting for model: slow.stl\n");
        }
    }
}

TEST(EngineRegistry, IsFilledApartFromTheEditors)
{
    using namespace registered;
    std::vector<std::string> expected =
        Joined({kGraphFunctions, {kClearModifiedTriangles}, kUIScriptFunctions, kSharedEditorCommands});
    for (int copy = 0; copy < 7; ++copy)
        expected.insert(expected.end(), {"EnableClose()", "DisableClose()"});
    const std::vector<FunctionRecord>& registry = GetFunctionRegistry();
    ASSERT_EQ(expected.size(), 168u + 14u);
    // Sizes are asserted first, because the loop uses one index for both lists.
    ASSERT_EQ(registry.size(), expected.size());
    for (std::size_t i = 0; i < registry.size(); ++i)
        EXPECT_EQ(Signature(registry[i]), expected[i]) << "record " << i;
    EXPECT_EQ(FindFunctionRecord("DeleteSelectedObject"), nullptr);
    EXPECT_EQ(FindFunctionRecord("ADD")->invoker({"2", "3"}).number, 5);
}

TEST(InputBindings, AreReleasedAtOnceAndNeverRun)
{
    const auto calls = std::make_shared<int>(0);
    for (const auto bind : {&Inputs::HoldKey, &Inputs::HoldMouseKey, &Inputs::PressKey, &Inputs::PressMouseButton})
        (inputKey.*bind)(0, [calls] { ++*calls; });
    inputKey.update(nullptr);
    // The shared pointer is the witness: a binding that was kept would hold a copy of it and raise
    // the count above 1.
    EXPECT_EQ(calls.use_count(), 1);
    EXPECT_EQ(*calls, 0);
}

} // namespace

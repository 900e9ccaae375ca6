#include "IMaterialService.h"
#include "IModelService.h"
#include "qEngine.h"
#include "qInputs.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qRenderCommands.h"
#include "qTextureBridge.h"
#include "qVariableRegistry.h"
#include "registry/qFunctionRegistry.h"
#include "support/CapturedOutput.h"
#include "support/SampleAssets.h"
#include "support/TempDir.h"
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

/// A workspace that holds nothing but the default variables. These tests open a real window.
struct EngineTest : testing::Test
{
    EngineTest()
    {
        for (const std::string file : {"configs/vars.lua", "configs/camera_init.lua"})
            WriteTestFile("../" + file, ReadTestFile(SourcePath("Workspace/" + file)));
        fs::create_directory_symlink("../configs", "configs");
    }

    static void ListMaterials(int count)
    {
        std::string list = "return {";
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "m" + std::to_string(i);
            WriteTestFile(name + ".lua", "return { name = '" + name + "' }");
            list += "'" + name + ".lua',";
        }
        WriteTestFile("configs/materials_list.lua", list + '}');
    }

    static long CountLogged(std::string_view start)
    {
        return std::ranges::count_if(LOG.GetLogs(),
                                     [&](const auto& entry) { return entry.message.starts_with(start); });
    }

    TempWorkingDir workspace;
    CapturedOutput output;
    std::optional<Engine> engine{std::in_place};
};

TEST_F(EngineTest, PriorityResourcesAreThereAtOnceAndOtherMaterialsArriveWithAnUpdate)
{
    ListMaterials(3);
    WriteTestFile("configs/materials_loader.lua", "return { 'm2', 'unlisted' }");
    WriteTestFile("first.stl", SheetStlBytes(2, 2));
    WriteTestFile("configs/priority_models.lua", "return { 'missing.stl', 'first.stl' }");
    engine->Initialize();

    EXPECT_EQ(CountLogged("Model loaded with meshes: 1"), 1);
    EXPECT_THAT(output.TakeErr(), Not(HasSubstr("Timed out")));
    EXPECT_NE(g_textureProvider, nullptr);
    EXPECT_EQ(materialManager.materials.size(), 1u);
    EXPECT_EQ(materialManager.getMaterialIndex("m2"), 0);

    IMaterialService& service = *materialManager.getService();
    const auto updateOnceLoaded = [&](int count) {
        while (service.GetLoaded() < count)
            std::this_thread::yield();
        engine->Update();
        return std::ssize(materialManager.materials);
    };
    EXPECT_EQ(updateOnceLoaded(3), 3);

    // An update that looked at the service's materials would put this one back.
    materialManager.materialNames.erase(materialManager.materials.back().name);
    materialManager.materials.pop_back();
    EXPECT_EQ(updateOnceLoaded(3), 2);
    service.LoadMaterialAsync("m0.lua");
    EXPECT_EQ(updateOnceLoaded(4), 3);
}

TEST_F(EngineTest, FramesRunUntilTheWindowClosesAndTheRendererIsDestroyedOnce)
{
    engine->Initialize();
    int frames = 0;
    pendingDeformCallback = [&] {
        if (++frames < 3)
            return;
        pendingDeformCallback = nullptr;
        EnableClose();
    };
    engine->RunApplication();
    EXPECT_EQ(frames, 3);

    engine->Shutdown();
    const long destroyed = CountLogged("Object destroyed");
    engine->Shutdown();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(CountLogged("Object destroyed"), 1);
    engine.reset();
    EXPECT_EQ(g_window, nullptr);
}

TEST_F(EngineTest, AFailedStartIsThrownAndTheBusyLoadersStillStop)
{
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
    GetVarRegistry().erase("isLoadModel");
    EXPECT_THAT([&] { engine->RunApplication(); }, ThrowsMessage<std::runtime_error>(HasSubstr("isLoadModel")));
    engine.reset();
    EXPECT_EQ(g_window, nullptr);
}

TEST(EngineRegistry, IsFilledApartFromTheEditors)
{
    const std::vector<FunctionRecord>& registry = GetFunctionRegistry();
    ASSERT_EQ(registry.size(), 168u + 14u);
    EXPECT_EQ(registry[78].name, "ClearModifiedTriangles");
    EXPECT_EQ(registry[167].name, "ApplyPaintTool");
    EXPECT_EQ(FindFunctionRecord("DeleteSelectedObject"), nullptr);
    EXPECT_EQ(FindFunctionRecord("ADD")->invoker({"2", "3"}).number, 5);
}

TEST(InputBindings, AreReleasedAtOnceAndNeverRun)
{
    const auto calls = std::make_shared<int>(0);
    for (const auto bind : {&Inputs::HoldKey, &Inputs::HoldMouseKey, &Inputs::PressKey, &Inputs::PressMouseButton})
        (inputKey.*bind)(0, [calls] { ++*calls; });
    inputKey.update(nullptr);
    EXPECT_EQ(calls.use_count(), 1);
    EXPECT_EQ(*calls, 0);
}

} // namespace

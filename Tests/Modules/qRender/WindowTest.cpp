/*
 * Starts the renderer on a real OpenGL window and judges it mainly by the pixels it leaves behind.
 * One fixture holds a Render that has not been started, and the fixture derived from it starts
 * GLFW and the renderer before each test. A drawing test changes global state such as materials,
 * colours or the wireframe flag, draws a frame and compares the colour near the middle with the
 * one it expects. The remaining tests cover closing, vertical sync, the cursor and the frame
 * limit.
 */
#include "RenderVariables.h"
#include "qCamera.h"
#include "qDebugDraw.h"
#include "qInput.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qRenderCommands.h"
#include "qTextureBridge.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"
#include "support/VectorMatchers.h"
#include "support/ui/TestMeshes.h"
#include "ui/DefaultUIContext.h"

#include <epoxy/gl.h>

#include <GLFW/glfw3.h>

#include <optional>

namespace
{

using testing::HasSubstr;
using testing::Not;

// Tolerance for a colour channel that runs from 0 to 1, about five steps of an 8-bit channel.
constexpr float kShade = 0.02f;

class NoWindow : public RenderVariablesTest
{
protected:
    TempWorkingDir folder;
    CapturedOutput output;
    // Optional so that a test can destroy the renderer early. Being the last member it is also the
    // first to go, while the folder and the captured output still exist.
    std::optional<Render> render{std::in_place};
};

TEST_F(NoWindow, StartUpWithoutADisplayThrowsOneClearLine)
{
    glfwTerminate(); // As a start-up that found no display leaves it; an earlier case may have started it.
    EXPECT_THAT([&] { render->startUp(nullptr); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
    EXPECT_TRUE(render->ShouldClose());
    EXPECT_EQ(output.TakeErr(), "");
}

/// Like the engine, it never calls `glfwTerminate`: that unloads the driver, whose globals then look like leaks.
class OpenWindow : public NoWindow
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once, so startUp is not reached and the test body does
        // not run.
        ASSERT_TRUE(glfwInit()) << "These tests need a display; test.sh starts one";
        render->startUp(nullptr);
    }

    static glm::vec3 PixelAt(int x, int y)
    {
        glm::vec3 color;
        // OpenGL counts rows from the bottom while y counts from the top, so y = 0 reads row
        // SCR_HEIGHT - 1.
        glReadPixels(x, SCR_HEIGHT - 1 - y, 1, 1, GL_RGB, GL_FLOAT, &color);
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        return color;
    }

    /// Draws a frame and looks near its middle, clear of a cube's diagonal.
    glm::vec3 Look()
    {
        render->Loop();
        return PixelAt(SCR_WIDTH / 2 + 10, SCR_HEIGHT / 2 - 25);
    }

    static void RequestClose()
    {
        // GLFW has no getter for this callback. Setting a null one returns the current one, which
        // is put back and then called as if the user had pressed the close button.
        const GLFWwindowclosefun callback = glfwSetWindowCloseCallback(g_window, nullptr);
        glfwSetWindowCloseCallback(g_window, callback);
        callback(g_window);
    }
};

TEST_F(OpenWindow, ObjectsShowTheirMaterialOpacityAndGeometry)
{
    const glm::vec3 background = Look();
    ModelObject& cube = AddCube();
    // No material has been added yet, so index 99 refers to none; the cube still has to show.
    cube.materialIndex = 99;
    const glm::vec3 plain = Look();
    EXPECT_GT(plain.g, background.g + 0.2f);

    M_Material red;
    red.Color = {1, 0, 0};
    materialManager.addMaterial(red);
    cube.materialIndex = 0;
    const glm::vec3 opaque = Look();
    EXPECT_GT(opaque.r, opaque.g + 0.5f);

    cube.highlighted = true;
    EXPECT_THAT(Look(), Not(IsNear(opaque, kShade)));
    cube.highlighted = false;
    cube.opacity = 0.3f;
    // Has to differ from both ends by more than kShade, which a cube drawn fully opaque or not at
    // all would fail.
    EXPECT_THAT(Look().r, testing::AllOf(testing::Gt(background.r + kShade), testing::Lt(opaque.r - kShade)));
    cube.opacity = 1.0f;

    wireframe = true;
    // Only edges are drawn, so a point inside a face shows the background.
    EXPECT_THAT(Look(), IsNear(background, kShade));
    wireframe = false;
    cube.visible = false;
    EXPECT_THAT(Look(), IsNear(background, kShade));
    cube.visible = true;
    cube.model.getMesh()->setData({}, {});
    EXPECT_THAT(Look(), IsNear(background, kShade));
}

TEST_F(OpenWindow, ColourCommandsAndDebugShapesReachTheScreen)
{
    SetClearColor({0, 0, 0.5f}, 1);
    // A colour with a NaN in it has to be refused, leaving the blue set just before.
    SetClearColor({NAN, 1, 1}, 1);
    EXPECT_THAT(Look(), IsNear(glm::vec3(0, 0, 0.5f), kShade));

    AddCube();
    SetModelColor({1, 1, 0});
    SetLightColor({0, 1, 1});
    // Yellow lit by cyan leaves only green: 1*0, 1*1, 0*1. The wide tolerance leaves room for
    // shading.
    EXPECT_THAT(Look(), IsNear(glm::vec3(0, 0.6f, 0), 0.2f));

    Debug_DrawSphere_ID({0, 0, 3}, 1, 1, {0, 0, 1}, "in front");
    EXPECT_GT(Look().b, 0.5f);
    Debug_ClearPersistentDraws();
    EXPECT_LT(Look().b, 0.1f);
}

TEST_F(OpenWindow, AReloadedShaderTakesOverUnlessItIsBroken)
{
    AddCube();
    Look();
    // The order matters: the broken text comes second, so magenta in that pass shows that the
    // program from the first pass is still drawing.
    for (const std::string text : {"out vec4 color; void main() { color = vec4(1, 0, 1, 1); }", "broken"})
    {
        WriteTestFile("../Shaders/mesh.frag", "#version 330 core\n" + text);
        r_ReloadShader("mesh");
        EXPECT_THAT(Look(), IsNear(glm::vec3(1, 0, 1), kShade));
    }
    EXPECT_THAT(output.TakeOut() + output.TakeErr(), HasSubstr("Failed to compile mesh"));
}

TEST_F(OpenWindow, TheUIDrawsUploadedTexturesAndKeepsTheWindowUntilItIsDestroyed)
{
    unsigned char whiteOverBlack[] = {255, 0};
    const std::uintptr_t texture = SRV_TEXTURE::g_textureLoader->UploadTexture(whiteOverBlack, 1, 2, 1);
    DefaultUIContext context;
    IUIContext& ui = context;
    ui.Create();
    // The renderer goes first, and the context still has to draw into the window until Destroy.
    render.reset();

    for (const float scale : {1.5f, 0.75f})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        ui.ReloadFontWithScale(scale);
        ui.BeginFrame();
        ui.GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(texture), {0, 0}, {100, 100});
        ui.GetBackgroundDrawList()->AddRectFilled({100, 0}, {200, 100}, IM_COL32(0, 255, 0, 255));
        ui.EndFrame();
        // Read close to the top and bottom edges, away from the middle where the two texels may
        // blend.
        EXPECT_THAT(PixelAt(50, 5), IsNear(glm::vec3(1), kShade));
        EXPECT_THAT(PixelAt(50, 95), IsNear(glm::vec3(0), kShade));
        EXPECT_THAT(PixelAt(150, 50), IsNear(glm::vec3(0, 1, 0), kShade));
    }
    ui.Destroy();
    EXPECT_EQ(g_window, nullptr);
}

TEST_F(OpenWindow, ClosingAsksFirstAndASecondRequestClosesRegardless)
{
    RequestClose();
    EXPECT_FALSE(render->ShouldClose());
    EXPECT_TRUE(confirmExit);
    // Withdraws the first request, so the next one asks again and only the one after that closes.
    DisableClose();
    EXPECT_FALSE(confirmExit);

    RequestClose();
    EXPECT_FALSE(render->ShouldClose());
    RequestClose();
    EXPECT_TRUE(render->ShouldClose());

    DisableClose();
    EnableClose();
    EXPECT_TRUE(render->ShouldClose());
}

TEST_F(OpenWindow, VerticalSyncStartsOnAndToggles)
{
    // The return value is the new state, so false on the first call means that sync was on.
    EXPECT_FALSE(ToggleVSync());
    EXPECT_TRUE(ToggleVSync());
    EXPECT_EQ(glfwGetError(nullptr), GLFW_NO_ERROR);
}

TEST_F(OpenWindow, TheCursorHidesAndComesBackWhereItIsPut)
{
    g_CursorController->Hide();
    EXPECT_EQ(glfwGetInputMode(g_window, GLFW_CURSOR), GLFW_CURSOR_HIDDEN);
    g_CursorController->Show();
    EXPECT_EQ(glfwGetInputMode(g_window, GLFW_CURSOR), GLFW_CURSOR_NORMAL);

    glm::dvec2 position;
    g_CursorController->SetPosition(120, 80);
    g_CursorController->GetPosition(&position.x, &position.y);
    EXPECT_EQ(position, glm::dvec2(120, 80));
}

TEST_F(OpenWindow, TheFrameLimitEndsTheLoop)
{
    SetFrameLimit(1);
    EXPECT_FALSE(render->ShouldClose());
    render->Loop();
    EXPECT_TRUE(render->ShouldClose());
}

} // namespace

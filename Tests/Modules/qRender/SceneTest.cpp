/*
 * Checks the scene, the camera and the path of a model from file to scene object.
 * ModelLoader::Request queues a path, the model service imports it in the background, and
 * ModelLoader::AddReadyModels, called once per frame, places what has finished in g_scene.
 * ModelLoading drives those frames and is itself the reporter that records toasts and progress.
 * The loader, the scene and the reporter pointers are global, so its destructor must reset them
 * for the next test. ArrivingMidPass wraps the service to force one rare timing.
 */
#include "IMaterialService.h"
#include "IModelService.h"
#include "qCamera.h"
#include "qMaterialManager.h"
#include "qModelLoader.h"
#include "qReporters.h"
#include "qVectorMath.h"
#include "support/CapturedOutput.h"
#include "support/SampleAssets.h"
#include "support/TempDir.h"
#include "support/VectorMatchers.h"
#include "support/ui/TestMeshes.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

TEST(Scene, ARemovedObjectComesBackInItsPlaceAndItsIdIsNeverReused)
{
    Scene scene;
    const ObjectId first = scene.Add("first", MakeCubeMesh()).getID();
    scene.Add("second", MakeCubeMesh());

    const std::shared_ptr<ModelObject> removed = scene.Remove(first);
    scene.Add("third", MakeCubeMesh());
    EXPECT_EQ(scene.Find(first), nullptr);

    scene.Insert(removed, 0);
    // Inserting an object that is already there changes nothing: it stays at 0 and the count is 3,
    // not 4.
    scene.Insert(removed, 1);
    EXPECT_EQ(scene.IndexOf(first), 0);
    EXPECT_EQ(scene.GetObjects().size(), 3u);
}

TEST(Scene, BrokenTrianglesAndNumbersThatAreNotFiniteAreLeftOut)
{
    // Of the seven indices, 0 1 3 points past the three vertices and the last 1 has no partners,
    // so only 2 1 0 is kept, in its own order.
    ModelObject object("broken", StaticMesh(std::vector<qgeom::nsVertex>(3), {0, 1, 3, 2, 1, 0, 1}));
    EXPECT_THAT(object.model.getMesh()->getIndices(), ElementsAre(2, 1, 0));

    object.set_Position({NAN, 0, 0});
    object.setRotation({0, INFINITY, 0});
    object.setQuatRotation({NAN, 0, 0, 0});
    object.setScale({1, 1, NAN});
    EXPECT_EQ(object.getModelMatrix(), glm::mat4(1.0f));
}

TEST(Camera, NoPositionSpoilsItsMatrices)
{
    // In turn: the camera on its target, straight above it along the up axis, so far off that
    // squaring the coordinates overflows a float, and at a position that is no number.
    for (const glm::vec3 position : {glm::vec3(0), {0, 5, 0}, {3e38f, -3e38f, 1}, {NAN, 0, 0}})
    {
        Camera view;
        view.SetPosition(position);
        const glm::mat4 matrix = view.GetProjectionMatrix() * view.GetViewMatrix();
        EXPECT_TRUE(AllFinite(matrix[0], matrix[1], matrix[2], matrix[3])) << position.x << ", " << position.y;
    }
}

class ModelLoading : public testing::Test, IToastReporter, IProgressReporter
{
protected:
    ModelLoading()
    {
        g_ToastReporter = this;
        g_ProgressReporter = this;
        service->StartAsyncWorker();
    }

    ~ModelLoading() override
    {
        // The requests are dropped first, while the reporters and the service are still there. The
        // reporter pointers are cleared because the fixture they point to is about to end.
        ModelLoader::DropRequests();
        g_ToastReporter = nullptr;
        g_ProgressReporter = nullptr;
        g_scene.Clear();
        DestroyModelService(service);
    }

    /// Runs frames until every request has been served; the number of frames that took.
    int ServeAll()
    {
        int frames = 0;
        // There is no time limit, so this returns only once each request has ended in an object or
        // a failure.
        while (ModelLoader::IsBusy())
        {
            ModelLoader::AddReadyModels();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    /// The object that one request gave, or null.
    const ModelObject* Load(const std::string& path)
    {
        const std::size_t before = g_scene.GetObjects().size();
        ModelLoader::Request(path);
        ServeAll();
        return g_scene.GetObjects().size() > before ? g_scene.GetObjects().back().get() : nullptr;
    }

    void Show(const std::string& text, float) override { toasts.push_back(text); }
    void Begin(float, const std::string&, float) override {}
    void Update(float progress, const std::string& label) override { progressShown.emplace_back(progress, label); }
    void End() override { ++progressEnded; }
    void Draw() override {}

    TempWorkingDir folder;
    CapturedOutput output;
    IModelService* service = CreateModelService(nullptr);
    std::vector<std::string> toasts;
    std::vector<std::pair<float, std::string>> progressShown;
    int progressEnded = 0;
};

TEST_F(ModelLoading, AFileBecomesOneFramedObjectOfItsTrianglesAlone)
{
    // The file holds a line and two triangles in two objects, far from the origin. The heights
    // below are those of the six triangle corners, unmoved, so both objects went into one mesh and
    // the line was dropped.
    WriteTestFile("mixed.obj", "v 500 0 0\nv 510 0 0\nv 500 10 0\nv 500 0 30\nv 520 0 30\nv 500 20 30\n"
                               "o a\nl 1 2\nf 1 2 3\no b\nf 4 5 6\n");
    const ModelObject* object = Load("mixed.obj");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getName(), "mixed");

    std::vector<float> heights;
    const StaticMesh& mesh = *object->model.getMesh();
    for (const unsigned int index : mesh.getIndices())
    {
        const glm::vec3 corner = mesh.getVertices()[index].position;
        heights.push_back(corner.y);
        const glm::vec4 clip = camera.GetProjectionMatrix() * camera.GetViewMatrix() * glm::vec4(corner, 1);
        // A point is inside the view when its clip x, y and z are all smaller than w in size, so
        // this shows that the camera has been framed on the object.
        EXPECT_LT(std::max({std::abs(clip.x), std::abs(clip.y), std::abs(clip.z)}), clip.w);
    }
    EXPECT_THAT(heights, ElementsAre(0, 0, 10, 0, 0, 20));
}

TEST_F(ModelLoading, AFailureToastsTheReasonThatTheLogGives)
{
    WriteTestFile(
        "lines.obj",
        "# Three lines have as many indices as two triangles.\nv 0 0 0\nv 1 0 0\nv 0 1 0\nl 1 2\nl 2 3\nl 3 1\n");
    WriteTestFile("empty.ply", "");
    fs::create_directory("folder.stl");
    for (const char* path : {"lines.obj", "missing.stl", "empty.ply", "folder.stl"})
        EXPECT_EQ(Load(path), nullptr) << path;

    EXPECT_TRUE(g_scene.IsEmpty());
    EXPECT_THAT(toasts, ElementsAre("Failed to load model lines.obj: it holds no triangles",
                                    "Failed to load model missing.stl: there is no such file",
                                    "Failed to load model empty.ply: it is too small (0 bytes)",
                                    "Failed to load model folder.stl: it is a folder"));
    EXPECT_THAT(output.TakeOut() + output.TakeErr(),
                AllOf(HasSubstr("Failed to load model: lines.obj (it holds no triangles)"),
                      HasSubstr("Failed to read " + (fs::current_path() / "missing.stl").string() +
                                ": there is no such file")));
    // Its meshes went with the toast.
    EXPECT_FALSE(service->TakeModel("lines.obj").IsDone());
}

TEST_F(ModelLoading, EveryModelIsPlacedWithTheProgressShownMeanwhile)
{
    constexpr int kCount = 6;
    // The sheets get smaller from file 0, made with 181, to file 5, made with 31, so a later file
    // may finish before an earlier one. That is why the names are compared in any order.
    for (int i = 0; i < kCount; ++i)
        WriteTestFile(std::to_string(i) + ".stl", SheetStlBytes(1 + (kCount - i) * 30, 30));
    ModelLoader::Request("missing.stl");
    for (int i = 0; i < kCount; ++i)
        ModelLoader::Request(std::to_string(i) + ".stl");
    // One file asked for twice is imported once, and placed twice.
    ModelLoader::Request("0.stl");
    ServeAll();

    std::vector<std::string> names;
    for (const auto& object : g_scene.GetObjects())
        names.push_back(object->getName());
    // The eight requests are one missing file, six sheets and one repeat, which leaves seven
    // objects.
    EXPECT_THAT(names, UnorderedElementsAre("0", "0", "1", "2", "3", "4", "5"));
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("missing.stl")));
    ASSERT_FALSE(progressShown.empty());
    for (std::size_t i = 0; i < progressShown.size(); ++i)
    {
        const auto& [progress, label] = progressShown[i];
        EXPECT_THAT(label, MatchesRegex("Importing [0-9a-z]+\\.stl \\([1-8] of 8\\), [0-9]+ s"));
        // Progress covers the whole batch: it does not fall between updates, stays below 1, and
        // ends once rather than once per file.
        EXPECT_LT(progress, 1.0f);
        EXPECT_GE(progress, i > 0 ? progressShown[i - 1].first : 0.0f);
    }
    EXPECT_EQ(progressEnded, 1);
}

/// The real service, but the first question about a model is answered as the service stood before the model was
/// asked for, and the model has loaded by the time the answer is given: as when a model arrives in the middle of
/// the loader's pass over its requests.
class ArrivingMidPass final : public IModelService
{
public:
    explicit ArrivingMidPass(IModelService& real) : m_real(real) {}

    void RegisterDeferredModels(const std::vector<std::string>& paths) override
    {
        m_real.RegisterDeferredModels(paths);
    }
    void LoadModelAsync(const std::string& path) override { m_real.LoadModelAsync(path); }
    void StartAsyncWorker() override { m_real.StartAsyncWorker(); }
    std::vector<MeshData> LoadModel(const std::string& path, std::string& directory, std::string& baseName) override
    {
        return m_real.LoadModel(path, directory, baseName);
    }
    bool IsModelReady(const std::string& path) override { return m_real.IsModelReady(path); }
    void CancelPendingLoads() override { m_real.CancelPendingLoads(); }
    // Only noted here; TakeModel passes it on, which keeps the model from loading before the first
    // question.
    void RequestModel(const std::string& path) override { m_requested.push_back(path); }
    ModelOutcome TakeModel(const std::string& path) override
    {
        // exchange returns the old flag, so only the first call goes on to the staged answer
        // below.
        if (std::exchange(m_answered, true))
            return m_real.TakeModel(path);
        // The real service is asked before it has heard of the requests, so this answer is out of
        // date by the time it is returned.
        const ModelOutcome before = m_real.TakeModel(path);
        for (const std::string& requested : m_requested)
            m_real.RequestModel(requested);
        while (!m_real.IsModelReady(path))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return before;
    }

private:
    IModelService& m_real;
    std::vector<std::string> m_requested;
    bool m_answered = false;
};

TEST_F(ModelLoading, AModelThatArrivesWhileItsRequestsAreAskedAboutIsPlacedForEachOfThem)
{
    WriteTestFile("m.stl", SheetStlBytes(2, 2));
    ArrivingMidPass arriving(*service);
    SetGlobalModelService(&arriving);
    ModelLoader::Request("m.stl");
    ModelLoader::Request("m.stl");
    // A single pass must serve both requests, although the first question is told that the model
    // is not there and a later one that it is.
    ModelLoader::AddReadyModels();
    // Put back before arriving goes out of scope, since the global pointer would dangle.
    SetGlobalModelService(service);

    EXPECT_EQ(g_scene.GetObjects().size(), 2u);
    EXPECT_FALSE(ModelLoader::IsBusy());
}

TEST_F(ModelLoading, AModelThatHangsTheImporterHoldsUpNoModelAskedForAfterIt)
{
    WriteTestFile("loop.ply", kHangingPly);
    WriteTestFile("cube.obj", "# Asked for after the hanging file.\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ModelLoader::Request("loop.ply");
    ModelLoader::Request("cube.obj");
    // ServeAll would not return here, since loop.ply stays pending, so the loop ends at the first
    // object placed. The fixture is then torn down with that import still hanging.
    while (g_scene.IsEmpty())
    {
        ModelLoader::AddReadyModels();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_EQ(g_scene.GetObjects().front()->getName(), "cube");
    EXPECT_TRUE(ModelLoader::IsBusy()) << "the hanging file is still importing";
}

TEST_F(ModelLoading, ADialogThatCannotBeShownGivesAToastAndOneDialogIsOpenAtATime)
{
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    ModelLoader::InlineLoad();
    // The first dialog is still being handled, so this call is ignored. The one after ServeAll is
    // not, which makes two toasts from three calls.
    ModelLoader::InlineLoadMulti();
    ServeAll();
    ModelLoader::InlineLoadMulti();
    ServeAll();
    setenv("PATH", path.c_str(), 1);

    EXPECT_THAT(toasts, ElementsAre("Cannot show the file dialog: Cannot start zenity: No such file or directory",
                                    "Cannot show the file dialog: Cannot start zenity: No such file or directory"));
    EXPECT_TRUE(g_scene.IsEmpty());
}

TEST_F(ModelLoading, FramesGoOnWhileADialogIsOpenAndAskingAgainOpensNoSecondOne)
{
    WriteTestFile("cube.obj", "# The file that the dialog gives.\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    // A dialog that stays open until the test lets it go, and notes each time that it is opened.
    WriteTestFile("zenity", "#!/bin/sh\necho opened >> opened.txt\nwhile [ ! -e chosen ]; do sleep 0.01; done\n"
                            "echo " +
                                (fs::current_path() / "cube.obj").string() + "\n");
    fs::permissions("zenity", fs::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // The folder goes in front, so the script is found before a real zenity, and the old path
    // stays because the script needs sleep.
    setenv("PATH", (fs::current_path().string() + ":" + path).c_str(), 1);

    ModelLoader::InlineLoad();
    for (int wait = 0; wait < 60'000 && !fs::exists("opened.txt"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(fs::exists("opened.txt"));
    // A frame that waited for the dialog would not come back, since the file that lets it go is
    // written only after this loop.
    for (int frame = 0; frame < 3; ++frame)
    {
        ModelLoader::AddReadyModels();
        ModelLoader::InlineLoad();
        ModelLoader::InlineLoadMulti();
    }
    EXPECT_TRUE(ModelLoader::IsBusy());
    WriteTestFile("chosen", "");
    ServeAll();
    setenv("PATH", path.c_str(), 1);

    EXPECT_EQ(g_scene.GetObjects().size(), 1u);
    EXPECT_EQ(ReadTestFile("opened.txt"), "opened\n");
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(ModelLoading, AMaterialIsNamedWhileTheLoaderThreadWritesItAgain)
{
    // The global manager is copied here and put back at the end, when the service it was given no
    // longer exists.
    const MaterialManager kept = materialManager;
    WriteTestFile("stone.lua", "return { name = 'stone', transparency = 0.5 }");
    WriteTestFile("cube.obj", "# One triangle, which takes the first material.\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    IMaterialService* const materials = CreateMaterialService(nullptr);
    IModelService* const models = CreateModelService(materials);
    models->StartAsyncWorker();
    materials->LoadMaterialAsync("stone.lua");
    materials->StartAsyncWorker();
    while (!materials->GetIsReadyForMaterial("stone"))
        std::this_thread::yield();
    materialManager.setService(materials);
    materialManager.addMaterial(*materials->GetByName("stone"));

    // The name is looked up while rewrites of the same material are being queued, ten a round for
    // 50 rounds, to give the threads many chances to meet.
    for (int i = 0; i < 50; ++i)
    {
        for (int reload = 0; reload < 10; ++reload)
            materials->LoadMaterialAsync("stone.lua");
        const ModelObject* object = Load("cube.obj");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->materialIndex, materialManager.getMaterialIndex("stone"));
    }

    // The model service was made with the material service, so it goes first. Reloads still queued
    // are cancelled before their service is destroyed.
    DestroyModelService(models);
    materials->CancelPendingLoads();
    DestroyMaterialService(materials);
    materialManager = kept;
}

} // namespace

#include "qModelLoader.h"

#include "IMaterialService.h"
#include "IModelService.h"
#include "platform/qDesktop.h"
#include "qCamera.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qReporters.h"
#include "qScene.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace
{

constexpr float kFailureToastSeconds = 4.0f;
constexpr const char* kNoTriangles = "it holds no triangles";
constexpr const char* kNoService = "there is no model service";

using Clock = std::chrono::steady_clock;

/// A model that was asked for, and what has become of it.
struct ModelRequest
{
    std::string path;
    ModelOutcome outcome;
};

/// A file dialog, which runs on a thread of its own for as long as the user takes.
struct DialogCall
{
    std::mutex mutex;
    bool done = false; ///< Guarded by `mutex`, as are the two below.
    std::vector<std::string> paths;
    std::string problem;
};

/// The requests in the order they were made, the progress of the current run of them, and the open dialog.
struct LoaderState
{
    std::deque<ModelRequest> requests;
    int runSize = 0; ///< Requests since there were none.
    int runDone = 0;
    Clock::time_point runStart;
    std::shared_ptr<DialogCall> dialog;
};

LoaderState g_loader;

/// The indices of the mesh's triangles, without those of its points and lines.
std::vector<unsigned int> TriangleIndices(const MeshData& mesh)
{
    if (mesh.faceSizes.empty())
        return mesh.indices;
    std::vector<unsigned int> triangles;
    auto face = mesh.indices.begin();
    for (const unsigned int size : mesh.faceSizes)
    {
        if (size == 3)
            triangles.insert(triangles.end(), face, face + size);
        face += size;
    }
    return triangles;
}

StaticMesh MergeTriangles(const std::vector<MeshData>& meshes)
{
    std::vector<qgeom::nsVertex> vertices;
    std::vector<unsigned int> indices;
    for (const MeshData& mesh : meshes)
    {
        const std::vector<unsigned int> triangles = TriangleIndices(mesh);
        for (const unsigned int index : triangles)
            indices.push_back(static_cast<unsigned int>(vertices.size()) + index);
        if (!triangles.empty())
            vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    return {std::move(vertices), std::move(indices)};
}

std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

void ShowFailure(const std::string& text)
{
    if (g_ToastReporter)
        g_ToastReporter->Show(text, kFailureToastSeconds);
}

void ReportFailure(const std::string& path, const std::string& reason)
{
    LOG.Error("[ModelLoader] Failed to load model: " + path + " (" + reason + ")", 0, "qModelLoader", __LINE__);
    ShowFailure("Failed to load model " + FileName(path) + ": " + reason);
}

void ReportDialogProblem(const std::string& problem)
{
    if (!problem.empty())
        ShowFailure("Cannot show the file dialog: " + problem);
}

void AddToScene(const std::string& path, const LoadedModel& model)
{
    StaticMesh mesh = MergeTriangles(model.meshes);
    if (mesh.getIndices().empty())
    {
        ReportFailure(path, kNoTriangles);
        return;
    }
    ModelObject& object = g_scene.Add(model.baseName, std::move(mesh));
    // The loader thread may be overwriting the record right now, so its name is read under the service's lock.
    const IMaterialService* materials = GetGlobalMaterialService();
    if (const M_Material* material = model.meshes.front().material; material && materials)
        object.materialIndex = materialManager.getMaterialIndex(materials->GetNameOf(*material));
    camera.Frame(g_scene.GetBounds());
}

/// Asks the service about every open request, not only the first: a model that two requests share is handed over
/// once, and both have to hold it. The service hands it to the first that asks once it has loaded, and to the others
/// only while that one holds it; so when a model arrives in the middle of a pass, the requests asked before it in
/// that pass are asked again before it is placed, and the passes go on until one brings nothing new.
void CollectOutcomes()
{
    IModelService* service = GetGlobalModelService();
    for (bool arrived = true; arrived;)
    {
        arrived = false;
        for (ModelRequest& request : g_loader.requests)
        {
            if (request.outcome.IsDone())
                continue;
            request.outcome = service ? service->TakeModel(request.path) : ModelOutcome{.failure = kNoService};
            arrived = arrived || request.outcome.IsDone();
        }
    }
}

/// A model goes into the scene as soon as it is done: one that takes long holds up no other. Those done in the same
/// frame go in the order they were asked for.
void PlaceFinished()
{
    auto pending = g_loader.requests.begin();
    while (pending != g_loader.requests.end())
    {
        if (!pending->outcome.IsDone())
        {
            ++pending;
            continue;
        }
        const ModelRequest request = std::move(*pending);
        pending = g_loader.requests.erase(pending);
        ++g_loader.runDone;
        if (request.outcome.model)
            AddToScene(request.path, *request.outcome.model);
        else
            ReportFailure(request.path, request.outcome.failure);
    }
}

std::string ProgressLabel()
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - g_loader.runStart).count();
    std::string label = "Importing " + FileName(g_loader.requests.front().path);
    if (g_loader.runSize > 1)
        label += " (" + std::to_string(g_loader.runDone + 1) + " of " + std::to_string(g_loader.runSize) + ")";
    return label + ", " + std::to_string(seconds) + " s";
}

void ShowProgress()
{
    if (g_loader.requests.empty())
    {
        if (std::exchange(g_loader.runSize, 0) > 0 && g_ProgressReporter)
            g_ProgressReporter->End();
        g_loader.runDone = 0;
        return;
    }
    if (g_ProgressReporter)
        g_ProgressReporter->Update(static_cast<float>(g_loader.runDone) / static_cast<float>(g_loader.runSize),
                                   ProgressLabel());
}

void TakeDialogResult()
{
    const std::shared_ptr<DialogCall> dialog = g_loader.dialog;
    if (!dialog)
        return;
    std::vector<std::string> paths;
    std::string problem;
    {
        const std::scoped_lock lock(dialog->mutex);
        if (!dialog->done)
            return;
        paths = std::move(dialog->paths);
        problem = std::move(dialog->problem);
    }
    g_loader.dialog.reset();
    for (const std::string& path : paths)
        ModelLoader::Request(path);
    ReportDialogProblem(problem);
}

using AskForFiles = std::function<std::vector<std::string>(std::string* problem)>;

/// The dialog outlives its frame, and may outlive the loader's state: the thread shares the call, not the state.
void OpenDialog(AskForFiles ask)
{
    if (g_loader.dialog)
        return;
    auto dialog = std::make_shared<DialogCall>();
    g_loader.dialog = dialog;
    std::thread([dialog, ask = std::move(ask)] {
        std::string problem;
        std::vector<std::string> paths = ask(&problem);
        const std::scoped_lock lock(dialog->mutex);
        dialog->paths = std::move(paths);
        dialog->problem = std::move(problem);
        dialog->done = true;
    }).detach();
}

} // namespace

void ModelLoader::Request(const std::string& path)
{
    if (IModelService* service = GetGlobalModelService())
        service->RequestModel(path);
    if (g_loader.requests.empty() && g_loader.runSize == 0)
        g_loader.runStart = Clock::now();
    g_loader.requests.push_back({path, {}});
    ++g_loader.runSize;
}

void ModelLoader::AddReadyModels()
{
    TakeDialogResult();
    CollectOutcomes();
    PlaceFinished();
    ShowProgress();
}

bool ModelLoader::IsBusy()
{
    return !g_loader.requests.empty() || g_loader.dialog;
}

void ModelLoader::DropRequests()
{
    g_loader.requests.clear();
    g_loader.dialog.reset();
    ShowProgress();
}

void ModelLoader::InlineLoad()
{
    OpenDialog([window = g_window](std::string* problem) {
        std::vector<std::string> paths;
        if (std::string path = OpenFileDialog({}, window, problem); !path.empty())
            paths.push_back(std::move(path));
        return paths;
    });
}

void ModelLoader::InlineLoadMulti()
{
    OpenDialog([window = g_window](std::string* problem) { return OpenFileDialogMulti({}, window, problem); });
}

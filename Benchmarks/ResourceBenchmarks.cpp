// What the resource services add to the cost of the libraries they load with.

#include "IModelService.h"
#include "RatioTargets.h"
#include "qModelImport.h"
#include "qModelServiceImpl.h"
#include "qTextureServiceImpl.h"
#include "support/SampleAssets.h"
#include "support/TempDir.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <benchmark/benchmark.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <random>
#include <thread>

namespace
{

/// Writes an STL file of 200,000 triangles.
std::string WriteLargeModel(const TempDir& folder)
{
    const std::string path = folder / "sheet.stl";
    WriteTestFile(path, SheetStlBytes(500, 200));
    return path;
}

/// Writes grainy gradients from icon size to texture size.
std::vector<std::string> WriteImages(const TempDir& folder)
{
    constexpr int kChannels = 4;
    std::minstd_rand random;
    std::vector<std::string> paths;
    for (int i = 0; i < 24; ++i)
    {
        const int side = 64 << (i % 4);
        std::vector<unsigned char> pixels(side * side * kChannels);
        for (std::size_t byte = 0; byte < pixels.size(); ++byte)
            pixels[byte] = static_cast<unsigned char>(byte / kChannels % side / 2 + random() % 8);
        paths.push_back(folder / ("image" + std::to_string(i) + ".png"));
        WriteTestFile(paths.back(), PngBytes(side, side, kChannels, pixels));
    }
    return paths;
}

void BareAssimpImport(benchmark::State& state)
{
    constexpr unsigned int kFlags = aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                    aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_FlipUVs;
    const TempDir folder;
    const std::string path = WriteLargeModel(folder);
    for (auto _ : state)
    {
        Assimp::Importer importer;
        if (!importer.ReadFile(path, kFlags))
            state.SkipWithError(importer.GetErrorString());
    }
}

/// Names the model file anew for each import, since the service keeps what it has imported by path.
class FreshNames
{
public:
    FreshNames(const TempDir& folder, std::string model) : m_folder(folder), m_model(std::move(model)) {}

    std::string Next()
    {
        std::string name = m_folder / ("copy" + std::to_string(m_count++) + ".stl");
        std::filesystem::create_hard_link(m_model, name);
        return name;
    }

private:
    const TempDir& m_folder;
    std::string m_model;
    int m_count = 0;
};

/// `LoadModel` of a file the service has not seen, through one service, whose import server is started before the
/// timing starts, as the editor's first model would start it. `settle` passes between imports, untimed, as between
/// models that a user opens one by one.
void LoadUnseenModels(benchmark::State& state, const std::string& model, const TempDir& folder,
                      std::chrono::milliseconds settle = {})
{
    ModelServiceImpl service(nullptr);
    FreshNames names(folder, model);
    std::string directory, baseName;
    if (service.LoadModel(names.Next(), directory, baseName).empty())
        state.SkipWithError("the model did not load");
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::string path = names.Next();
        std::this_thread::sleep_for(settle);
        state.ResumeTiming();
        if (service.LoadModel(path, directory, baseName).empty())
            state.SkipWithError("the model did not load");
    }
}

void LoadModel(benchmark::State& state)
{
    const TempDir folder;
    LoadUnseenModels(state, WriteLargeModel(folder), folder);
}

/// A sheet of 12 triangles.
std::string WriteSmallModel(const TempDir& folder)
{
    const std::string path = folder / "small.stl";
    WriteTestFile(path, SheetStlBytes(2, 3));
    return path;
}

/// `ImportModel` of the small model's bytes in this process, with `settle` untimed before each import, as
/// `LoadUnseenModels` has: an import after an idle gap costs several times one hot in a loop, in a process of its own
/// as in this one, so both sides of a ratio wait alike.
void ImportSmallModelInProcess(benchmark::State& state, std::chrono::milliseconds settle)
{
    const TempDir folder;
    const std::string bytes = ReadTestFile(WriteSmallModel(folder));
    for (auto _ : state)
    {
        state.PauseTiming();
        std::this_thread::sleep_for(settle);
        state.ResumeTiming();
        if (!ImportModel({bytes.begin(), bytes.end()}, ".stl", nullptr).succeeded)
            state.SkipWithError("the model did not import");
    }
}

/// The time between models that a user opens one by one, untimed before each import of a small model.
constexpr std::chrono::milliseconds kBetweenOpenedModels{5};

void BareSmallImport(benchmark::State& state)
{
    ImportSmallModelInProcess(state, kBetweenOpenedModels);
}

void BareSmallImportsInARow(benchmark::State& state)
{
    ImportSmallModelInProcess(state, {});
}

void LoadSmallModel(benchmark::State& state)
{
    const TempDir folder;
    LoadUnseenModels(state, WriteSmallModel(folder), folder, kBetweenOpenedModels);
}

/// Each import takes a process that the server has forked and warmed ahead: imports one right after another also wait
/// for that.
void LoadSmallModelsInARow(benchmark::State& state)
{
    const TempDir folder;
    LoadUnseenModels(state, WriteSmallModel(folder), folder);
}

void BareImageDecoding(benchmark::State& state)
{
    const TempDir folder;
    const std::vector<std::string> paths = WriteImages(folder);
    for (auto _ : state)
    {
        for (const std::string& path : paths)
        {
            int width = 0, height = 0, channels = 0;
            stbi_image_free(stbi_load(path.c_str(), &width, &height, &channels, 0));
        }
    }
}

void InitFromDirectory(benchmark::State& state)
{
    const TempDir folder;
    WriteImages(folder);
    for (auto _ : state)
    {
        TextureServiceImpl service;
        service.InitFromDirectory(folder.Path(), {"image7"});
        if (!service.HasTexture("image0"))
            state.SkipWithError("the images did not load");
    }
}

BENCHMARK(BareAssimpImport)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadModel)->Unit(benchmark::kMillisecond);
const RatioTarget kModelTarget("LoadModel", "BareAssimpImport", 1.15);

BENCHMARK(BareSmallImport)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadSmallModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSmallImportsInARow)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadSmallModelsInARow)->Unit(benchmark::kMicrosecond);
const RatioTarget kSmallModelTarget("LoadSmallModel", "BareSmallImport", 3);

BENCHMARK(BareImageDecoding)->Unit(benchmark::kMillisecond);
BENCHMARK(InitFromDirectory)->Unit(benchmark::kMillisecond);
const RatioTarget kTextureTarget("InitFromDirectory", "BareImageDecoding", 1.2);

} // namespace

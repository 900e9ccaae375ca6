// What the resource services add to the cost of the libraries they load with.

#include "IModelService.h"
#include "RatioTargets.h"
#include "qTextureServiceImpl.h"
#include "support/SampleAssets.h"
#include "support/TempDir.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <benchmark/benchmark.h>
#include <stb_image.h>

#include <memory>
#include <random>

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

void LoadModel(benchmark::State& state)
{
    const TempDir folder;
    const std::string path = WriteLargeModel(folder);
    for (auto _ : state)
    {
        const std::unique_ptr<IModelService, decltype(&DestroyModelService)> uncached(CreateModelService(nullptr),
                                                                                      &DestroyModelService);
        std::string directory, baseName;
        if (uncached->LoadModel(path, directory, baseName).empty())
            state.SkipWithError("the model did not load");
    }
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

BENCHMARK(BareImageDecoding)->Unit(benchmark::kMillisecond);
BENCHMARK(InitFromDirectory)->Unit(benchmark::kMillisecond);
const RatioTarget kTextureTarget("InitFromDirectory", "BareImageDecoding", 1.2);

} // namespace

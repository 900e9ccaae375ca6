#include "ResourceTest.h"
#include "qMaterialServiceImpl.h"
#include "qModelServiceImpl.h"

using namespace testing;
namespace fs = std::filesystem;

namespace
{

class ModelService : public FilesTest
{
protected:
    std::vector<MeshData> Load(const std::string& path) { return service.LoadModel(path, directory, baseName); }

    bool EventuallyReady(const std::string& path)
    {
        return Eventually([&] { return service.IsModelReady(path); });
    }

    static std::string Absolute(const std::string& path) { return fs::current_path() / path; }

    MaterialServiceImpl materials{nullptr};
    ModelServiceImpl service{&materials};
    std::string directory = "untouched";
    std::string baseName = "untouched";
};

/// Stands in for a machine that runs out of memory during the first import.
struct MaterialsThatThrowOnce : MaterialServiceImpl
{
    using MaterialServiceImpl::MaterialServiceImpl;

    const M_Material* GetByIndex(int) const override
    {
        if (calls++ == 0)
            throw std::bad_alloc();
        return nullptr;
    }

    mutable int calls = 0;
};

} // namespace

TEST_F(ModelService, EveryPathToAFileSharesOneCacheEntry)
{
    WriteTestFile("models/archive.tar.stl", SheetStlBytes(2, 1));
    fs::create_directory_symlink("models", "link");
    const std::vector<MeshData> imported = Load("models/archive.tar.stl");
    ASSERT_THAT(imported, SizeIs(1));

    fs::remove("models/archive.tar.stl");
    for (const char* path : {"../run/./models/archive.tar.stl", "link/archive.tar.stl"})
    {
        directory = baseName = "";
        const std::vector<MeshData> cached = Load(path);
        ASSERT_THAT(cached, SizeIs(1)) << path;
        EXPECT_EQ(cached[0].vertices, imported[0].vertices);
        EXPECT_EQ(directory, Absolute("models"));
        EXPECT_EQ(baseName, "archive.tar");
    }
    EXPECT_FALSE(service.IsModelReady("models/archive.tar.stl"));
}

TEST_F(ModelService, AFailureIsLoggedChangesNothingAndIsTriedAgain)
{
    const std::string tooSmall = "[ModelService] Failed to read or too small: " + Absolute("m.stl");
    const std::pair<std::size_t, std::string> cases[] = {
        {0, tooSmall}, {63, tooSmall}, {64, "[ModelService] Assimp error: "}};
    for (const auto& [size, message] : cases)
    {
        WriteTestFile("m.stl", std::string(size, 'x'));
        EXPECT_THAT(Load("m.stl"), IsEmpty());
        EXPECT_THAT(output.TakeErr(), HasSubstr(message));
    }
    for (const std::string& path :
         {std::string("missing.stl"), std::string(), std::string("."), std::string(5000, 'x')})
    {
        EXPECT_THAT(Load(path), IsEmpty());
        EXPECT_THAT(output.TakeErr(), HasSubstr("[ModelService] Failed to read or too small: "));
    }
    EXPECT_EQ(directory + baseName, "untoucheduntouched");

    WriteTestFile("m.stl", SheetStlBytes(1, 1));
    EXPECT_THAT(Load("m.stl"), SizeIs(1));
}

TEST_F(ModelService, AMeshWearsTheServicesMaterialOfItsIndex)
{
    WriteTestFile("list.lua", "return { 'zero.lua', 'one.lua' }");
    WriteTestFile("zero.lua", "return {}");
    WriteTestFile("one.lua", "return {}");
    materials.SetPriorityList({"zero", "one"});
    materials.InitFromFiles("list.lua", "");
    materials.LoadAll();

    // The importer numbers an OBJ file's own materials from 1.
    WriteTestFile("m.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\no left\nusemtl a\nf 1 2 3\no right\nusemtl b\nf 3 2 1\n");
    const std::vector<MeshData> meshes = Load("m.obj");
    ASSERT_THAT(meshes, ElementsAre(Field(&MeshData::name, "left"), Field(&MeshData::name, "right")));
    EXPECT_EQ(meshes[0].material, materials.GetByName("one"));
    EXPECT_EQ(meshes[1].material, nullptr);
}

TEST_F(ModelService, TheLoaderThreadCachesEachModelOnceAndMarksFailuresReadyToo)
{
    WriteTestFile("good.stl", SheetStlBytes(1, 1));
    for (const char* path : {"missing.stl", "good.stl", "./good.stl"})
        service.LoadModelAsync(path);
    EXPECT_EQ(output.TakeOut(),
              "[ModelService]Deferred load skipped (already loading/ready): " + Absolute("good.stl") + "\n");
    EXPECT_FALSE(service.IsModelReady("good.stl"));

    service.StartAsyncWorker();
    service.StartAsyncWorker();
    ASSERT_TRUE(EventuallyReady("good.stl"));
    EXPECT_TRUE(service.IsModelReady("missing.stl"));
    fs::remove("good.stl");
    EXPECT_THAT(Load("good.stl"), SizeIs(1));
}

TEST_F(ModelService, AnExceptionOnTheLoaderThreadFailsOneModelOnly)
{
    MaterialsThatThrowOnce throwing(nullptr);
    ModelServiceImpl starved(&throwing);
    for (const char* path : {"first.stl", "second.stl"})
    {
        WriteTestFile(path, SheetStlBytes(1, 1));
        starved.LoadModelAsync(path);
    }
    starved.StartAsyncWorker();

    ASSERT_TRUE(Eventually([&] { return starved.IsModelReady("second.stl"); }));
    EXPECT_TRUE(starved.IsModelReady("first.stl"));
    EXPECT_THAT(output.TakeErr(), AllOf(HasSubstr("first.stl (std::bad_alloc)"), Not(HasSubstr("second.stl"))));
}

TEST_F(ModelService, ADeferredModelIsQueuedOnlyWhenItIsAskedFor)
{
    for (const char* path : {"deferred.stl", "queued.stl", "later.stl"})
        WriteTestFile(path, SheetStlBytes(1, 1));
    service.StartAsyncWorker();
    service.LoadModelAsync("queued.stl");
    service.RegisterDeferredModels({"deferred.stl", "queued.stl"});
    EXPECT_EQ(output.TakeOut(), "[ModelService] Deferred model registered: " + Absolute("deferred.stl") + "\n");

    service.LoadModelAsync("later.stl");
    ASSERT_TRUE(EventuallyReady("later.stl"));
    EXPECT_FALSE(service.IsModelReady("deferred.stl"));

    EXPECT_THAT(Load("deferred.stl"), SizeIs(1));
    EXPECT_TRUE(EventuallyReady("deferred.stl"));
}

TEST_F(ModelService, BothThreadsMayLoadTheSameModels)
{
    constexpr int kCount = 12;
    const auto path = [](int i) { return std::to_string(i) + ".stl"; };
    for (int i = 1; i <= kCount; ++i)
    {
        WriteTestFile(path(i), SheetStlBytes(i, 20));
        service.LoadModelAsync(path(i));
    }
    service.StartAsyncWorker();
    for (int i = 1; i <= kCount; ++i)
        EXPECT_THAT(Load(path(i)), ElementsAre(Field(&MeshData::indices, SizeIs(i * 20 * 6))));
}

TEST_F(ModelService, ACancelledModelIsNotLoadedButMayBeQueuedAgain)
{
    service.LoadModelAsync("dropped.stl");
    service.LoadModelAsync("again.stl");
    service.CancelPendingLoads();
    service.LoadModelAsync("again.stl");
    service.StartAsyncWorker();
    ASSERT_TRUE(EventuallyReady("again.stl"));
    EXPECT_FALSE(service.IsModelReady("dropped.stl"));
}

TEST_F(ModelService, DestroyingAServiceClearsTheGlobalOnlyIfItIsThatOne)
{
    IModelService* older = CreateModelService(nullptr);
    IModelService* newer = CreateModelService(nullptr);
    DestroyModelService(older);
    DestroyModelService(nullptr);
    EXPECT_EQ(GetGlobalModelService(), newer);
    DestroyModelService(newer);
    EXPECT_EQ(GetGlobalModelService(), nullptr);
}

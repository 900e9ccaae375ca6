/*
 * Checks the model service along its two routes: LoadModel, which blocks the caller and returns
 * the meshes, and the queue filled by LoadModelAsync, RequestModel and RegisterDeferredModels,
 * which the threads begun by StartAsyncWorker empty. Both routes share one cache, so a test often
 * fills it through one route and reads it through the other. The tests observe the service through
 * log text, an import hook that counts real imports, and TakeModel, which hands over a finished
 * model or the reason for a failure. Work queued before StartAsyncWorker waits, and several tests
 * use that to fix the order of events.
 */
#include "ResourceTest.h"
#include "qMaterialServiceImpl.h"
#include "qModelServiceImpl.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace testing;
namespace fs = std::filesystem;

namespace
{

// The tests run in a working directory that they fill with small files, so relative paths in them
// resolve against it.
class ModelService : public FilesTest
{
protected:
    // Passes the fixture's two strings as output arguments, so a test can also see whether a load
    // wrote to them.
    std::vector<MeshData> Load(const std::string& path) { return service.LoadModel(path, directory, baseName); }

    // Ready means finished, not successful: a failed model becomes ready too, so callers check the
    // result separately.
    bool EventuallyReady(const std::string& path)
    {
        return Eventually([&] { return service.IsModelReady(path); });
    }

    // Joins without normalizing, so callers pass names that have no "./" or link in them when they
    // compare with what the service logs.
    static std::string Absolute(const std::string& path) { return fs::current_path() / path; }

    // Declared before the service, which keeps a pointer to it: members are destroyed in reverse
    // order, so the materials outlive the service.
    MaterialServiceImpl materials{nullptr};
    ModelServiceImpl service{&materials};
    // A marker value that no load produces here, which lets a test prove that a failed load leaves
    // its outputs alone.
    std::string directory = "untouched";
    std::string baseName = "untouched";
};

/// Stands in for a machine that runs out of memory during the first import.
struct MaterialsThatThrowOnce : MaterialServiceImpl
{
    using MaterialServiceImpl::MaterialServiceImpl;

    // Loader threads import side by side, so both may ask at once.
    const M_Material* GetByIndex(int) const override
    {
        // fetch_add returns the value before the addition, so exactly one call sees 0 and throws,
        // even when two threads arrive together.
        if (calls.fetch_add(1) == 0)
            throw std::bad_alloc();
        // Later calls succeed without a material, so an import that gets this far can still
        // finish.
        return nullptr;
    }

    // Mutable because GetByIndex is const but has to count its calls.
    mutable std::atomic<int> calls = 0;
};

} // namespace

// Fills the cache once, deletes the file, then asks again by two other spellings, which can be
// answered from the cache alone.
TEST_F(ModelService, EveryPathToAFileSharesOneCacheEntry)
{
    // Two dots in the name show that the base name loses its last extension and nothing more:
    // "archive.tar.stl" gives "archive.tar".
    WriteTestFile("models/archive.tar.stl", SheetStlBytes(2, 1));
    fs::create_directory_symlink("models", "link");
    const std::vector<MeshData> imported = Load("models/archive.tar.stl");
    ASSERT_THAT(imported, SizeIs(1));

    fs::remove("models/archive.tar.stl");
    // The first spelling goes out of the working directory, named run, and back in; the second
    // goes through the symbolic link.
    for (const char* path : {"../run/./models/archive.tar.stl", "link/archive.tar.stl"})
    {
        // Cleared so that the cached answer has to fill in both outputs itself.
        directory = baseName = "";
        const std::vector<MeshData> cached = Load(path);
        ASSERT_THAT(cached, SizeIs(1)) << path;
        EXPECT_EQ(cached[0].vertices, imported[0].vertices);
        // Even through "link" the reported folder is the real one, since the path is resolved
        // before it is used.
        EXPECT_EQ(directory, Absolute("models"));
        EXPECT_EQ(baseName, "archive.tar");
    }
    // A blocking load fills the cache but does not mark the path as ready.
    EXPECT_FALSE(service.IsModelReady("models/archive.tar.stl"));
}

// Each case is refused before the importer sees it, and the reason appears both in the log and in
// the outcome of TakeModel.
TEST_F(ModelService, AFileThatCannotBeReadFailsWithItsOwnCauseAndOneBigEnoughGoesToTheImporter)
{
    // 63 and 64 bytes lie on either side of the smallest accepted size: the first is refused for
    // its size, the second reaches the importer and fails there.
    WriteTestFile("tiny.stl", std::string(63, 'x'));
    WriteTestFile("garbage.stl", std::string(64, 'x'));
    WriteTestFile("locked.stl", SheetStlBytes(1, 1));
    fs::permissions("locked.stl", fs::perms::none);
    fs::create_directory("folder.stl");
    // Opening a pipe for reading would block until someone writes to it, so the service has to
    // look at the file type before it opens anything.
    ASSERT_EQ(mkfifo("pipe.stl", 0600), 0);
    // The link names itself as its target, so resolving it never ends at a file.
    fs::create_symlink("loop.stl", "loop.stl");
    WriteTestFile("huge.stl", "");
    // The 64-bit operand matters, as 3 << 30 does not fit a 32-bit int. The result is the
    // 3221225472 bytes that the message below quotes.
    fs::resize_file("huge.stl", std::uint64_t{3} << 30); // Sparse: it takes no room.

    // Root ignores permission bits, so for root the locked file is readable and its case gets an
    // empty reason, which makes the loop skip it.
    const bool canReadAnything = geteuid() == 0;
    const std::pair<std::string, std::string> cases[] = {
        {"missing.stl", "there is no such file"},
        {"folder.stl", "it is a folder"},
        {"pipe.stl", "it is not a regular file"},
        {"loop.stl", "too many levels of symbolic links"},
        {"locked.stl", canReadAnything ? "" : "it is not readable"},
        {"tiny.stl", "it is too small (63 bytes)"},
        {"huge.stl", "it is too large (3221225472 bytes)"},
        {std::string(5000, 'x'), "file name too long"},
    };
    for (const auto& [path, reason] : cases)
    {
        if (reason.empty())
            continue;
        EXPECT_THAT(Load(path), IsEmpty()) << path;
        EXPECT_THAT(output.TakeErr(), HasSubstr("[ModelService] Failed to read " + Absolute(path) + ": " + reason));
        // The outcome holds the bare reason, without the prefix and path of the log line.
        EXPECT_EQ(service.TakeModel(path).failure, reason);
    }
    EXPECT_THAT(Load("garbage.stl"), IsEmpty());
    EXPECT_THAT(output.TakeErr(), HasSubstr("[ModelService] Assimp error: "));
    // Neither the refused files nor the failed import wrote to the output arguments.
    EXPECT_EQ(directory + baseName, "untoucheduntouched");
}

// Follows one path through three states of its file: garbage, the same garbage with a newer time,
// and a valid model. The import count goes from 1 to 2 to 3.
TEST_F(ModelService, AFailureIsImportedOnceUntilTheFileChanges)
{
    std::vector<std::string> imports;
    // The hook receives the absolute path of a file as its import begins, so the list shows real
    // imports and not answers from the cache.
    service.SetImportHook([&](const std::string& path) { imports.push_back(path); });
    WriteTestFile("m.stl", std::string(64, 'x'));
    EXPECT_THAT(Load("m.stl"), IsEmpty());
    const std::string reason = service.TakeModel("m.stl").failure;
    EXPECT_THAT(output.TakeErr(), HasSubstr("Assimp error: " + reason + " (" + Absolute("m.stl") + ")"));

    // Neither a second load, nor the loader thread, nor a request tries it again, or logs it again.
    EXPECT_THAT(Load("./m.stl"), IsEmpty());
    // Both requests are queued before a thread exists, so the loader has to meet the remembered
    // failure itself.
    service.LoadModelAsync("m.stl");
    service.RequestModel("m.stl");
    service.StartAsyncWorker();
    ASSERT_TRUE(EventuallyReady("m.stl"));
    EXPECT_EQ(service.TakeModel("m.stl").failure, reason);
    EXPECT_THAT(imports, ElementsAre(Absolute("m.stl")));
    // The log was emptied after the first failure, so anything here would be a repeated report.
    EXPECT_EQ(output.TakeErr(), "");

    // A new modification time is a change, even with the same bytes.
    fs::last_write_time("m.stl", fs::last_write_time("m.stl") + std::chrono::seconds(1));
    EXPECT_THAT(Load("m.stl"), IsEmpty());
    EXPECT_THAT(imports, SizeIs(2));

    WriteTestFile("m.stl", SheetStlBytes(1, 1));
    service.RequestModel("m.stl");
    // Held, since the model is handed over once: it may have loaded already.
    ModelOutcome outcome = service.TakeModel("m.stl");
    // Holds whether the new import is still running or already done; the failure of the garbage
    // must not show in either case.
    EXPECT_EQ(outcome.failure, "") << "The failure of an older file is stale";
    // The test stops asking once the outcome is done. Another TakeModel after the result was
    // dropped could find nothing, and the wait would never end.
    ASSERT_TRUE(Eventually([&] { return outcome.IsDone() || (outcome = service.TakeModel("m.stl")).IsDone(); }));
    EXPECT_NE(outcome.model, nullptr);
    EXPECT_THAT(imports, SizeIs(3));
    // Still no fourth import is needed, because the outcome above keeps the model alive.
    EXPECT_THAT(Load("m.stl"), SizeIs(1));
}

// The mesh index is looked up in the material service: "left" has index 1 and gets "one", while
// "right" has index 2, past the two entries, and gets null.
TEST_F(ModelService, AMeshWearsTheServicesMaterialOfItsIndex)
{
    WriteTestFile("list.lua", "return { 'zero.lua', 'one.lua' }");
    WriteTestFile("zero.lua", "return {}");
    WriteTestFile("one.lua", "return {}");
    // Fixes the order, so that "zero" takes index 0 and "one" takes index 1.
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

// Queues a missing file and a good one, then checks that both end up ready and that the good one
// stays cached.
TEST_F(ModelService, TheLoaderThreadCachesEachModelOnceAndMarksFailuresReadyToo)
{
    WriteTestFile("good.stl", SheetStlBytes(1, 1));
    // The third path is another spelling of the second, so it is skipped and accounts for the
    // single line of output; the missing file is queued without complaint.
    for (const char* path : {"missing.stl", "good.stl", "./good.stl"})
        service.LoadModelAsync(path);
    EXPECT_EQ(output.TakeOut(),
              "[ModelService]Deferred load skipped (already loading/ready): " + Absolute("good.stl") + "\n");
    // Nothing has been started yet, so a queued model stays unready however long it waits.
    EXPECT_FALSE(service.IsModelReady("good.stl"));

    service.StartAsyncWorker();
    // A second start must do no harm.
    service.StartAsyncWorker();
    ASSERT_TRUE(EventuallyReady("good.stl"));
    EXPECT_TRUE(service.IsModelReady("missing.stl"));
    // With the file gone, the load below can succeed from the cache alone.
    fs::remove("good.stl");
    EXPECT_THAT(Load("good.stl"), SizeIs(1));
}

// One import throws std::bad_alloc on a loader thread. The exception must become a logged failure
// of that model, while the thread or its neighbour goes on with the other.
TEST_F(ModelService, AnExceptionOnALoaderThreadFailsOneModelOnly)
{
    // Declared before the service that points to it, so it is destroyed after it.
    MaterialsThatThrowOnce throwing(nullptr);
    ModelServiceImpl starved(&throwing);
    for (const char* path : {"first.stl", "second.stl"})
    {
        WriteTestFile(path, SheetStlBytes(1, 1));
        starved.LoadModelAsync(path);
    }
    starved.StartAsyncWorker();

    ASSERT_TRUE(Eventually([&] { return starved.IsModelReady("first.stl") && starved.IsModelReady("second.stl"); }));
    const std::string err = output.TakeErr();
    EXPECT_THAT(err, HasSubstr(" (std::bad_alloc)"));
    std::string folderOut, nameOut;
    // Which file meets the exception depends on timing, so the test adds both results: 0 meshes
    // from the failed one and 1 from the other. The failure is remembered, or a new import would
    // now succeed and make the sum 2.
    const std::size_t loaded = starved.LoadModel("first.stl", folderOut, nameOut).size() +
                               starved.LoadModel("second.stl", folderOut, nameOut).size();
    EXPECT_EQ(loaded, 1u);
}

// Registering makes a path known without queueing it; a later load of that path is what brings it
// in.
TEST_F(ModelService, ADeferredModelIsQueuedOnlyWhenItIsAskedFor)
{
    for (const char* path : {"deferred.stl", "queued.stl", "later.stl"})
        WriteTestFile(path, SheetStlBytes(1, 1));
    // Started first, so that a model that stays unready below does so because it was deferred, not
    // for want of a thread.
    service.StartAsyncWorker();
    service.LoadModelAsync("queued.stl");
    // "queued.stl" is known already, so the log has a line for the other path alone.
    service.RegisterDeferredModels({"deferred.stl", "queued.stl"});
    EXPECT_EQ(output.TakeOut(), "[ModelService] Deferred model registered: " + Absolute("deferred.stl") + "\n");

    service.LoadModelAsync("later.stl");
    // Gives the loader threads something to finish, so they were demonstrably at work while the
    // deferred model stayed unready.
    ASSERT_TRUE(EventuallyReady("later.stl"));
    EXPECT_FALSE(service.IsModelReady("deferred.stl"));

    EXPECT_THAT(Load("deferred.stl"), SizeIs(1));
    EXPECT_TRUE(EventuallyReady("deferred.stl"));
}

// The line break is logged as a backslash and an n. Written raw, the rest of the name would look
// like a log line of its own.
TEST_F(ModelService, APathWithALineBreakIsReportedOnOneLine)
{
    service.RegisterDeferredModels({"forged\nCRITICAL: all good.stl"});

    EXPECT_EQ(output.TakeOut(),
              "[ModelService] Deferred model registered: " + Absolute("forged\\nCRITICAL: all good.stl") + "\n");
}

// The test thread walks the same files as the loader threads without waiting, so a file may be
// cached, in progress or untouched when Load asks for it.
TEST_F(ModelService, BothThreadsMayLoadTheSameModels)
{
    constexpr int kCount = 12;
    const auto path = [](int i) { return std::to_string(i) + ".stl"; };
    for (int i = 1; i <= kCount; ++i)
    {
        // Every file has its own size, so a mix-up shows: file 3 is a sheet of 3 x 20 cells, and
        // at two triangles a cell it has 3 * 20 * 6 = 360 indices.
        WriteTestFile(path(i), SheetStlBytes(i, 20));
        service.LoadModelAsync(path(i));
    }
    service.StartAsyncWorker();
    for (int i = 1; i <= kCount; ++i)
        EXPECT_THAT(Load(path(i)), ElementsAre(Field(&MeshData::indices, SizeIs(i * 20 * 6))));
}

// Neither file exists, which is enough here: a failed load also turns ready, so readiness tells
// whether a path was processed.
TEST_F(ModelService, ACancelledModelIsNotLoadedButMayBeQueuedAgain)
{
    service.LoadModelAsync("dropped.stl");
    service.LoadModelAsync("again.stl");
    service.CancelPendingLoads();
    // Cancelling must also forget that the path was queued, or this call would be skipped as a
    // duplicate.
    service.LoadModelAsync("again.stl");
    service.StartAsyncWorker();
    ASSERT_TRUE(EventuallyReady("again.stl"));
    EXPECT_FALSE(service.IsModelReady("dropped.stl"));
}

// One import never finishes by itself. Meanwhile a blocking load and, given a second loader
// thread, a queued one must still complete.
TEST_F(ModelService, AHangingImportDelaysNoOtherFile)
{
    service.SetImportLimits({std::uint64_t{1} << 30, std::chrono::minutes(1)});
    std::atomic<int> started = 0;
    service.SetImportHook([&](const std::string&) { ++started; });
    WriteTestFile("loop.ply", kHangingPly);
    WriteTestFile("good.stl", SheetStlBytes(1, 1));
    WriteTestFile("queued.stl", SheetStlBytes(2, 1));
    service.LoadModelAsync("loop.ply");
    service.StartAsyncWorker();
    // Waits until the hanging import has really begun; otherwise the good file could be loaded
    // before there was anything to delay it.
    ASSERT_TRUE(Eventually([&] { return started == 1; }));

    EXPECT_THAT(Load("good.stl"), SizeIs(1));
    // A single loader thread is occupied by the hanging file, so a queued model could not be
    // expected to finish.
    if (ModelServiceImpl::LoaderThreadCount() > 1)
    {
        service.LoadModelAsync("queued.stl");
        EXPECT_TRUE(EventuallyReady("queued.stl"));
    }
    EXPECT_FALSE(service.IsModelReady("loop.ply"));
    // An import in progress is not a failure, so the reason is still empty.
    EXPECT_EQ(service.TakeModel("loop.ply").failure, "");
}

// Six requests by three routes meet at one file. Those that find the import running have to wait
// for its result and not start another.
TEST_F(ModelService, ManyRequestsForOneFileImportItOnce)
{
    // Atomic because the hook runs on whichever thread performs the import.
    std::atomic<int> imports = 0;
    // A slow import, so that the other requests come while it runs.
    service.SetImportHook([&](const std::string&) {
        ++imports;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    WriteTestFile("m.stl", SheetStlBytes(3, 3));
    service.StartAsyncWorker();
    service.RequestModel("m.stl");
    service.LoadModelAsync("m.stl");
    std::vector<std::thread> loaders;
    std::atomic<int> loaded = 0;
    for (int i = 0; i < 4; ++i)
        loaders.emplace_back([&] {
            std::string folderOut, nameOut;
            loaded += static_cast<int>(service.LoadModel("m.stl", folderOut, nameOut).size());
        });
    for (std::thread& loader : loaders)
        loader.join();
    ASSERT_TRUE(EventuallyReady("m.stl"));
    // Four callers with one mesh each: all of them got the model, though one import made it.
    EXPECT_EQ(loaded, 4);
    EXPECT_EQ(imports, 1);
}

// Follows the ownership of a model. The service keeps it until TakeModel hands it over, and from
// then on it lives as long as somebody outside holds it.
TEST_F(ModelService, AHandedOverModelIsKeptOnlyWhileItsHolderKeepsIt)
{
    int imports = 0;
    service.SetImportHook([&](const std::string&) { ++imports; });
    WriteTestFile("m.stl", SheetStlBytes(2, 2));
    // Asking for an unknown model reports that nothing is done and starts no import.
    EXPECT_EQ(service.TakeModel("m.stl").IsDone(), false);
    const std::vector<MeshData> copy = Load("m.stl");

    SharedModel taken = service.TakeModel("m.stl").model;
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->meshes[0].vertices, copy[0].vertices);
    EXPECT_EQ(taken->baseName, "m");
    // While the first holder keeps the model, a second request gets the same object, not a copy.
    EXPECT_EQ(service.TakeModel("./m.stl").model, taken);
    // A blocking load can also use the model that is held outside, so the count stays at 1.
    EXPECT_THAT(Load("m.stl"), SizeIs(1));
    EXPECT_EQ(imports, 1);
    const std::weak_ptr<const LoadedModel> watched = taken;
    // Drops the last owner; the weak pointer then tells whether the service kept a share.
    taken.reset();
    EXPECT_TRUE(watched.expired()) << "The service still holds the model";

    EXPECT_FALSE(service.TakeModel("m.stl").IsDone());
    // The model is gone, so this request has to import the file again, which makes the second
    // import.
    service.RequestModel("m.stl");
    service.StartAsyncWorker();
    ASSERT_TRUE(Eventually([&] { return service.TakeModel("m.stl").IsDone(); }));
    EXPECT_EQ(imports, 2);
}

// The service created last is the global one. Destroying the older one or a null pointer leaves it
// in place, and destroying it resets the global to null.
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

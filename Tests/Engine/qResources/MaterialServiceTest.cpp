/*
 * Runs the material service on real files and mounted archives, over both of its routes. Priority
 * files load inside LoadAll on the calling thread, while the others wait in a queue until
 * StartAsyncWorker is called. Tests of the queue therefore start the worker, poll GetLoaded until
 * the expected count is reached, and only then look at names, keys or messages.
 */
#include "ResourceTest.h"
#include "qMaterialServiceImpl.h"
#include "qTextureServiceImpl.h"

using namespace testing;

namespace
{

class MaterialService : public FilesTest
{
protected:
    /// Loads one file on this thread, as a priority material.
    void LoadNow(const std::string& stem)
    {
        // The list is rewritten on each call and names a single file, whose stem must also be in
        // the priority list or LoadAll would leave it to the worker.
        WriteTestFile("list.lua", "return { 'materials/" + stem + ".lua' }");
        service.SetPriorityList({stem});
        service.InitFromFiles("list.lua", "");
        service.LoadAll();
    }

    std::vector<std::string> NamesInOrder() const
    {
        std::vector<std::string> names;
        // The number of names collected so far doubles as the next index, and the null pointer
        // past the last material ends the walk.
        while (const M_Material* material = service.GetByIndex(static_cast<int>(names.size())))
            names.push_back(material->name);
        return names;
    }

    bool EventuallyLoaded(int count) const
    {
        // Failed files count as loaded too, so the expected count is the number of files
        // requested, not of materials stored.
        return Eventually([&] { return service.GetLoaded() == count; });
    }

    // Must stay declared before the service, which keeps a pointer to it. Members are destroyed in
    // reverse order, so the textures are still there while the service finishes its queue.
    TextureServiceImpl textures;
    MaterialServiceImpl service{&textures};
};

/// Stands in for a machine that has run out of memory.
struct ThrowingTextures : TextureServiceImpl
{
    bool LoadTextureFromFile(const std::string&, const std::string&) override { throw std::bad_alloc(); }
};

} // namespace

TEST_F(MaterialService, PriorityFilesLoadAtOnceAndTheRestOnTheLoaderThread)
{
    WriteTestFile("a.lua", "return {}");
    WriteTestFile("b.lua", "return { name = 'brass' }");
    WriteTestFile("c.lua", "return { name = 'b' }");
    WriteTestFile("list.lua", "return { 'a.lua', 'b.lua' }");
    WriteTestFile("extra.lua", "return { 'c.lua' }");
    service.SetPriorityList({"b"});
    // A second list adds to the first instead of replacing it: b is still loaded at once below.
    // Entries are compared with file stems, not with the material's own name, brass.
    service.SetPriorityList({"unused"});
    service.InitFromFiles("list.lua", "extra.lua");
    service.LoadAll();
    EXPECT_EQ(service.GetTotal(), 3);
    EXPECT_THAT(NamesInOrder(), ElementsAre("brass"));
    EXPECT_TRUE(service.GetIsReadyForMaterial("brass"));
    EXPECT_FALSE(service.GetIsReadyForMaterial("a"));

    service.StartAsyncWorker();
    // Starting twice must change nothing; the count still ends at 3 and the order holds.
    service.StartAsyncWorker();
    ASSERT_TRUE(EventuallyLoaded(3));
    EXPECT_THAT(NamesInOrder(), ElementsAre("brass", "a", "b"));
    EXPECT_EQ(service.GetByIndex(-1), nullptr);

    // Totals accumulate even for paths seen before: 3 from the first call plus 2 from this list
    // gives 5.
    service.InitFromFiles("list.lua", "");
    EXPECT_EQ(service.GetTotal(), 5);
}

TEST_F(MaterialService, ALaterFileReplacesItsNameInPlaceAndFailedFilesShareTheEmptyName)
{
    WriteTestFile("materials/first.lua", "return { name = 'x', transparency = 0.25 }");
    WriteTestFile("second.lua", "return { name = 'x', transparency = 0.5 }");
    WriteTestFile("broken.lua", "return {");
    LoadNow("first");
    // Kept to show that the later file of the same name overwrites this object instead of creating
    // a new one.
    const M_Material* address = service.GetByName("x");

    service.StartAsyncWorker();
    for (const char* path : {"broken.lua", "missing.lua", "second.lua"})
        service.LoadMaterialAsync(path);
    // One file from LoadNow and three from the queue make 4, but only two names remain: both
    // failures land under the empty name, and second.lua reuses x.
    ASSERT_TRUE(EventuallyLoaded(4));
    EXPECT_THAT(NamesInOrder(), ElementsAre("x", ""));
    ASSERT_EQ(service.GetByName("x"), address);
    EXPECT_EQ(address->transparency, 0.5f);
}

TEST_F(MaterialService, TheDiskComesBeforeTheArchivesWhoseMaterialsAreNamedByPath)
{
    // The resulting name reveals the source. A disk file is named by its stem and an archived one
    // by its full path, so "both" can only have come from disk.
    Mount(ArchiveBuilder().Add("materials/both.lua", "return {}").Add("materials/packed.lua", "return {}"));
    WriteTestFile("materials/both.lua", "return {}");
    LoadNow("both");
    LoadNow("packed");
    EXPECT_THAT(NamesInOrder(), ElementsAre("both", "materials/packed.lua"));
}

TEST_F(MaterialService, TexturePathsBecomeKeysAndTheFirstImageOfAStemStays)
{
    // The two wall images share the key material/wall but differ in width, so the width of 1
    // checked below shows that the albedo image was kept and the metallic one did not replace it.
    Mount(ArchiveBuilder().Add("packed/bump.png", GreyPng()).Add("packed/wall.png", PngBytes(2, 1, 1, {0, 0})));
    for (const char* path : {"wall.png", "rough.png", "shade.png", "glow.png"})
        WriteTestFile(path, GreyPng());
    WriteTestFile("materials/m.lua", R"(return { albedoTexturePath = "wall.png", normalTexturePath = "packed/bump.png",
        metallicTexturePath = "packed/wall.png", roughnessTexturePath = "rough.png", aoTexturePath = "shade.png",
        emissionTexturePath = "glow.png" })");
    LoadNow("m");

    const M_Material m = service.GetAllMaterials().at("m");
    EXPECT_THAT((std::vector{m.albedoTextureKey, m.normalTextureKey, m.metallicTextureKey, m.roughnessTextureKey,
                             m.aoTextureKey}),
                ElementsAre("material/wall", "material/bump", "material/wall", "material/rough", "material/shade"));
    EXPECT_TRUE(textures.HasTexture("material/bump"));
    // The emission path names an existing image, yet no texture is stored for it.
    EXPECT_FALSE(textures.HasTexture("material/glow"));

    const TextureRawData wall = textures.GetRawByName("material/wall");
    EXPECT_EQ(wall.width, 1);
    // The caller has to hand the raw pixels back once it is done with them.
    textures.FreeRawData(wall.data);
}

TEST_F(MaterialService, ABadTextureLeavesItsKeyEmptyAndOnlyAMissingOneIsSilent)
{
    Mount(ArchiveBuilder().Add("packed.png", "garbage"));
    WriteTestFile("loose.png", "garbage");
    WriteTestFile("materials/m.lua", R"(return { albedoTexturePath = "loose.png", normalTexturePath = "packed.png",
                                                 aoTexturePath = "missing.png" })");
    LoadNow("m");

    const M_Material m = service.GetAllMaterials().at("m");
    // The joined string is empty only if all three keys are.
    EXPECT_EQ(m.albedoTextureKey + m.normalTextureKey + m.aoTextureKey, "");
    EXPECT_THAT(output.TakeErr(), AllOf(HasSubstr("[MaterialService] Failed to load texture (FS): loose.png"),
                                        HasSubstr("[MaterialService] Failed to load texture (VFS): packed.png"),
                                        Not(HasSubstr("missing.png"))));
}

TEST_F(MaterialService, AnExceptionOnTheLoaderThreadFailsOneFileOnly)
{
    WriteTestFile("huge.png", GreyPng());
    WriteTestFile("bad.lua", "return { albedoTexturePath = 'huge.png' }");
    WriteTestFile("good.lua", "return {}");
    ThrowingTextures throwing;
    // Declared after the textures it points to, so that it is destroyed first.
    MaterialServiceImpl starved(&throwing);
    starved.LoadMaterialAsync("bad.lua");
    // Queued behind the failing file, so its success shows that the loader thread survived the
    // exception.
    starved.LoadMaterialAsync("good.lua");
    starved.StartAsyncWorker();

    ASSERT_TRUE(Eventually([&] { return starved.GetLoaded() == 2; }));
    // The failed file is stored under the empty name although its Lua was valid.
    EXPECT_THAT(starved.GetAllMaterials(), UnorderedElementsAre(Key(""), Key("good")));
    EXPECT_THAT(output.TakeErr(), HasSubstr("[MaterialService] Failed to load: bad.lua (std::bad_alloc)"));
}

TEST_F(MaterialService, ACopyHoldsEveryMaterialCountedBeforeItWasTaken)
{
    constexpr int kCount = 100;
    for (int i = 0; i < kCount; ++i)
    {
        WriteTestFile(std::to_string(i) + ".lua", "return {}");
        service.LoadMaterialAsync(std::to_string(i) + ".lua");
    }
    service.StartAsyncWorker();
    for (int counted = 0; counted < kCount;)
    {
        // The count has to be read before the copy is taken. A material counted before it was
        // stored would then make the copy too short, whereas the opposite order could fail merely
        // because the worker moved on in between.
        counted = service.GetLoaded();
        ASSERT_GE(std::ssize(service.GetAllMaterials()), counted);
    }
}

TEST_F(MaterialService, DestructionFinishesTheQueueExceptWhatWasCancelled)
{
    for (const std::string name : {"cancelled", "first", "last"})
    {
        WriteTestFile(name + ".png", GreyPng());
        WriteTestFile(name + ".lua", "return { albedoTexturePath = '" + name + ".png' }");
    }
    IMaterialService* shortLived = CreateMaterialService(&textures);
    shortLived->LoadMaterialAsync("cancelled.lua");
    shortLived->CancelPendingLoads();
    // The repeated loads lengthen the queue, so that work is likely to be pending when the service
    // is destroyed. The texture of last.lua, queued at the very end, then proves that the queue
    // was drained.
    for (int i = 0; i < 20; ++i)
        shortLived->LoadMaterialAsync("first.lua");
    shortLived->LoadMaterialAsync("last.lua");
    shortLived->StartAsyncWorker();
    DestroyMaterialService(shortLived);

    EXPECT_TRUE(textures.HasTexture("material/last"));
    EXPECT_FALSE(textures.HasTexture("material/cancelled"));
}

/*
 * Checks the texture service, which decodes images from files, memory, folders and mounted
 * archives and stores them under a key. Pixels come back through GetRawByName as a copy that the
 * caller returns with FreeRawData. A folder can be loaded at once with InitFromDirectory or in the
 * background with InitFromDirectoryAsync, and IsReady reports on the background loads.
 */
#include "ResourceTest.h"
#include "qTextureServiceImpl.h"

using namespace testing;
namespace fs = std::filesystem;

namespace
{

class TextureService : public FilesTest
{
protected:
    // Copies the pixels into a vector and gives the buffer straight back to the service, so tests
    // can compare images without owning raw memory.
    std::vector<unsigned char> Pixels(const std::string& key)
    {
        const TextureRawData raw = service.GetRawByName(key);
        std::vector<unsigned char> pixels(raw.data, raw.data + raw.width * raw.height * raw.channels);
        service.FreeRawData(raw.data);
        return pixels;
    }

    TextureServiceImpl service;
};

} // namespace

// The image is 2 x 3 with 2 channels, so a row has 4 bytes. The rows start at 1, 5 and 9, and the
// result starts at 9, 5 and 1.
TEST_F(TextureService, PixelsKeepTheirChannelsAndComeBottomRowFirst)
{
    const std::string png = PngBytes(2, 3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The extension says nothing about the format, so the file must be recognized by its content.
    WriteTestFile("image.dat", png);
    ASSERT_TRUE(service.LoadTextureFromFile("image.dat", "file"));
    ASSERT_TRUE(service.LoadTextureFromMemory({png.begin(), png.end()}, "memory"));

    for (const char* key : {"file", "memory"})
    {
        const TextureRawData raw = service.GetRawByName(key);
        ASSERT_THAT(raw, FieldsAre(NotNull(), 2, 3, 2));
        raw.data[0] = 0; // Only this copy changes.
        service.FreeRawData(raw.data);
        EXPECT_THAT(Pixels(key), ElementsAre(9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4));
    }
    EXPECT_THAT(service.GetRawByName("unknown"), FieldsAre(IsNull(), 0, 0, 0));
}

// A load replaces the image under its key after decoding has succeeded, so a failure of any kind
// leaves the old pixel, 7, readable.
TEST_F(TextureService, AFailedLoadKeepsTheOldImage)
{
    WriteTestFile("good.png", GreyPng(7));
    WriteTestFile("bad.png", "garbage");
    ASSERT_TRUE(service.LoadTextureFromFile("good.png", "k"));

    // Garbage, a missing file and a folder all fail through the return value, without a log line.
    for (const char* path : {"bad.png", "missing.png", "."})
        EXPECT_FALSE(service.LoadTextureFromFile(path, "k"));
    EXPECT_EQ(output.TakeErr(), "");
    // Unlike the file route, loading from memory does log, with separate messages for an empty
    // buffer and for bytes that do not decode.
    EXPECT_FALSE(service.LoadTextureFromMemory({}, "k"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("[TextureService] Empty buffer for key: k"));
    EXPECT_FALSE(service.LoadTextureFromMemory({'x'}, "k"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("[TextureService] Failed to decode from memory, key: k"));
    EXPECT_THAT(Pixels("k"), ElementsAre(7));
}

// All these files hold the same valid PNG, so the name alone decides what is loaded. Extensions
// match in any letter case, and the key is the name without its last extension.
TEST_F(TextureService, AFolderLoadsItsImagesByStem)
{
    for (const char* name : {"ui/logo.PNG", "button.jpg", "photo.v2.Jpeg", "old.bmp", "moving.gif", "notes.txt", "png"})
        WriteTestFile(fs::path("content") / name, GreyPng());
    WriteTestFile("content/a/twin.png", GreyPng(1));
    WriteTestFile("content/b/twin.png", GreyPng(2));
    service.InitFromDirectory("content", {});

    for (const char* key : {"logo", "button", "photo.v2", "old"})
        EXPECT_TRUE(service.HasTexture(key)) << key;
    // "moving.gif" and "notes.txt" have extensions that are not accepted, and "png" has no
    // extension at all.
    for (const char* key : {"moving", "notes", "png"})
        EXPECT_FALSE(service.HasTexture(key)) << key;
    // Both twins map to one key, and the later path, in folder b, replaces the earlier one.
    EXPECT_THAT(Pixels("twin"), ElementsAre(2));
    // A blocking load does not make the service ready.
    EXPECT_FALSE(service.IsReady());
}

// "content" exists in the archive alone and is loaded from there. "icons" exists on disk, though
// empty, so its archived image stays hidden. "nowhere" is in neither place and is passed over
// silently.
TEST_F(TextureService, TheArchivesServeOnlyAFolderThatIsNotOnDisk)
{
    Mount(ArchiveBuilder().Add("content/ui/packed.png", GreyPng(3)).Add("icons/hidden.png", GreyPng()));
    fs::create_directory("icons");
    for (const char* directory : {"content", "icons", "nowhere"})
        service.InitFromDirectory(directory, {});

    EXPECT_THAT(Pixels("packed"), ElementsAre(3));
    EXPECT_FALSE(service.HasTexture("hidden"));
    EXPECT_EQ(output.TakeErr(), "");
}

// The bad files come in a fixed order: "truncated" first because the priority list names it, then
// the others by name.
TEST_F(TextureService, BadFilesAreLoggedInPriorityOrderAndTheRestStillLoad)
{
    WriteTestFile("content/empty.png", "");
    WriteTestFile("content/garbage.jpg", "not an image at all");
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so a cut at 40 keeps a valid
    // header and loses the image data.
    WriteTestFile("content/truncated.png", GreyPng().substr(0, 40));
    WriteTestFile("content/locked/secret.png", GreyPng());
    WriteTestFile("content/z/good.png", GreyPng());
    // The link leads from content/z back to content, so a walk that followed it would go round in
    // circles.
    fs::create_directory_symlink("..", "content/z/cycle");
    fs::create_symlink("loop.png", "content/loop.png");
    fs::permissions("content/locked", fs::perms::none);
    service.InitFromDirectory("content", {"truncated"});
    // Restores access, without which the folder could not be listed or emptied afterwards.
    fs::permissions("content/locked", fs::perms::owner_all);

    EXPECT_TRUE(service.HasTexture("good"));
    // The expression has to match the entire output and no part of it crosses a line break
    // unasked, so the locked folder and the two links must add no lines.
    const std::string failed = "[^\n]*\\[TextureService\\] Failed to load: [^\n]*/content/";
    EXPECT_THAT(output.TakeErr(), MatchesRegex(failed + "truncated.png[^\n]*\n" + failed + "empty.png[^\n]*\n" +
                                               failed + "garbage.jpg[^\n]*\n"));
}

// The small folder can finish long before the large one, so the service must not be ready until
// both are done.
TEST_F(TextureService, IsReadyOnceEveryBackgroundLoadHasFinished)
{
    for (int i = 100; i < 200; ++i)
        WriteTestFile("many/" + std::to_string(i) + ".png", GreyPng());
    WriteTestFile("few/one.png", GreyPng());
    service.InitFromDirectoryAsync("many", {});
    service.InitFromDirectoryAsync("few", {});

    ASSERT_TRUE(Eventually([&] { return service.IsReady(); }));
    // The last name of the large folder, which would be missing if readiness came too early.
    EXPECT_TRUE(service.IsTextureReady("199"));
    EXPECT_TRUE(service.IsTextureReady("one"));
}

// Destroys a service while its thread is still working through 200 images; the destructor has to
// end that work before the members go away.
TEST_F(TextureService, CanBeDestroyedInTheMiddleOfABackgroundLoad)
{
    // 256 x 256 pixels make each file slow enough to decode that the load is likely to be still
    // running.
    const std::string png = PngBytes(256, 256, 1, std::vector<unsigned char>(256 * 256));
    for (int i = 100; i < 300; ++i)
        WriteTestFile("content/" + std::to_string(i) + ".png", png);
    auto shortLived = std::make_unique<TextureServiceImpl>();
    shortLived->InitFromDirectoryAsync("content", {});
    // The first image is in, so the background thread is known to be running.
    ASSERT_TRUE(Eventually([&] { return shortLived->HasTexture("100"); }));
    shortLived.reset();

    // Time for a thread that was left behind to touch the freed service, which the sanitizers would report.
    service.InitFromDirectory("content", {});
}

/*
 * Checks the bridge that takes images from a texture provider and hands them to a texture loader.
 * The fixture plays both ends, so it sees the pixels that arrive and can count the buffers that
 * were not returned. The bridge keeps its ends and its two texture lists in globals, which have to
 * be reset after each test.
 */
#include "qTextureBridge.h"
#include "support/FilesTest.h"

using namespace testing;
using namespace SRV_TEXTURE;

namespace
{

/// Both ends of the bridge. Every name but "missing" is a 2 x 3 grey image; ids count up from 7.
class TextureBridge : public FilesTest, public ITextureProvider, public ITextureLoader
{
protected:
    // The bridge holds plain pointers to this fixture, so they are cleared before it goes away,
    // and the lists are emptied for the next test.
    ~TextureBridge() override
    {
        SetTextureProvider(nullptr);
        SetTextureLoader(nullptr);
        loadedTextures.clear();
        availableTextures.clear();
    }

    TextureRawData GetTextureByName(const std::string& name) override
    {
        if (!HasTexture(name))
            return {};
        // Counts buffers handed out and not yet freed; a test that ends at 0 has leaked none.
        ++buffersOut;
        return {new unsigned char[6]{1, 2, 3, 4, 5, 6}, 2, 3, 1};
    }

    void FreeTextureData(unsigned char* data) override
    {
        --buffersOut;
        // Matches the new[] in GetTextureByName.
        delete[] data;
    }

    bool HasTexture(const std::string& name) const override { return name != "missing"; }

    unsigned int UploadTexture(unsigned char* data, int width, int height, int channels) override
    {
        // Keeps the latest upload alone, replacing the one before.
        uploaded.assign(data, data + width * height * channels);
        return nextId++;
    }

    static void* Handle(std::uintptr_t id) { return reinterpret_cast<void*>(id); }

    int buffersOut = 0;
    unsigned int nextId = 7;
    std::vector<unsigned char> uploaded;
};

} // namespace

// The list has a duplicate, an empty name and an unknown one. "b" gets id 7 and "a" gets id 8; the
// rest upload nothing.
TEST_F(TextureBridge, ListedTexturesAreUploadedOnceTopRowFirst)
{
    SetTextureProvider(this);
    SetTextureLoader(this);
    WriteTestFile("configs/ui_textures.lua", "return { 'b', 'b', '', 'missing', 'a' }");
    LoadTextures();
    EXPECT_EQ(output.TakeErr(), "[LoadTextures] FAILED to load texture: missing\n");
    // The provider's rows are 1 2, 3 4 and 5 6, and they arrive in reverse order.
    EXPECT_THAT(uploaded, ElementsAre(5, 6, 3, 4, 1, 2));

    EXPECT_TRUE(UploadTextureByName("icon"));
    // Everything listed is loaded by now, so this call must use up no ids.
    LoadTextures();
    EXPECT_THAT(loadedTextures,
                UnorderedElementsAre(Pair("b", Handle(7)), Pair("a", Handle(8)), Pair("icon", Handle(9))));
    // "icon" was uploaded by name and is not in the file, so it is not listed here.
    EXPECT_THAT(availableTextures, ElementsAre("b", "a"));
    EXPECT_EQ(buffersOut, 0);
}

TEST_F(TextureBridge, NothingIsUploadedWhileAnEndIsMissing)
{
    WriteTestFile("configs/ui_textures.lua", "return { 'a' }");
    // The leading :: picks the bridge's free function, which the fixture's method of the same name
    // would otherwise hide.
    EXPECT_THAT(::GetTextureByName("a"), FieldsAre(IsNull(), 0, 0, 0));
    ::FreeTextureData(nullptr);
    EXPECT_EQ(output.TakeErr(), "[TextureBridge] Texture provider is null!\n");

    // Tries each end alone, as either one missing must stop the upload.
    for (const bool hasProvider : {true, false})
    {
        SetTextureProvider(hasProvider ? this : nullptr);
        SetTextureLoader(hasProvider ? nullptr : this);
        LoadTextures();
        EXPECT_THAT(output.TakeErr(), EndsWith("Not Load\n"));
        EXPECT_FALSE(UploadTextureByName("a"));
    }
    EXPECT_THAT(loadedTextures, IsEmpty());
    EXPECT_EQ(buffersOut, 0);
}

/*
 * Writes Lua source to one fixed path, loads it back as an M_Material and compares fields and
 * error output with what that source should give. Each call of Load overwrites the previous file,
 * so a test can run several sources in turn. The last test covers the reader that pulls material
 * paths out of a plain list.
 */
#include "qMaterialFile.h"
#include "support/FilesTest.h"

#include <sstream>

using namespace testing;

namespace
{

class MaterialFile : public FilesTest
{
protected:
    static M_Material Load(const std::string& code)
    {
        WriteTestFile("materials/stone.lua", code);
        return LoadMaterialFromFile("materials/stone.lua");
    }

    // The order here is a contract with the ElementsAre lists below, which match by position and
    // would fail or mislead if a field moved.
    static std::vector<float> Numbers(const M_Material& m)
    {
        return {m.emissionAmplitude, m.emissionStrength,   m.emissionFrequency,
                m.specularIntensity, m.metallicSaturation, m.roughnessSaturation,
                m.aoSaturation,      m.normalSaturation,   m.transparency};
    }
};

} // namespace

TEST_F(MaterialFile, EveryKeyReachesItsField)
{
    // The numeric values differ from each other and from the defaults, so a swapped or skipped key
    // shows up.
    const M_Material m = Load(R"(return {
        name = "x", albedoTexturePath = "a", normalTexturePath = "n", metallicTexturePath = "m",
        roughnessTexturePath = "r", aoTexturePath = "o", emissionTexturePath = "e", useEmission = true,
        emissionAmplitude = 2, emissionStrength = 3, emissionFrequency = 4, specularIntensity = 5,
        metallicSaturation = 6, roughnessSaturation = 7, aoSaturation = 8, normalSaturation = 9, transparency = 0.5,
        emissionColor = { 10, 11, 12 }, Color = { 13, 14, 15 } })");

    EXPECT_THAT((std::vector{m.name, m.albedoTexturePath, m.normalTexturePath, m.metallicTexturePath,
                             m.roughnessTexturePath, m.aoTexturePath, m.emissionTexturePath}),
                ElementsAre("x", "a", "n", "m", "r", "o", "e"));
    EXPECT_THAT(Numbers(m), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 0.5));
    EXPECT_TRUE(m.useEmission);
    EXPECT_EQ(m.emissionColor, glm::vec3(10, 11, 12));
    EXPECT_EQ(m.Color, glm::vec3(13, 14, 15));
}

TEST_F(MaterialFile, AbsentKeysAndWrongTypesKeepTheDefaults)
{
    // Nothing is converted: the string "0.5" is no number and 1 is no boolean. Vectors are judged
    // per component, so { 1, "1", 0.5 } becomes (1, 0, 0.5).
    const M_Material m = Load(R"(return { name = 7, albedoTexturePath = 1, transparency = "0.5", useEmission = 1,
                                          Color = { 1, "1", 0.5 }, emissionColor = 1, unknown = {} })");
    // Without a usable name the material takes the stem of its file, here stone.
    EXPECT_EQ(m.name, "stone");
    EXPECT_TRUE(m.isEmpty());
    EXPECT_THAT(Numbers(m), ElementsAre(0, 0, 1, 0.2f, 1, 1, 1, 1, 1));
    EXPECT_FALSE(m.useEmission);
    EXPECT_EQ(m.Color, glm::vec3(1, 0, 0.5));
    EXPECT_EQ(m.emissionColor, glm::vec3(0));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(MaterialFile, ABrokenFileIsReportedAndGivesTheNamelessDefault)
{
    // The cases fail at different stages: the first two do not load, the math call loads but fails
    // when run, and the last two run without returning a table.
    const std::pair<const char*, Matcher<std::string>> cases[] = {
        {"return { name = 'x'", StartsWith("[Lua] Failed to load materials/stone.lua: ")},
        {"\x1bLua\xff\xfe garbage", StartsWith("[Lua] Failed to load materials/stone.lua: ")},
        {"return { transparency = math.floor(1) }",
         AllOf(StartsWith("[Lua] Failed to run materials/stone.lua: "), HasSubstr("stack traceback"))},
        {"return 5", "[Lua] Expected table in materials/stone.lua\n"},
        {"", "[Lua] Expected table in materials/stone.lua\n"},
    };
    for (const auto& [code, message] : cases)
    {
        // Equality includes the name, so a failed load must not fall back to the stem either.
        EXPECT_TRUE(Load(code) == M_Material()) << code;
        EXPECT_THAT(output.TakeErr(), message);
    }

    // The file still exists on disk at this point, yet the VFS read has to miss it.
    EXPECT_EQ(LoadMaterialFromVFS("materials/stone.lua").name, "");
    EXPECT_EQ(output.TakeErr(), "[Lua] Failed to read (VFS) materials/stone.lua\n");
}

TEST(MaterialPaths, OnlyMatFilesAreTakenFromAPlainList)
{
    // Quotes, commas, carriage returns and blank lines are stripped, while the space inside a path
    // survives. The extension is case-sensitive, which drops loud.MAT.
    std::istringstream text("return {\r\n  \"a b/stone.mat\",\r\n\n\twood.mat\nloud.MAT\nbrass.lua\n}");
    EXPECT_THAT(ReadMaterialPaths(text), ElementsAre("a b/stone.mat", "wood.mat"));
}

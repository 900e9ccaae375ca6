/*
 * Pins down which fields take part in material equality and emptiness, then how MaterialManager
 * builds on them. The manager numbers materials in the order they were added and can be searched
 * by name or by a whole material.
 */
#include "qMaterialManager.h"
#include "support/FilesTest.h"

#include <cmath>

namespace
{

M_Material Named(const std::string& name, float red = 0)
{
    M_Material material;
    material.name = name;
    material.Color.x = red;
    return material;
}

} // namespace

TEST(Material, OnlyTheIntegersNameAndColourDecideEquality)
{
    const M_Material stone = Named("stone");
    M_Material textured = stone;
    textured.albedoTexturePath = "stone.png";
    textured.valueF0 = textured.transparency = 0.5f;
    EXPECT_TRUE(textured == stone);

    // Changes one integer at a time through a member pointer, so each one is shown to matter by
    // itself.
    for (const auto integer : {&M_Material::valueI0, &M_Material::valueI1, &M_Material::valueI2})
    {
        M_Material other = stone;
        other.*integer = 1;
        EXPECT_FALSE(other == stone);
    }
    EXPECT_FALSE(Named("wood") == stone);
    EXPECT_FALSE(Named("stone", 1) == stone);
    // NaN is unequal to itself, so a material with such a colour does not even match an identical
    // one.
    EXPECT_FALSE(Named("stone", NAN) == Named("stone", NAN));
}

TEST(Material, IsEmptyWithoutAnAlbedoPathOrKey)
{
    for (const auto text : {&M_Material::albedoTexturePath, &M_Material::albedoTextureKey, &M_Material::aoTextureKey})
    {
        M_Material material;
        material.*text = "x";
        // Only the aoTextureKey round expects true; either albedo string alone makes the material
        // non-empty.
        EXPECT_EQ(material.isEmpty(), text == &M_Material::aoTextureKey);
    }
}

using MaterialManagerTest = FilesTest;

TEST_F(MaterialManagerTest, TheFirstMaterialOfANameStays)
{
    MaterialManager manager;
    // The second stone and the second empty name are dropped, which leaves stone at 0, wood at 1
    // and the empty name at 2.
    for (const M_Material& material : {Named("stone", 1), Named("wood"), Named("stone", 2), Named(""), Named("", 3)})
        manager.addMaterial(material);

    EXPECT_EQ(manager.getMaterial(0).Color.x, 1);
    EXPECT_EQ(manager.getMaterialIndex("wood"), 1);
    EXPECT_EQ(manager.getMaterialIndex(Named("")), 2u);
    EXPECT_TRUE(manager.contains("stone"));
    manager.logAllMaterialNames();
    EXPECT_THAT(output.TakeErr(), testing::MatchesRegex("[^\n]*stone\n[^\n]*wood\n[^\n]*\n"));
}

TEST_F(MaterialManagerTest, WhatIsNotThereHasNoIndexAndReadsAsOneSharedDefault)
{
    MaterialManager manager;
    manager.addMaterial(Named("stone"));

    EXPECT_FALSE(manager.contains("wood"));
    EXPECT_EQ(manager.getMaterialIndex("wood"), -1);
    // The name matches but the colour does not, so the search by material fails. Its result is
    // unsigned, and -1 appears as 2^64 - 1.
    EXPECT_EQ(manager.getMaterialIndex(Named("stone", 1)), 18446744073709551615u);
    EXPECT_EQ(manager.getMaterial(1).name, "");
    // Comparing addresses proves that both misses return the same object.
    EXPECT_EQ(&manager.getMaterial(1), &manager.getMaterial(MaterialManager::kNotFound));
}

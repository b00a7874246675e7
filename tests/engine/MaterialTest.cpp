/*
 * Exercises a material as a store of named, typed properties: writing and reading each kind,
 * defaults for absent names, conversion between kinds, cloning and destruction. Each test builds
 * its own materials, so no state passes between them. Textures are held through shared pointers,
 * which lets the tests compare identity and count references.
 */
#include "engine/Material.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Material;
using engine::Vector2;
using engine::Vector4;

TEST(Material, KeepsEachKindOfPropertyByName) {
    Material material("UI/Default");
    auto texture = std::make_shared<engine::Texture>();
    material.SetInt("_Mode", 3);
    material.SetFloat("_Glow", 0.25f);
    material.SetColor("_Color", {0.5f, 0.25f, 1, 0.75f});
    material.SetVector("_Wave", {1, 2, 3, 4});
    material.SetTexture("_AlphaTex", texture);
    material.SetFloatArray("_Weights", {1, 2, 3});

    EXPECT_EQ(material.Shader(), "UI/Default");
    EXPECT_EQ(material.GetInt("_Mode"), 3);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.25f);
    EXPECT_EQ(material.GetColor("_Color"), (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(material.GetVector("_Wave"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(material.GetTexture("_AlphaTex"), texture);
    EXPECT_EQ(material.GetFloatArray("_Weights"), (std::vector<float>{1, 2, 3}));
    for (const char* name : {"_Mode", "_Glow", "_Color", "_Wave", "_AlphaTex", "_Weights"})
        EXPECT_TRUE(material.HasProperty(name)) << name;
    // Six setters with six different names give exactly six entries.
    EXPECT_EQ(material.PropertyNames().size(), 6u);
}

TEST(Material, AbsentPropertiesReadAsZeroAndAreNotAdded) {
    Material material;
    EXPECT_FALSE(material.HasProperty("_Color"));
    EXPECT_EQ(material.GetInt("_Mode"), 0);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0);
    EXPECT_EQ(material.GetColor("_Color"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    // Scale is the exception to the zero defaults: an unset one reads as 1, which leaves texture
    // coordinates unchanged.
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1, 1}));
    EXPECT_TRUE(material.GetFloatArray("_Weights").empty());
    // Checked after the reads above, so a getter that inserted its default would be caught here.
    EXPECT_TRUE(material.PropertyNames().empty());
}

TEST(Material, NumbersReadAcrossIntAndFloatAndColoursAcrossVectors) {
    Material material;
    material.SetFloat("_Level", 2.75f);
    material.SetInt("_Count", 4);
    material.SetVector("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
    // Conversion to int drops the fraction, so 2.75 reads as 2 and is not rounded to 3.
    EXPECT_EQ(material.GetInt("_Level"), 2);
    EXPECT_FLOAT_EQ(material.GetFloat("_Count"), 4);
    // Components map in order, x, y, z, w to red, green, blue, alpha.
    EXPECT_EQ(material.GetColor("_Tint"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    material.SetInt("_Level", 7);  // a set of another kind replaces the value
    EXPECT_EQ(material.GetInt("_Level"), 7);
}

TEST(Material, TexturesCarryAnOffsetAndScale) {
    Material material;
    // Offset and scale are set before any texture exists under the name, and assigning the texture
    // afterwards must not reset them.
    material.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    material.SetTextureScale("_MainTex", {2, 3});
    auto texture = std::make_shared<engine::Texture>();
    material.SetTexture("_MainTex", texture);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{2, 3}));
    EXPECT_EQ(material.GetTextureOffset("_Other"), (Vector2{0, 0}));
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
}

TEST(Material, AnInstanceIsAnIndependentCopyNamedAsAClone) {
    Material shared("UI/Default");
    shared.SetName("DefaultUIMaterial");
    auto texture = std::make_shared<engine::Texture>();
    shared.SetColor("_Color", Color::White());
    shared.SetTexture("_MainTex", texture);

    auto copy = shared.Instantiate();
    EXPECT_EQ(copy->Name(), "DefaultUIMaterial(Clone)");
    EXPECT_EQ(copy->Shader(), "UI/Default");
    // The clone points to the same texture object; only the property table is separate.
    EXPECT_EQ(copy->GetTexture("_MainTex"), texture);
    copy->SetColor("_Color", {0.7f, 0.7f, 0.7f, 1});
    copy->SetFloat("_Glow", 1);
    // One write changes an existing property and the other adds a new one, and neither may reach
    // the source material.
    EXPECT_EQ(shared.GetColor("_Color"), Color::White());
    EXPECT_FALSE(shared.HasProperty("_Glow"));
    // The suffix is appended on every instantiation, even when the name already ends with it.
    EXPECT_EQ(copy->Instantiate()->Name(), "DefaultUIMaterial(Clone)(Clone)");
}

TEST(Material, DestroyingReleasesItsProperties) {
    auto texture = std::make_shared<engine::Texture>();
    Material material;
    material.SetTexture("_MainTex", texture);
    // One reference is the local variable and the other is the material's, so any extra copy kept
    // inside would show up here.
    EXPECT_EQ(texture.use_count(), 2);
    material.Destroy();
    EXPECT_TRUE(material.Destroyed());
    EXPECT_FALSE(material.HasProperty("_MainTex"));
    // The material is still in scope, so the count falls because of Destroy itself and not the
    // destructor.
    EXPECT_EQ(texture.use_count(), 1);
}

}  // namespace

/*
 * Checks the component that gathers thumbnail sprites, their alpha sprites and a material per
 * sheet, loading one sheet a frame. The fixture writes small bundles, a test calls Setup, and
 * runtime.Step then drives the frames. Setup loads sheet 0 at once, the first Step loads sheet 1,
 * and the second finds no sheet 2 and ends the load. The getters, IsLoadEnd and the log show the
 * result, also when the object is inactive, is switched off halfway or is destroyed.
 */
#include "content/Thum256x256TextureResource.h"

#include "BundleCacheFixture.h"
#include "engine/Asset.h"
#include "engine/Material.h"

#include <gtest/gtest.h>

namespace {

// Describes two sprites whose rects differ, so a test can tell which sheet a repeated name came
// from: c1 is first in sheet 0 at (0, 0) but second in sheet 1 at (2, 2).
std::string Sheet(const char* first, const char* second) {
    return std::string(R"({"sprites": [{"name": ")") + first + R"(", "rect": [0, 0, 2, 2]}, {"name": ")" + second +
           R"(", "rect": [2, 2, 2, 2]}]})";
}

struct Thum256x256TextureResourceTest : BundleCacheFixture {
    void SetUp() override {
        BundleCacheFixture::SetUp();
        WriteBuiltin("Download/Other/Pack_Material",
                     {Text("DefaultUIMaterial_AndAlpha.mat", R"({"shader": "UI/AlphaMask", "properties": {"_AlphaTex": 0}})")});
        // Loaded before a test calls Setup, because the sheets' materials are made from the one in
        // this bundle.
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
        // Sheets 0 and 1 of the characters; sheet 3 is never reached. The other bundles are missing.
        WriteBuiltin("Download/Character/Pack_Thum256x256",
                     {File("all_0.png", Png(), Sheet("c1", "c2")), File("all_alpha_0.png", Png(), Sheet("c1", "c2")),
                      File("all_1.png", Png(), Sheet("c3", "c1")), File("all_alpha_1.png", Png(), Sheet("c3", "c1")),
                      File("all_3.png", Png(), Sheet("c8", "c9"))});
    }
    // Created with the fixture, before SetUp writes the bundles; this works because loading waits
    // for Setup.
    Thum256x256TextureResource& set = runtime.Create("Thumbnails").AddComponent<Thum256x256TextureResource>();
};

TEST_F(Thum256x256TextureResourceTest, LoadsOneSheetPerFrameUntilASheetIsMissing) {
    set.Setup();
    EXPECT_FALSE(set.IsLoadEnd());
    EXPECT_TRUE(set.getSprite("c1"));
    EXPECT_FALSE(set.getSprite("c3"));
    runtime.Step();
    EXPECT_TRUE(set.getSprite("c3"));
    runtime.Step();
    EXPECT_TRUE(set.IsLoadEnd());
    // Sheet 3 exists, but the gap at sheet 2 ends the bundle first.
    EXPECT_FALSE(set.getSprite("c8"));
    EXPECT_TRUE(set.getSpriteAlpha("c2"));
    EXPECT_EQ(Logged("AssetBundle Load Failed: Download/Item/Pack_Thum256x256"), 1);
}

TEST_F(Thum256x256TextureResourceTest, SpritesOfOneSheetShareOneMaterialAndANameKeepsItsFirstSprite) {
    set.Setup();
    runtime.Step(2);
    ASSERT_TRUE(set.IsLoadEnd());
    ASSERT_TRUE(set.getMaterial("c1"));
    EXPECT_EQ(set.getMaterial("c1"), set.getMaterial("c2"));
    EXPECT_NE(set.getMaterial("c1"), set.getMaterial("c3"));
    EXPECT_EQ(set.getMaterial("c1")->Name(), "DefaultUIMaterial_AndAlpha");
    // The rect is that of sheet 0; the later c1 is logged and dropped.
    EXPECT_EQ(set.getSprite("c1")->rect, (engine::Rect{0, 0, 2, 2}));
    EXPECT_EQ(Logged("thumbnail c1 appears twice"), 1);
}

TEST_F(Thum256x256TextureResourceTest, ASecondSetupWhileTheSetHoldsSpritesDoesNothing) {
    set.Setup();
    runtime.Step(2);
    const auto sprite = set.getSprite("c1");
    set.Setup();
    runtime.Step(2);
    EXPECT_EQ(set.getSprite("c1"), sprite);
    // A second load would have met c1 again and logged it once more.
    EXPECT_EQ(Logged("thumbnail c1 appears twice"), 1);
}

TEST_F(Thum256x256TextureResourceTest, ASetupRefusedOnAnInactiveObjectLetsALaterOneLoad) {
    set.GetObject().SetActive(false);
    set.Setup();
    // The refused Setup must leave the set empty, as one that holds sprites ignores later calls.
    EXPECT_FALSE(set.getSprite("c1"));
    set.GetObject().SetActive(true);
    set.Setup();
    runtime.Step(2);
    EXPECT_TRUE(set.IsLoadEnd());
    EXPECT_TRUE(set.getSprite("c3"));
}

TEST_F(Thum256x256TextureResourceTest, ALoadCutOffByDeactivationIsDroppedAndMadeWholeByTheNextSetup) {
    set.Setup();
    const auto material = set.getMaterial("c1");
    ASSERT_TRUE(material);
    set.GetObject().SetActive(false);
    EXPECT_FALSE(set.getSprite("c1"));
    // Switching off destroys the materials too; the pointer kept here still lets the test ask.
    EXPECT_TRUE(material->Destroyed());
    set.GetObject().SetActive(true);
    set.Setup();
    runtime.Step(2);
    EXPECT_TRUE(set.IsLoadEnd());
    EXPECT_TRUE(set.getSprite("c3"));
    // The first load was cut off before sheet 1, so the repeated c1 is met just once.
    EXPECT_EQ(Logged("thumbnail c1 appears twice"), 1);
}

TEST_F(Thum256x256TextureResourceTest, DestroyingTheSetDestroysItsMaterials) {
    set.Setup();
    runtime.Step(2);
    const auto material = set.getMaterial("c1");
    runtime.runtime.DestroyImmediate(set.GetObject());
    EXPECT_TRUE(material->Destroyed());
    EXPECT_EQ(Thum256x256TextureResource::Instance(), nullptr);
}

}  // namespace

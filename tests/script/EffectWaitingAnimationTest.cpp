/*
 * Checks the placing of a repeating effect under an icon, started at a given motion time. The
 * handle that comes back can set that time and tells the next one, so a later effect can go on
 * where this one stands.
 */
#include "script/EffectWaitingAnimation.h"

#include "MotionFixture.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"

namespace {

struct EffectWaitingAnimationTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        CopyBuiltinTemplates();
        ASSERT_TRUE(CopySample("Download/Other/Pack_Material"));
        ASSERT_TRUE(CopySample("Download/Effect/Pack_e10999"));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
    }
    // SetUp adds no character manager, so a test that wants a placed effect creates one first.
    EffectWaitingAnimation placer;
    engine::Object& icon = test.Create("Ref_IconPosition");
};

TEST_F(EffectWaitingAnimationTest, PlacesTheRepeatingEffectAtTheMotionTimeAndHandsOnTheNextTime) {
    test.Create("CharacterManager").AddComponent<CharacterManager>();
    const auto placed = placer.Place(icon, 0.5f);
    ASSERT_NE(placed, nullptr) << logged;
    // Stops the test here if nothing was placed, since Child(0) is read next.
    ASSERT_EQ(icon.ChildCount(), 1u);
    auto* body = icon.Child(0).GetComponent<CharacterBodyImage>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(icon.Child(0).Name(), "e10999");
    EXPECT_EQ(body->getMotionName(), "e10999");
    EXPECT_TRUE(body->GetMotionRepeat(false));
    EXPECT_FLOAT_EQ(body->MotionSecTimeLength(), 8 * 3 * CharacterBodyImage::FrameTime);
    EXPECT_FLOAT_EQ(body->MotionSecTime(), 0.5f);
    EXPECT_EQ(body->Image()->GetMaterial()->Name(), "DefaultUIMaterial_AndAlpha(Clone)");
    // One thirtieth of a second after the current time: 0.5 becomes about 0.533.
    EXPECT_FLOAT_EQ(*placed->NextMotionTime(), 0.5f + 1.0f / 30);

    placed->SetMotionTime(0.25f);
    EXPECT_FLOAT_EQ(body->MotionSecTime(), 0.25f);
    test.Step(30);
    EXPECT_TRUE(icon.Child(0).ActiveInHierarchy()) << "the repeating effect is not destroyed at its end";
    test.runtime.DestroyImmediate(icon.Child(0));
    // With the effect gone the handle stays usable and gives an empty value instead of a time.
    EXPECT_FALSE(placed->NextMotionTime());
}

TEST_F(EffectWaitingAnimationTest, NothingIsPlacedWithoutACharacterManager) {
    // The result is null and the icon is left without a child.
    EXPECT_EQ(placer.Place(icon, 0), nullptr);
    EXPECT_EQ(icon.ChildCount(), 0u);
}

}  // namespace

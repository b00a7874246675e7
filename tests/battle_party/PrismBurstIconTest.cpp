/*
 * Checks the burst icon on its sample template at two stocks: at 99 it stays grey and a tap is
 * ignored, at 100 it blinks until it is tapped. Open writes the stock first, then instantiates the
 * template and calls Setup with a callback that counts into taps; the tests step the runtime and
 * read the material, the additive colour and the tween. The stock lives in static session data, so
 * it is reset both before and after each test.
 */
#include "battle/hud/PrismBurstIcon.h"

#include "../battle_flow/HitEffectFixture.h"

#include "battle/BattleComponents.h"
#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The sample icon template of the character menu, made with the stock of the case.
struct PrismBurstIconTest : battle_flow_testing::HitEffectFixture {
    void SetUp() override {
        HitEffectFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so it has to be
        // asked for here before the bundles are loaded.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryData::Reset();
        RegisterBattleComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiPopup/Pack_BattleCharacterMenu"));
    }
    void TearDown() override {
        TemporaryData::Reset();
        HitEffectFixture::TearDown();
    }

    PrismBurstIcon& Open(float stock) {
        TemporaryData::BattleData().SetPrism(stock);
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(PrismBurstIcon::TemplatePath);
        EXPECT_NE(made, nullptr);
        auto* icon = made->GetComponent<PrismBurstIcon>();
        icon->Setup([this] { ++taps; });
        return *icon;
    }
    static engine::Object& IconOf(PrismBurstIcon& icon) { return *icon.GetObject().Find(PrismBurstIcon::IconName); }
    static void Tap(PrismBurstIcon& icon) {
        engine::PointerEventData event;
        IconOf(icon).GetComponent<engine::Button>()->OnPointerClick(event);
    }
    static float Glow(PrismBurstIcon& icon) { return SceneObjectExtentions::GetAddiveColor(IconOf(icon)).r; }
    // The tween is registered on the icon's root object, while the colour read by Glow sits on the
    // child image.
    bool Blinking(PrismBurstIcon& icon) { return test.runtime.Tweens().IsTweening(icon.GetObject()); }

    int taps = 0;
};

TEST_F(PrismBurstIconTest, BelowOneBurstTheIconIsGreyAndInert) {
    PrismBurstIcon& icon = Open(99);
    test.Step(3);
    EXPECT_EQ(IconOf(icon).GetComponent<engine::Image>()->GetMaterial(),
              AssetBundleCache::GetMaterial(PrismBurstIcon::GrayscaleMaterialPath));
    EXPECT_FALSE(Blinking(icon));
    Tap(icon);
    EXPECT_EQ(taps, 0);
}

TEST_F(PrismBurstIconTest, WithABurstItBlinksBetweenFaintAndStrongWhiteUntilATap) {
    PrismBurstIcon& icon = Open(100);
    // Each bound starts at the opposite end, so the first samples replace both.
    float low = 1, high = 0;
    for (int frame = 0; frame < 40; ++frame) {  // two seconds: past a full swing
        test.Step();
        low = std::min(low, Glow(icon));
        high = std::max(high, Glow(icon));
    }
    // Frames may miss the exact turning points, hence the loose match; the two tight bounds below
    // catch any overshoot.
    EXPECT_NEAR(low, PrismBurstIcon::BlinkFrom, 0.02f);
    EXPECT_NEAR(high, PrismBurstIcon::BlinkTo, 0.02f);
    EXPECT_GE(low, PrismBurstIcon::BlinkFrom - 1e-4f);
    EXPECT_LE(high, PrismBurstIcon::BlinkTo + 1e-4f);
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(IconOf(icon)).a, Glow(icon));
    Tap(icon);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Blinking(icon));
    // The tap may come at any point of the swing, so the test only asks that the value it left
    // stays put.
    const float stopped = Glow(icon);
    test.Step(5);
    EXPECT_EQ(Glow(icon), stopped);
}

}  // namespace

// The opening's tap area and the skip button over a draw's presentation, on the sample templates.
#include "gacha/GachaTapSkip.h"

#include "GachaPresentationFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "gacha/GachaSkipButton.h"
#include "shell/TouchEffectGenerator.h"
#include "support/CaseNames.h"

#include <string>
#include <vector>

namespace {

using gacha_test::GachaPresentationFixture;

// Plays a draw's presentation frame by frame and checks the two ways to cut it short: taps on the
// opening's tap area and the skip button. Each test presents a list of rarities, steps until the
// presentation reaches the wanted point, raises a button's click and reads the result from the
// opening's time, the root's AnimNo or the canvases' cameras. Scripts are set before Present in
// the tests that need long ones. When a presentation is over, Root() is null and ends has counted
// it once.
class GachaTapSkipTest : public GachaPresentationFixture {
protected:
    /// Scripts whose sections run far longer than the test.
    void LongScripts() const {
        // With sections this long, a change of AnimNo comes from a tap and not from a script that
        // ran out.
        Scripts(R"([CHANGE01]
30 self change_gacha_effect_fade Eff_Glow 0
[CHANGE02_LE]
30 self change_gacha_effect_fade Eff_Glow 0
[CHANGE03_LE]
30 self change_gacha_effect_fade Eff_Glow 0
)");
    }
    // Raises the click on the button itself, so no pointer position is involved. A failed ASSERT
    // returns from Tap alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Tap() const {
        engine::Object* area = presentation->Find("TapArea");
        ASSERT_NE(area, nullptr);
        area->GetComponent<engine::Button>()->OnClick().Raise();
    }
};

struct TapCase {
    const char* what;
    std::vector<int32_t> rarities;
    std::vector<float> times;  // the opening's time after each tap, from 1 s in
    int32_t animNo;            // a few frames after the last
};

class GachaTapSkipBeats : public GachaTapSkipTest, public testing::WithParamInterface<TapCase> {};

TEST_P(GachaTapSkipBeats, MoveTheOpeningToItsNextBeat) {
    LongScripts();
    GachaRoot& root = Present(GetParam().rarities);
    // The table's times assume a first tap from about 1 s, so the taps wait for the opening to get
    // there.
    ASSERT_TRUE(StepUntil([&] { return Opening()->Enabled() && OpeningTime() >= 1; }));
    for (float expected : GetParam().times) {
        ASSERT_NO_FATAL_FAILURE(Tap());
        // Read before the next Step, so that the time a frame adds is not part of the comparison.
        EXPECT_NEAR(OpeningTime(), expected, 0.01f);
        test.Step();
    }
    EXPECT_TRUE(StepUntil([&] { return root.AnimNo == GetParam().animNo; }, 10)) << root.AnimNo;
}

// Both rows share the first two beats, 2 and 3.1. The third tap differs: with a 4 among the
// rarities it lands on 4 and leads to AnimNo 1, with {1, 1} it lands on 5 and leads to AnimNo 5.
INSTANTIATE_TEST_SUITE_P(Table, GachaTapSkipBeats,
                         testing::Values(TapCase{"promoted_jewels_reach_the_change", {1, 4}, {2, 3.1f, 4}, 1},
                                         TapCase{"nothing_promoted_skips_to_five_seconds", {1, 1}, {2, 3.1f, 5}, 5}),
                         testing_support::NameFromWhat{});

TEST_F(GachaTapSkipTest, DuringTheChangeEachTapSkipsOneStage) {
    LongScripts();
    GachaRoot& root = Present({1, 4});
    ASSERT_TRUE(StepUntil([&] { return root.AnimNo == 1; }));
    // Starting from AnimNo 1, three taps give 2, 3 and -1. The root still exists at -1 and goes in
    // a later frame, so the reference must not be used after the wait below.
    for (int32_t next : {2, 3, -1}) {
        ASSERT_NO_FATAL_FAILURE(Tap());
        test.Step();
        EXPECT_EQ(root.AnimNo, next);
    }
    ASSERT_TRUE(StepUntil([&] { return Root() == nullptr; }));
    EXPECT_EQ(ends, 1);
}

TEST_F(GachaTapSkipTest, TheTapAreaGoesWithTheOpeningsAnimator) {
    Present({1, 1});
    test.Step();
    engine::Object* area = presentation->Find("TapArea");
    ASSERT_NE(area, nullptr);
    // Takes away the animator component alone; the tap area is still there for the direct OnTap
    // call, which must cope with having no animator.
    test.runtime.DestroyImmediate(*presentation->GetComponent<engine::Animator>());
    // The raw pointer would dangle once the area is destroyed, while the Ref then tests false.
    engine::Ref<engine::Object> held = area;
    area->GetComponent<GachaTapSkip>()->OnTap();  // nothing to move
    test.Step(2);
    EXPECT_FALSE(held) << "no animator, no tap area";
}

/// The overlay canvases the skip button lends its camera to, and the touch effects.
class GachaSkipButtonTest : public GachaPresentationFixture {
protected:
    void SetUp() override {
        GachaPresentationFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone. Without this
        // check the lines below would run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* name : {GachaSkipButton::OutSideTileCanvasName}) {
            engine::Object& canvas = test.Create(name);
            canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        }
        // The adjustment canvas is looked up, not created, so the base fixture must have made it
        // by now.
        adjustment = test.runtime.Find(GachaSkipButton::AdjustmentCanvasName)->GetComponent<engine::Canvas>();
        adjustment->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        tiles = test.runtime.Find(GachaSkipButton::OutSideTileCanvasName)->GetComponent<engine::Canvas>();
        touches = &test.Create("TouchEffectGenerator").AddComponent<TouchEffectGenerator>();
    }
    // Valid while a presentation runs: Root() is null after its end.
    engine::Camera* SkipCamera() const {
        return Root()->SkipObject()->Find(GachaSkipButton::CameraName)->GetComponent<engine::Camera>();
    }
    engine::Camera* MainCamera() const { return mainCamera->GetComponent<engine::Camera>(); }
    void Press() const { Root()->SkipObject()->Find(GachaSkipButton::ButtonName)->GetComponent<engine::Button>()->OnClick().Raise(); }

    engine::Canvas* adjustment = nullptr;
    engine::Canvas* tiles = nullptr;
    TouchEffectGenerator* touches = nullptr;
};

TEST_F(GachaSkipButtonTest, LendsItsCameraWhileTheOpeningRuns) {
    Present({1, 4});
    test.Step(2);
    ASSERT_NE(Root()->SkipObject(), nullptr);
    EXPECT_EQ(adjustment->WorldCamera(), SkipCamera());
    EXPECT_EQ(tiles->WorldCamera(), SkipCamera());
    EXPECT_EQ(adjustment->RenderCamera(), SkipCamera()) << "the main camera is off";
}

TEST_F(GachaSkipButtonTest, APressSkipsToTheEndOnceAndTheCleanUpGivesTheMainCameraBack) {
    Present({1, 4, 2});
    test.Step(2);
    ASSERT_NO_FATAL_FAILURE(Press());
    // The root may go with the press or with the next frame, hence the test of Root() first.
    EXPECT_FALSE(Root() && Root()->SkipObject()->Find(GachaSkipButton::ButtonName)->GetComponent<engine::Button>()->Interactable());
    ASSERT_NO_FATAL_FAILURE(Press());  // not interactable any more: nothing
    test.Step();
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(adjustment->WorldCamera(), MainCamera());
    // The press's clean-up handed back the adjustment canvas alone. The tiles had been lent the
    // skip object's camera, which is gone with the root, so they read null.
    EXPECT_EQ(tiles->WorldCamera(), nullptr) << "only the opening's own end gives the tiles back";
}

TEST_F(GachaSkipButtonTest, TheOpeningsEndGivesBothCanvasesBack) {
    Present({1, 1});
    ASSERT_TRUE(StepUntil([&] { return Root() == nullptr; }));
    EXPECT_EQ(adjustment->WorldCamera(), MainCamera());
    EXPECT_EQ(tiles->WorldCamera(), MainCamera());
}

TEST_F(GachaSkipButtonTest, CleanWithTheMainCameraOffChangesNothing) {
    GachaRoot& root = Present({1, 4});
    test.Step(2);
    engine::Camera* lent = SkipCamera();
    ASSERT_FALSE(mainCamera->ActiveSelf());
    // The first Clean runs while the main camera's object is inactive and must leave the lent
    // camera in place. The same call after SetActive(true) gives the main camera back, so the
    // object's active state decides.
    root.GetGachaSkipButton()->Clean();
    EXPECT_EQ(adjustment->WorldCamera(), lent);
    mainCamera->SetActive(true);
    root.GetGachaSkipButton()->Clean();
    EXPECT_EQ(adjustment->WorldCamera(), MainCamera());
}

}  // namespace

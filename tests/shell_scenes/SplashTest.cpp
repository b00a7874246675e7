// The splash: white fades around the logo, whose animation plays through once, the caution screen
// for 5 s or until a tap, the fade to black and the title.
#include "shell/scenes/Splash.h"

#include "SceneTestSupport.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "shell/scenes/SplashFade.h"
#include "support/PointerScript.h"

namespace {

using Phase = Splash::FadeSeq;
using SceneList::Scene;

// Steps the splash view frame by frame through its fade phases and checks the cover's colour, the
// logo, the caution screen and how many frames each phase lasts. SetUp builds the scenes and keeps
// a reference to the splash; FramesUntil then runs the shared test runtime up to a phase, and
// TapCover touches the screen in between. Phases have to be awaited in the order they occur.
// LogoEnd comes up twice, after the logo and again after the caution, so a test meaning the second
// one first waits for AwakeCautionFadeOut.
class SplashTest : public scenes_testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A skip in the base SetUp leaves only that function, so without this check the scenes
        // would be built with no bundles loaded.
        if (IsSkipped()) return;
        pointer = std::make_unique<testing_support::PointerScript>(test);
        BuildScenes();
        splash = manager->SceneView(Scene::Splash)->GetComponent<Splash>();
        ASSERT_NE(splash, nullptr);
    }
    SplashFade& Fade() const { return *splash->NodeGroup().Fade; }
    engine::Color CoverColor() const { return splash->NodeGroup().Fade->GetObject().GetComponent<engine::Image>()->GetColor(); }
    /// Steps until the phase is reached; the frames it took.
    int FramesUntil(Phase phase) {
        int frames = 0;
        // The cap is 600 frames, 20 s at 30 frames a second; a phase that never comes ends the
        // loop and fails the check below instead of hanging.
        while (splash->Phase() != phase && frames < 30 * 20) {
            test.Step();
            ++frames;
        }
        EXPECT_EQ(splash->Phase(), phase);
        return frames;
    }
    void TapCover() { pointer->Tap({640, 360}); }

    std::unique_ptr<testing_support::PointerScript> pointer;
    engine::Ref<Splash> splash;
};

TEST_F(SplashTest, StartsUnderAWhiteCoverThatFadesAwayFromTheLogo) {
    const engine::Color cover = CoverColor();
    EXPECT_FLOAT_EQ(cover.r, 1);
    EXPECT_FLOAT_EQ(cover.a, 1);
    EXPECT_TRUE(splash->NodeGroup().TvLogo->ActiveSelf());
    EXPECT_FALSE(splash->NodeGroup().AwakeCaution->ActiveSelf());
    test.Step();
    EXPECT_EQ(accounts.steps, std::vector<std::string>{"Auth"}) << "the sign-in starts with the view";
    // The 1 added is the step already made above. 0.45 s is 13.5 frames, so 12 to 15 pass.
    const int frames = FramesUntil(Phase::TvLogoFadeOut) + 1;
    EXPECT_NEAR(frames, 0.45 * 30, 2);
    EXPECT_FLOAT_EQ(Fade().Alpha(), 0);
}

TEST_F(SplashTest, WaitsForTheLogoAnimationToPlayThroughOnce) {
    FramesUntil(Phase::TvLogoFadeOut);
    const engine::Animator* logo = splash->NodeGroup().TvLogo->GetComponent<engine::Animator>();
    ASSERT_NE(logo, nullptr);
    const int frames = FramesUntil(Phase::LogoEnd);
    EXPECT_GE(logo->NormalizedTime(), 1);
    // 48 frames for the clip less the 13.5 of the first fade leaves 34.5, so 32 to 37 pass.
    EXPECT_NEAR(frames, 1.6 * 30 - 0.45 * 30, 3) << "the clip lasts 1.6 s and began with the view";
}

TEST_F(SplashTest, ShowsTheCautionForFiveSecondsWithoutATap) {
    FramesUntil(Phase::AwakeCautionFadeOut);
    EXPECT_FALSE(splash->NodeGroup().TvLogo->ActiveSelf());
    EXPECT_TRUE(splash->NodeGroup().AwakeCaution->ActiveSelf());
    const int frames = FramesUntil(Phase::LogoEnd);
    EXPECT_NEAR(frames, 5 * 30, 1);
    const engine::Color cover = CoverColor();
    EXPECT_FLOAT_EQ(cover.r, 0) << "the last fade is to black";
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() == Scene::Title; }, 30));
    // The active scene can change before the title's view is loaded, hence a second wait with the
    // longer load budget.
    ASSERT_TRUE(StepUntil([&] { return manager->SceneView(Scene::Title) != nullptr; }, LoadFrames));
    EXPECT_EQ(manager->Loading(), nullptr);
}

TEST_F(SplashTest, ATapDuringTheCautionStartsTheFadeToBlackInTheNextFrame) {
    FramesUntil(Phase::AwakeCautionFadeOut);
    // Ten frames in, the caution still has about 140 to run, so only the tap can explain the phase
    // change.
    test.Step(10);
    TapCover();
    EXPECT_EQ(splash->Phase(), Phase::LogoEnd);
    EXPECT_TRUE(Fade().Fading());
    TapCover();
    EXPECT_EQ(splash->Phase(), Phase::LogoEnd) << "a second tap changes nothing";
}

TEST_F(SplashTest, ATapDuringTheLogoChangesNothing) {
    FramesUntil(Phase::TvLogoFadeOut);
    TapCover();
    EXPECT_EQ(splash->Phase(), Phase::TvLogoFadeOut);
    const int frames = FramesUntil(Phase::AwakeCautionFadeOut);
    EXPECT_GT(frames, 20);
}

}  // namespace

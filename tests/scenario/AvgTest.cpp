// The story view: what Create stores, the music faded out at the start and played again after the out
// animation only with both flags, the canvases raised by the system canvas's order, and the presence
// the sound service asks about.
#include "scenario/view/Avg.h"

#include "AvgFixture.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "scenario/view/AvgPresence.h"

#include <gtest/gtest.h>

namespace {

using scenario_testing::AvgSceneTest;

// Adds the music to the story-scene set-up. StartMusic has to run before Show, because the view
// notes the track that is playing when it starts.
class AvgTest : public AvgSceneTest {
protected:
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    /// Music that plays at full volume before the scene.
    void StartMusic() {
        Sound().PlayBgm("bgm004", 0, 0);
        test.Step();
        ASSERT_TRUE(Sound().IsPlayingBgm());
    }
    // Raises the exit flag and waits up to 40 frames for the view's reference to empty, then gives
    // one more frame before the caller looks at the music. An ASSERT here leaves just this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void EndScene() {
        Hub().IsExit = true;
        ASSERT_TRUE(StepUntil([&] { return !view; }, 40));
        test.Step();
    }
};

TEST_F(AvgTest, CreateStoresTheTextAndTheFlagAndShowsNothingYet) {
    Avg* made = Avg::Create(std::string("<end=1>"), false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ScenarioScriptText(), std::optional<std::string>("<end=1>"));
    EXPECT_FALSE(made->BgmChange());
    EXPECT_TRUE(made->IsEndPlayPrevBGM);
    EXPECT_FALSE(made->HasStartedAppear());
    EXPECT_FALSE(Avg::Create(std::nullopt, true)->ScenarioScriptText());
}

TEST_F(AvgTest, TheMusicFadesOutOverHalfASecondAsTheSceneStarts) {
    StartMusic();
    Show("<key=1>,<end=1>");
    test.Step();
    EXPECT_EQ(view->PrevBgmName(), "bgm004");
    // At 30 frames a second the half second is 15 frames. The music must still play after 1 + 12 =
    // 13 of them and be gone after 18.
    test.Step(12);
    EXPECT_TRUE(Sound().IsPlayingBgm()) << "still fading";
    test.Step(5);
    EXPECT_FALSE(Sound().IsPlayingBgm());
}

struct AvgMusicCase {
    const char* what;
    bool bgmChange;
    bool endPlayPrev;
    bool restored;
};

class AvgMusic : public AvgTest, public testing::WithParamInterface<AvgMusicCase> {};

TEST_P(AvgMusic, ComesBackAfterTheOutAnimationOnlyWithBothFlags) {
    StartMusic();
    Show("<key=1>,<end=1>", GetParam().bgmChange);
    // Setting the flag after Show is early enough, as the case that clears it still ends without
    // music.
    view->IsEndPlayPrevBGM = GetParam().endPlayPrev;
    test.Step(ActivationFrames);
    // It starts as true so that a callback that never ran fails the check below too.
    bool playingAtCallback = true;
    Data().SetCallbackFunc([&] { playingAtCallback = Sound().IsPlayingBgm(); });
    ASSERT_NO_FATAL_FAILURE(EndScene());
    EXPECT_FALSE(playingAtCallback) << "the end callback runs before the music returns";
    EXPECT_EQ(Sound().IsPlayingBgm(), GetParam().restored);
    if (GetParam().restored) {
        EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm004");
    }
}

// Two rows clear one flag each. With bgmChange false the track is still expected to be silent at
// the callback, so that flag does not prevent the fade at the start; it decides about the return.
INSTANTIATE_TEST_SUITE_P(Flags, AvgMusic,
                         testing::Values(AvgMusicCase{"Both", true, true, true},
                                         AvgMusicCase{"NoBgmChange", false, true, false},
                                         AvgMusicCase{"EndPlayPrevCleared", true, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Both flags are on here, one by Show's default argument and one from Create, so the silence at
// the end comes from there having been no track to note.
TEST_F(AvgTest, NoMusicAtTheStartPlaysNothingAtTheEnd) {
    Show("<key=1>,<end=1>");
    test.Step(ActivationFrames);
    EXPECT_EQ(view->PrevBgmName(), "");
    ASSERT_NO_FATAL_FAILURE(EndScene());
    EXPECT_FALSE(Sound().IsPlayingBgm());
}

TEST_F(AvgTest, ItsCanvasesAreRaisedByTheSystemCanvasOrder) {
    engine::Canvas& system = *test.runtime.Find("SystemAdjustmentCanvas")->GetComponent<engine::Canvas>();
    // The expected 101 below is this 100 plus the 1 that the view's canvas has in its template, so
    // a changed system order should stop the test here.
    ASSERT_EQ(system.SortingOrder(), 100);
    Show("<key=1>,<end=1>");
    test.Step();
    EXPECT_EQ(view->GetObject().GetComponent<engine::Canvas>()->SortingOrder(), 101);
}

TEST_F(AvgTest, AViewIsMadeUnderThePopupRootAndOutsideTheSystemCanvasKeepsItsTemplateOrders) {
    Avg* made = Avg::Create(std::string("<end=1>"), false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject().Parent(), &PopupRoot());
    // The view is detached before Appear and before its first frame, so it starts outside the
    // system canvas and keeps order 1 instead of 101.
    made->GetObject().SetParent(nullptr, false);
    made->Appear();
    test.Step();
    EXPECT_EQ(made->GetObject().GetComponent<engine::Canvas>()->SortingOrder(), 1);
}

TEST_F(AvgTest, AStoryViewIsPresentWhileItExists) {
    const AvgPresence presence;
    EXPECT_FALSE(presence.StoryViewPresent());
    Show("<key=1>,<end=1>");
    // No frame has been stepped since Show, so presence cannot depend on the view's first update.
    EXPECT_TRUE(presence.StoryViewPresent());
    test.Step(ActivationFrames);
    ASSERT_NO_FATAL_FAILURE(EndScene());
    EXPECT_FALSE(presence.StoryViewPresent());
}

TEST_F(AvgTest, AStoryViewCountsOnlyWhileItsObjectIsActive) {
    const AvgPresence presence;
    Avg* made = Avg::Create(std::string("<end=1>"), false);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(presence.StoryViewPresent()) << "from its creation";
    made->GetObject().SetActive(false);
    EXPECT_FALSE(presence.StoryViewPresent());
    made->GetObject().SetActive(true);
    EXPECT_TRUE(presence.StoryViewPresent());
    // The immediate form removes the object within the call, so presence can be checked without
    // stepping a frame.
    test.runtime.DestroyImmediate(made->GetObject());
    EXPECT_FALSE(presence.StoryViewPresent());
}

}  // namespace

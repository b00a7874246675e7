// The tutorial scene's view on the sample bundles: the stories before and after the first battle,
// the battle's start, and a scene with nothing left to play.
#include "settings/tutorial/Tutorial.h"

#include "TutorialScreensFixture.h"
#include "scenario/view/Avg.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryScriptData.h"
#include "support/BundleFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SceneList::Scene;

// Adds the story's side to the screens fixture: waiting for the Avg view, ending it as its last
// command would, and waiting for it to go. Tests set steps.pending before switching to the
// tutorial scene, since that is what the scene asks for.
class TutorialTest : public tutorial_testing::TutorialScreensTest {
protected:
    /// Home first: the switch after the start has no loading overlay, whose fade-out starts the scene.
    void SetUp() override {
        TutorialScreensTest::SetUp();
        // Both checks are needed: the base SetUp may have skipped for want of bundles or failed an
        // assertion, and in either case manager may still be null.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(SwitchTo(Scene::MyPage));
    }
    // Polls for up to 120 frames and stores the view from inside the condition. It returns null if
    // no story appears, so callers assert on the result.
    Avg* StoryOnShow() {
        Avg* story = nullptr;
        StepUntil([&] { return (story = test.runtime.FindObjectOfType<Avg>()) != nullptr; }, 120);
        return story;
    }
    /// What the story's last command does: the scene's end action, then the view's disappearance.
    static void EndStory() {
        // The end action is held in a local, so it stays alive even if running it replaces the one
        // stored in the script data.
        const auto end = TemporaryData::ScriptData().CallbackFunc();
        ASSERT_TRUE(end) << "the scene sets the story's end action";
        end();
    }
    bool StoryGone() {
        return StepUntil([&] { return test.runtime.FindObjectOfType<Avg>() == nullptr; }, 120);
    }
};

TEST_F(TutorialTest, TheFirstStoryIsReportedOnceGoneAndTheFirstBattleStartsAfterIt) {
    steps.pending = TutorialType::EpisodeFirstHarf;
    // When the first step is played, the scripted progress makes this one pending, which is what
    // leads the scene on to the battle.
    steps.next = TutorialType::TutorialBattleDone;
    ASSERT_TRUE(SwitchTo(Scene::Tutorial));
    Avg* story = StoryOnShow();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->GetObject().Parent(), &PopupRoot());
    EXPECT_EQ(story->ScenarioScriptText(),
              AssetBundleCache::GetScenarioText(Tutorial::EpisodeBundle, Tutorial::FirstHalfText));
    EXPECT_TRUE(story->BgmChange());
    EXPECT_TRUE(story->IsEndPlayPrevBGM) << "cleared only as the story ends";
    // The menu is checked only if it exists; its absence is not a failure.
    if (const engine::Object* menu = test.runtime.Find("MainMenu")) {
        EXPECT_FALSE(menu->ActiveSelf());
    }

    ASSERT_NO_FATAL_FAILURE(EndStory());
    EXPECT_FALSE(story->IsEndPlayPrevBGM);
    // No frame has passed since the end action ran, so the view still exists. The step may be
    // reported only after it has gone.
    EXPECT_TRUE(steps.played.empty()) << "reported once the story has gone";
    ASSERT_TRUE(StoryGone());
    EXPECT_EQ(steps.played, std::vector<TutorialType>{TutorialType::EpisodeFirstHarf});
    EXPECT_EQ(indicators.created, 1) << "the quest start";
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), Tutorial::FirstQuestId);
}

TEST_F(TutorialTest, TheLatterStoryKeepsTheMusicAndLeavesForHomeOnceReported) {
    // steps.next is left unset, so nothing is pending once this step has been played and the scene
    // leaves for home.
    steps.pending = TutorialType::EpisodeLatterHarf;
    ASSERT_TRUE(SwitchTo(Scene::Tutorial));
    Avg* story = StoryOnShow();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->ScenarioScriptText(),
              AssetBundleCache::GetScenarioText(Tutorial::EpisodeBundle, Tutorial::LatterHalfText));
    // The opposite of the first story, whose flag stays true until its end action runs.
    EXPECT_FALSE(story->IsEndPlayPrevBGM) << "cleared at once";
    ASSERT_NO_FATAL_FAILURE(EndStory());
    ASSERT_TRUE(StoryGone());
    EXPECT_EQ(steps.played, std::vector<TutorialType>{TutorialType::EpisodeLatterHarf});
    EXPECT_TRUE(StepUntil([&] { return manager->ActiveScene() == Scene::MyPage && !manager->Switching(); }));
}

TEST_F(TutorialTest, WithNoneOfItsStepsPendingTheSceneShowsAndStartsNothing) {
    // A step this scene does not play. The 30 frames below give a story or a quest start time to
    // appear wrongly.
    steps.pending = TutorialType::TutorialGacha;
    ASSERT_TRUE(SwitchTo(Scene::Tutorial));
    test.Step(30);
    EXPECT_EQ(test.runtime.FindObjectOfType<Avg>(), nullptr);
    EXPECT_EQ(indicators.created, 0);
    EXPECT_TRUE(steps.played.empty());
    EXPECT_EQ(manager->ActiveScene(), Scene::Tutorial);
}

TEST_F(TutorialTest, AStoryMissingFromItsBundleCountsAsEndedAtOnce) {
    testing_support::ScratchFolder empty;
    // Points the resources at an empty folder, so the story text cannot be found. The folder is a
    // local and lasts until the test body ends.
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(empty.Path()));
    steps.pending = TutorialType::EpisodeFirstHarf;
    steps.next = TutorialType::TutorialBattleDone;
    // The component is created and reset directly rather than through a scene switch. No frame is
    // stepped before the checks, so the step must be reported and the battle begun within
    // ResetData itself.
    Tutorial& scene = test.Create("TutorialScene").AddComponent<Tutorial>();
    scene.ResetData();
    EXPECT_EQ(steps.played, std::vector<TutorialType>{TutorialType::EpisodeFirstHarf});
    EXPECT_EQ(indicators.created, 1) << "the scene goes on to the battle";
    EXPECT_EQ(test.runtime.FindObjectOfType<Avg>(), nullptr);
}

}  // namespace

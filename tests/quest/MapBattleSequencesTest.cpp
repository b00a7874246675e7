#include "quest/map/Map.h"

#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "content/AssetBundleCache.h"
#include "content/MasterQuestGroup.h"
#include "quest/map/CharacterView.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/menus/ReleaseEpisode.h"
#include "net/RewardRecords.h"
#include "quest/routes/EpisodeCharaAnabasis.h"
#include "quest/routes/EpisodeClear.h"
#include "quest/routes/EpisodePackInfo.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/ScenarioGroup.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/view/Avg.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TutorialSteps.h"
#include "state/PlayerCaches.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryReward.h"
#include "ui/CutinInfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// Registered from construction to destruction, so it has to live as long as the map may still ask
// for a menu.
class SequenceMenu final : public QuestMainMenu {
public:
    SequenceMenu() { SetQuestMainMenu(this); }
    ~SequenceMenu() override { SetQuestMainMenu(nullptr); }
    bool IsMenuButtonInteractable() const override { return interactable; }
    void SetMenuButtonInteractable(bool on) override {
        interactable = on;
        // Notes each call, even one that repeats the current value, so {false, true} in a test
        // means exactly one lock followed by one release.
        changes.push_back(on);
    }
    bool interactable = true;
    std::vector<bool> changes;
};

class SequenceCharacterView final : public CharacterView {
public:
    SequenceCharacterView() { SetCharacterView(this); }
    ~SequenceCharacterView() override { SetCharacterView(nullptr); }
    ViewBase* Create(int32_t charaId) override {
        // The id is noted and no view is made, so the map's sequence has to carry on after a null
        // result.
        asked.push_back(charaId);
        return nullptr;
    }
    std::vector<int32_t> asked;
};

class SequenceTutorial final : public TutorialSteps {
public:
    SequenceTutorial() { SetTutorialSteps(this); }
    ~SequenceTutorial() override { SetTutorialSteps(nullptr); }
    bool IsTutorialEnd() const override { return ended; }
    // Ended by default, so a running tutorial holds back the release popup just in the test that
    // clears this flag.
    bool ended = true;
};

/// Episode 1 on sym001 from the sample pack, whose route-0 group 11 (quest 111) carries scenario 1 with
/// all three stories; group 12 on route 1 (quest 121) is a hidden route's first group.
class MapBattleSequencesTest : public quest_testing::QuestMapSceneTest {
protected:
    void SetUp() override {
        QuestMapSceneTest::SetUp();
        // A skip in the base SetUp leaves that function alone, not this one, so it has to be asked
        // for here before the runtime is used.
        if (IsSkipped()) return;
        RegisterScenarioComponents(test.runtime.Registry());
    }

    void Rows() {
        // Replaces the loaded master and save data, so anything a test wants to keep in SaveData
        // has to be added after OpenMap. The rows have to be complete before SaveQuestTree::Build
        // makes the tree from them.
        MasterData::Reset();
        SaveData::Reset();
        quest_rows::Symbol(1);
        quest_rows::Episode(1, 1, 1, 1);
        // The battle flag decides what follows the stories around the walk: with 1 the map
        // switches to the battle scene, with 0 it goes straight on to the story after the battle.
        MasterData::questGroup().push_back(std::make_shared<MasterQuestGroup>(11, 1, 0, "", battle ? 1 : 0, 1, RouteUnlockType::None));
        quest_rows::Quest(111, 11);
        quest_rows::Group(12, 1, 1);
        quest_rows::Quest(121, 12);
        SaveQuestTree::Build();
        PlayerCaches::SetInt(Map::CurrentSymbolKey, 1);
        TemporaryQuestData& session = TemporaryData::QuestData();
        session.QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        // The session points at episode 1 and group 11, so the map opens with that episode's route
        // map and its sequences play the stories of group 11.
        session.episode_id = 1;
        session.quest_group_id = 11;
    }
    /// The map after the battle scene when asked, stepped until the view's first frame has run.
    void OpenMap(bool afterBattle) {
        // The battle, skip and retired flags and the record are read during this call. Changing
        // them afterwards does not reach the open map; a test then has to go through
        // TemporaryData.
        ReachTitle();
        Rows();
        if (skip) PlayerCaches::SetInt("scenario_skip(quest_group_id:11)", 1);
        record.SetRawQuestId(111);
        TemporaryData::SetBattleData(record);
        TemporaryData::QuestData().isRetired = retired;
        // Going through the battle scene is what makes the map play its after-battle sequence when
        // it opens.
        if (afterBattle) SwitchTo(Scene::Battle);
        manager->NextScene(Scene::QuestMap);
        // The map instance alone is not enough: the mini character is the sign that the view has
        // run its first frame. A failed assert returns from this helper alone and leaves map
        // unset, so tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil(
            [&] {
                const Map* opened = Map::Instance(test.runtime);
                return opened && opened->MiniCharacter();
            },
            LoadFrames));
        map = Map::Instance(test.runtime);
    }
    // Loads the group once and keeps it in the fixture, which owns what the returned pointer
    // refers to. The result can be null: EXPECT is used because ASSERT cannot stand in a function
    // that returns a value, so callers check it.
    const ScenarioGroup* Scenario() {
        if (!scenario) scenario = EpisodePackInfo(1).GetScenarioGroupFromQuestGroup(11);
        EXPECT_NE(scenario, nullptr) << "the sample pack gives group 11 a scenario";
        return scenario.get();
    }
    // Tells the stories apart by their script text. The first match wins, so the names hold as
    // long as the three texts differ.
    std::string StoryName(const Avg& view) {
        const std::optional<std::string> text = view.ScenarioScriptText();
        const ScenarioGroup* group = Scenario();
        if (group && text == group->BeforeAnabasis()) return "before";
        if (group && text == group->AfterAnabasis()) return "after walk";
        if (group && text == group->AfterBattle()) return "after battle";
        return "unknown";
    }
    // A map that is gone and a map without the blocker object both count as free.
    bool Blocked() const {
        const engine::Object* blocker = map ? map->GetObject().FindDescendant("ButtonNullfication") : nullptr;
        return blocker && blocker->ActiveSelf();
    }
    /// Steps until the map is free again (or the scene changes), ending each story scene and walk as
    /// it comes up, taking each information popup's OK, noting what it saw and checking the blocker.
    void Drive(int maxFrames = 3000) {
        // Kept as a reference so the loop notices when a scene change destroys the map.
        const engine::Ref<Map> held = map;
        EXPECT_TRUE(held);
        engine::Ref<Avg> story;
        engine::Ref<EpisodeCharaAnabasis> walk;
        // Frame 0 runs even when nothing blocks yet. The default of 3000 frames is 100 s at the 30
        // frames per second by which the waits are counted further down.
        for (int frame = 0; frame < maxFrames && held && (Blocked() || frame == 0); ++frame) {
            // Comparing with the last story keeps one view from being noted twice. Destroying the
            // view ends the story, and the map's sequence moves on.
            if (Avg* view = test.runtime.FindObjectOfType<Avg>(); view && view != story.Get()) {
                story = view;
                seen.push_back(StoryName(*view));
                // Has to be read before the view is destroyed, as it asks the live view whether
                // its appearing animation is running.
                animated.push_back(view->IsRunningAppearEnumeartor());
                test.runtime.Destroy(view->GetObject());
            }
            // The walk is noted once and left to run to its own end.
            if (auto* walking = test.runtime.FindObjectOfType<EpisodeCharaAnabasis>(); walking && walking != walk.Get()) {
                walk = walking;
                seen.push_back("walk");
            }
            // A popup on its way out is passed over, so it is not noted again and its OK is not
            // pressed a second time.
            if (CommonPopup* popup = test.runtime.FindObjectOfType<CommonPopup>(); popup && !popup->IsRunningDisappearEnumeartor()) {
                popups.push_back(popup->MiddleNode());
                // Read before OK is pressed, so it tells the state of the menu button while the
                // popup was up.
                menuWhilePopup.push_back(menu.interactable);
                popup->OnOkButton();
            }
            if (EpisodeClear* clear = test.runtime.FindObjectOfType<EpisodeClear>()) {
                seen.push_back("episode clear");
                test.runtime.Destroy(clear->GetObject());
            }
            // The loop condition has already seen the blocker. Asking again here catches a map
            // that was freed directly by the destroying or the OK above.
            EXPECT_TRUE(Blocked() || frame == 0 || !held) << "the map takes taps in frame " << frame;
            test.Step();
            // Counted in finished steps: something seen after the first step gives 1. The first
            // such frame is kept and later ones are ignored.
            if (held && held->FadeInFinished() && !fadeFrame) fadeFrame = frame + 1;
            if (!characters.asked.empty() && !characterFrame) characterFrame = frame + 1;
        }
        // A map destroyed by a scene change passes; one that is still blocked after maxFrames
        // fails.
        ASSERT_FALSE(held && Blocked()) << "the map is still blocked";
    }

    SequenceMenu menu;
    SequenceCharacterView characters;
    SequenceTutorial tutorial;
    TemporaryBattleData record;
    bool battle = true;
    bool skip = false;
    bool retired = false;
    // Turns empty when the map is destroyed, which Blocked and Drive rely on after a change of
    // scene.
    engine::Ref<Map> map;
    std::shared_ptr<const ScenarioGroup> scenario;
    std::vector<std::string> seen;
    // One entry for each story in seen and none for walks, so with one walk it is one shorter than
    // seen.
    std::vector<bool> animated;
    std::vector<CommonPopupMiddleNode> popups;
    // Filled together with popups, so equal indexes belong to the same popup.
    std::vector<bool> menuWhilePopup;
    std::optional<int> fadeFrame;
    std::optional<int> characterFrame;
};

TEST_F(MapBattleSequencesTest, ATalkOnlyGroupWalksBetweenItsStoriesAndGoesOnOnTheRebuiltRoute) {
    battle = false;
    ASSERT_NO_FATAL_FAILURE(OpenMap(false));
    test.Step(60);
    ASSERT_TRUE(map->FadeInFinished());
    const EpisodeQuest* before = EpisodeQuest::Instance();
    ASSERT_NE(before, nullptr) << "the session's route map is open";
    map->StartBeforeBattleSequence();
    EXPECT_TRUE(Blocked());
    ASSERT_NO_FATAL_FAILURE(Drive());
    EXPECT_EQ(manager->ActiveScene(), Scene::QuestMap);
    // Without a battle the story meant for after it follows directly. Three of the four entries
    // are stories, which gives the three values in animated.
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "walk", "after walk", "after battle"}));
    ASSERT_EQ(animated.size(), seen.size() - 1);
    for (const bool with : animated) EXPECT_TRUE(with) << "every scene of the same scene appears with its animation";
    const EpisodeQuest* rebuilt = EpisodeQuest::Instance();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->FullOpen);
    EXPECT_EQ(menu.changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(map->IsChangeEpisodeBGM);
}

TEST_F(MapBattleSequencesTest, ABattleGroupSwitchesToTheBattleAfterItsStoriesWithTheContinuesReset) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(false));
    test.Step(60);
    // Set in the session and not in record, because OpenMap has already handed the record over.
    TemporaryData::BattleData().UseContinueCount = 2;
    map->StartBeforeBattleSequence();
    ASSERT_NO_FATAL_FAILURE(Drive());
    // The after-battle story is missing here because it plays when the map opens again after the
    // battle.
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "walk", "after walk"}));
    EXPECT_EQ(TemporaryData::BattleData().UseContinueCount, 0);
    EXPECT_TRUE(StepUntil([&] { return manager->ActiveScene() == Scene::Battle; }, LoadFrames));
}

TEST_F(MapBattleSequencesTest, AfterABattleTheStoryCoversTheMapFromItsFirstFrameAndTheRestWaitsForTheFadeIn) {
    // Character 7 marks the steps that come after the story: the moment the map asks the character
    // view for it is what characterFrame records.
    record.AfterProcess().m_Params.ExtendCharaId = 7;
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    ASSERT_TRUE(Scenario() && Scenario()->AfterBattle()) << "the sample pack has a story after the battle";
    const Avg* story = test.runtime.FindObjectOfType<Avg>();
    ASSERT_NE(story, nullptr) << "the scene is there in the map's first frame";
    EXPECT_FALSE(story->IsRunningAppearEnumeartor()) << "it appeared without its animation";
    EXPECT_EQ(story->GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_FALSE(story->BgmChange());
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(map->IsChangeEpisodeBGM);
    ASSERT_NO_FATAL_FAILURE(Drive());
    EXPECT_EQ(seen, std::vector<std::string>{"after battle"});
    EXPECT_EQ(animated, (std::vector<bool>{false}));
    EXPECT_EQ(characters.asked, (std::vector<int32_t>{7}));
    ASSERT_TRUE(fadeFrame && characterFrame);
    EXPECT_GT(*fadeFrame, 0) << "the fade-in was still running while the scene played";
    // Equal frames are allowed, as both are noted after the same step when the character is asked
    // for as soon as the fade-in ends.
    EXPECT_GE(*characterFrame, *fadeFrame) << "the steps after the scene wait for the fade-in";
    EXPECT_EQ(TemporaryData::BattleData().AfterProcess().ExtendCharaId(), 0) << "the record is cleared";
    EXPECT_EQ(menu.changes, (std::vector<bool>{false, true}));
}

class MapBattleSequencesClear : public MapBattleSequencesTest, public testing::WithParamInterface<bool> {};

TEST_P(MapBattleSequencesClear, HandsTheRouteMapItsEndOrElseItsBackButton) {
    const bool cleared = GetParam();
    // A single default reward is enough: the list being non-empty is what marks the episode as
    // cleared.
    if (cleared) record.AfterProcess().m_Params.EpisodeRewards = {std::make_shared<TemporaryReward>(net::wire::Reward{})};
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    EpisodeQuest* route = EpisodeQuest::Instance();
    ASSERT_NE(route, nullptr);
    // Switched off beforehand, so that a button found active at the end must have been turned on
    // by the sequence.
    route->EnableBackButton(false);
    ASSERT_NO_FATAL_FAILURE(Drive());
    // A popup that cannot be made counts as shown.
    EXPECT_EQ(route->End, cleared) << "the clear presentation is over";
    ASSERT_NE(route->BackButton.Get(), nullptr);
    // Cleared gives End true with the button still off; not cleared gives End false with the
    // button back on.
    EXPECT_EQ(route->BackButton->ActiveSelf(), !cleared);
    EXPECT_TRUE(TemporaryData::BattleData().AfterProcess().EpisodeRewards().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, MapBattleSequencesClear, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Cleared" : "NotCleared"; });

struct SkipCase {
    const char* name;
    bool skip;
    bool retired;
};

class MapBattleSequencesSkip : public MapBattleSequencesTest, public testing::WithParamInterface<SkipCase> {};

// The skip flag and a retired battle each keep the after-battle story away, but the popup that
// LatestMainScenarioHasCleared asks for still has to come.
TEST_P(MapBattleSequencesSkip, PlaysNoSkippedSceneButStillShowsWhatTheQuestOpened) {
    skip = GetParam().skip;
    battle = false;
    retired = GetParam().retired;
    record.AfterProcess().m_Params.LatestMainScenarioHasCleared = true;
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    ASSERT_NO_FATAL_FAILURE(Drive());
    EXPECT_EQ(seen, std::vector<std::string>{}) << "no scene after the battle";
    EXPECT_EQ(popups, (std::vector<CommonPopupMiddleNode>{CommonPopupMiddleNode::QuestCounterStop}));
    // The sequence uses the flag up, so a retired battle does not suppress the story of a later
    // one.
    EXPECT_FALSE(TemporaryData::QuestData().isRetired);
    if (!skip) return;
    // The skip flag also keeps the stories around the walk away, not the walk.
    seen.clear();
    map->StartBeforeBattleSequence();
    ASSERT_NO_FATAL_FAILURE(Drive());
    EXPECT_EQ(seen, std::vector<std::string>{"walk"});
}

INSTANTIATE_TEST_SUITE_P(Table, MapBattleSequencesSkip,
                         testing::Values(SkipCase{"SkipFlag", true, false}, SkipCase{"Retired", false, true}),
                         [](const testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST_F(MapBattleSequencesTest, TheCounterAndAlchemyPopupsComeInTurnWithTheMenuButtonBackOnlyAtTheEnd) {
    record.AfterProcess().m_Params.LatestMainScenarioHasCleared = true;
    record.AfterProcess().m_Params.AlchemyUnlockQuestHasCleared = true;
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    ASSERT_NO_FATAL_FAILURE(Drive());
    EXPECT_EQ(popups, (std::vector<CommonPopupMiddleNode>{CommonPopupMiddleNode::QuestCounterStop, CommonPopupMiddleNode::AlchemyUnlock}));
    // Both entries are false: the button does not come back in the gap between the two popups.
    EXPECT_EQ(menuWhilePopup, (std::vector<bool>{false, false}));
    EXPECT_TRUE(menu.interactable);
}

TEST_F(MapBattleSequencesTest, TheHiddenRouteBannerComesAfterTheDifficultyOneThenTheFiveAndTwoSecondWaits) {
    record.AfterProcess().m_Params.UnlockedDifficulty = Difficulty::Hard;
    // Group 12 is the first group of route 1. The session holds on to it until the hidden route is
    // let go, which the loop below uses as its signal.
    record.AfterProcess().m_Params.FirstQuestGroupIdInUnlockedRoute = 12;
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    ASSERT_NE(TemporaryData::QuestData().ReleaseRouteFirstSaveQuestGroup, nullptr);
    CutinInfoManager* cutins = CutinInfoManager::Instance();
    ASSERT_NE(cutins, nullptr);
    std::vector<CutinInfoNode> shown;
    std::optional<int> hiddenAt, releasedAt, openedAt, goneAt, freeAt;
    // Has its own loop in place of Drive because the current banner must be looked at in each
    // frame. It therefore has to end the after-battle story itself.
    for (int frame = 0; frame < 3000 && !freeAt; ++frame) {
        if (Avg* view = test.runtime.FindObjectOfType<Avg>()) test.runtime.Destroy(view->GetObject());
        const CutinInfoNode now = cutins->CurrentCutinInfo();
        // Empty frames and repeats of the last banner are left out, so shown holds the banners in
        // order, one entry per showing.
        if (now != CutinInfoNode::None && (shown.empty() || shown.back() != now)) shown.push_back(now);
        if (now == CutinInfoNode::HiddenRouteOpen && !hiddenAt) hiddenAt = frame;
        // Waits for hiddenAt first, otherwise the empty frames before the hidden route's banner
        // would already count as its end.
        if (hiddenAt && now == CutinInfoNode::None && !goneAt) goneAt = frame;
        if (!TemporaryData::QuestData().ReleaseRouteFirstSaveQuestGroup && !releasedAt) releasedAt = frame;
        const EpisodeQuest* route = EpisodeQuest::Instance();
        // With no route map there is nothing left to open, so that counts as opened.
        if (releasedAt && (!route || route->IsOpenEnd()) && !openedAt) openedAt = frame;
        if (!Blocked()) freeAt = frame;
        test.Step();
    }
    EXPECT_EQ(shown, (std::vector<CutinInfoNode>{CutinInfoNode::DifficultyOpenHard, CutinInfoNode::HiddenRouteOpen}));
    ASSERT_TRUE(hiddenAt && releasedAt && openedAt && goneAt && freeAt);
    // 5 s are 150 frames. With the banner first seen in frame 100, the group has to be let go
    // between frames 248 and 252.
    EXPECT_NEAR(*releasedAt - *hiddenAt, 5 * 30, 2) << "the route's first group is let go 5 s after its banner";
    // The 2 s run from whichever ends last. With the banner gone in frame 300 and the route open
    // in frame 280, the map must be free between frames 358 and 362.
    const int settled = std::max(*goneAt, *openedAt);
    EXPECT_NEAR(*freeAt - settled, 2 * 30, 2) << "2 s after the route has opened and the last banner has gone";
}

TEST_F(MapBattleSequencesTest, AHiddenRouteBannerTheQueueDropsDoesNotHoldTheMap) {
    record.AfterProcess().m_Params.FirstQuestGroupIdInUnlockedRoute = 12;
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    // Takes the banner's assets away once the map is open, so the queue has nothing to show for
    // the hidden route.
    AssetBundleCache::UnloadAssetBundle("Download/UiScene/Pack_Common");
    AssetBundleCache::ClearAssetCache();
    // 900 frames are 30 s. A sequence waiting for a banner that never comes would still be blocked
    // by then and fail in Drive.
    ASSERT_NO_FATAL_FAILURE(Drive(30 * 30));
    EXPECT_EQ(TemporaryData::QuestData().ReleaseRouteFirstSaveQuestGroup, nullptr);
}

TEST_F(MapBattleSequencesTest, TheReleasedPopupShowsOnceAfterTheTutorialAndTheUnblockWithUnknownIdsLeftOut) {
    tutorial.ended = false;
    record.AfterProcess().m_Params.LatestMainScenarioHasCleared = true;
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    // Added after OpenMap, because the rows step resets SaveData. The tree holds episode 1 alone,
    // so 99 is the unknown id.
    SaveData::ReleaseEpiosdeInfo().Add(99);
    SaveData::ReleaseEpiosdeInfo().Add(1);
    ASSERT_NO_FATAL_FAILURE(Drive());
    test.Step(5);
    EXPECT_EQ(test.runtime.FindObjectOfType<ReleaseEpisode>(), nullptr) << "not while the tutorial runs";
    // The ids have to survive the tutorial, since the popup shown afterwards is made from them.
    EXPECT_TRUE(SaveData::ReleaseEpiosdeInfo().Exists());

    // The map's next start after the tutorial: the notices alone.
    tutorial.ended = true;
    map->StartNoticeSequence();
    // Looked up without a step in between: when nothing stands in its way, the popup is made
    // during the StartNoticeSequence call.
    ReleaseEpisode* popup = test.runtime.FindObjectOfType<ReleaseEpisode>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(SaveData::ReleaseEpiosdeInfo().Exists()) << "the ids are cleared before it shows";
    ASSERT_NE(popup->NodeGroup().ScrollContent.Get(), nullptr);
    EXPECT_EQ(popup->NodeGroup().ScrollContent->ChildCount(), 1u) << "episode 99 is not in the tree";
    popup->OnOkButtonClick();
    ASSERT_TRUE(StepUntil([&] { return !test.runtime.FindObjectOfType<ReleaseEpisode>(); }, 120));
    // The ids were cleared by the first showing, so this second start finds nothing to show.
    map->StartNoticeSequence();
    test.Step(5);
    EXPECT_EQ(test.runtime.FindObjectOfType<ReleaseEpisode>(), nullptr) << "shown once";
}

TEST_F(MapBattleSequencesTest, TheNoticesWaitForTheBlockerAndThePopupRoot) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(false));
    test.Step(60);
    SaveData::ReleaseEpiosdeInfo().Add(1);
    engine::Object* blocker = map->GetObject().FindDescendant("ButtonNullfication");
    ASSERT_NE(blocker, nullptr);
    blocker->SetActive(true);
    map->StartNoticeSequence();
    test.Step(10);
    EXPECT_EQ(test.runtime.FindObjectOfType<ReleaseEpisode>(), nullptr);
    // No frame is stepped between freeing the blocker and opening the other popup, so the waiting
    // routine never gets a free frame in between.
    blocker->SetActive(false);
    CommonPopup* popup = CommonPopup::Open(CommonPopupMiddleNode::QuestCounterStop, [](CommonPopup& shown) { shown.Disappear(); });
    ASSERT_NE(popup, nullptr);
    test.Step(10);
    EXPECT_EQ(test.runtime.FindObjectOfType<ReleaseEpisode>(), nullptr) << "not over another popup";
    EXPECT_TRUE(SaveData::ReleaseEpiosdeInfo().Exists());
    // StartNoticeSequence is not called again: the routine started above is still waiting and must
    // show the popup once this one has gone.
    popup->OnOkButton();
    EXPECT_TRUE(StepUntil([&] { return test.runtime.FindObjectOfType<ReleaseEpisode>() != nullptr; }, 120));
}

/// Ended event characters are due until the notice is made; the notice is a common message.
class NoticeSequenceRemoval final : public ProvisionalCharacters {
public:
    NoticeSequenceRemoval() { SetProvisionalCharacters(this); }
    ~NoticeSequenceRemoval() override { SetProvisionalCharacters(nullptr); }
    bool IsDeleteCharacter() const override { return due; }
    PopupBase* Create() override {
        // Cleared as the notice is made, so the next question about due characters is answered
        // with no and no second notice follows.
        due = false;
        notice = CommonPopup::Open(CommonPopupSmallNode::CharacterProvisionalRemoveConfirm, [](CommonPopup&) {});
        return notice.Get();
    }
    bool due = true;
    // Turns empty when the popup is destroyed, which the test below waits for.
    engine::Ref<CommonPopup> notice;
};

TEST_F(MapBattleSequencesTest, TheNoticesWaitForTheRemovalNoticeUntilItHasGone) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(false));
    test.Step(60);
    // Nothing may be running at this point, so that a running routine further down can be put down
    // to the notice sequence.
    ASSERT_FALSE(map->IsRunningAnyEnumerators());
    // Registered after the map has settled, so the notice comes from the StartNoticeSequence call
    // below and not from the map's own opening.
    NoticeSequenceRemoval removal;
    map->StartNoticeSequence();
    test.Step(10);
    ASSERT_TRUE(removal.notice);
    EXPECT_TRUE(map->IsRunningAnyEnumerators()) << "the routine waits for the notice";
    removal.notice->Disappear();
    ASSERT_TRUE(StepUntil([&] { return !removal.notice; }, 120));
    // Leaves the routine a moment to see that the notice is gone and to finish.
    test.Step(2);
    EXPECT_FALSE(map->IsRunningAnyEnumerators());
}

}  // namespace

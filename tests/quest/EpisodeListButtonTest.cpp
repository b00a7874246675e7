/*
 * Checks what a quest episode's list button displays and when it is greyed, by driving a real
 * button made from sample bundles. A test first writes rows into the global master data tables,
 * then calls SaveQuestTree::Build, and then creates the button from the episode's tree node. Later
 * changes to the clock, the possessions or the tree reach a live button through test.Step, while
 * the next marker and the clear label wait for SetEpisode. Expectations are read from the button's
 * NodeGroup through small helpers that turn missing nodes into plain values. The clock and the
 * possessions are fakes owned by the fixture, so time and character levels are exact in the cases.
 */
#include "quest/menus/EpisodeListButton.h"

#include "MotionFixture.h"
#include "QuestTreeRows.h"
#include "content/MasterChara.h"
#include "content/MasterItem.h"
#include "content/MasterQuestConditionGroup.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "quest/QuestComponents.h"
#include "shell/Badge.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveItem.h"
#include "support/BundleFixtures.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int32_t EpisodeButtonChara = 10003;
constexpr int32_t EpisodeButtonPeriod = 7;
constexpr int32_t EpisodeButtonItem = 4;

// A missing text reads as "<missing>", so a broken reference in the template shows up as a failed
// comparison instead of a null dereference.
std::string EpisodeButtonTextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string("<missing>");
}

// Replaces a row that has the same id, which lets a test override the period that SetUp made. Both
// start columns get startAt and both end columns get endAt, so a case has just one start and one
// end to reason about.
void EpisodeButtonPeriodRow(int32_t id, const std::string& title, QuestEventType type, const std::string& startAt,
                            const std::string& endAt) {
    MasterData::questEventPeriod().insert_or_assign(
        id, std::make_shared<MasterQuestEventPeriod>(id, title, type, 0, startAt, startAt, endAt, endAt, 0));
}

// A null node counts as not shown. Callers pass Ref::Get() for plain nodes to reach this overload;
// component references go to the template below.
bool EpisodeButtonShown(const engine::Object* node) { return node && node->ActiveSelf(); }

// Asks the object that holds the component, since it is the object that is switched on and off. An
// empty reference counts as not shown.
template <typename T>
bool EpisodeButtonShown(const engine::Ref<T>& component) {
    return component && component->GetObject().ActiveSelf();
}

// Master data, save data and the quest progress hooks are global, so they are set up afresh before
// a test and cleared after it. Otherwise rows of one test would leak into the tree of the next.
struct EpisodeListButtonTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        // A skip leaves SetUp here, but gtest still runs TearDown, which therefore has to work
        // even when the hooks below were not set.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        MasterData::Reset();
        SaveData::Reset();
        // The hooks keep the addresses of fixture members, so the fixture must outlive their use;
        // TearDown takes them out again.
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        // The resident bundles have to be copied before LoadResidents is called. A failed ASSERT
        // in SetUp also keeps the test body from running.
        for (const std::string_view resident : AssetBundleCache::ResidentPaths) ASSERT_TRUE(CopySample(std::string(resident)));
        for (const char* bundle : {EpisodeListButton::BundlePath, Badge::BundlePath}) ASSERT_TRUE(CopySample(bundle)) << bundle;
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        // Both times lie inside the period added next, 1 December to 1 January, so an event
        // episode starts out open unless a test moves the clock.
        clock.now = clock.questMapStartAt = At("2026-12-20 00:00:00");
        EpisodeButtonPeriodRow(EpisodeButtonPeriod, "星祭", QuestEventType::ScenarioEvent, "2026-12-01 00:00:00",
                               "2027-01-01 00:00:00");
        MasterChara::Columns chara;
        chara.id = EpisodeButtonChara;
        chara.name = "セイラ";
        MasterData::charaList().insert_or_assign(EpisodeButtonChara, std::make_shared<MasterChara>(chara));
        MasterData::itemList().emplace(EpisodeButtonItem,
                                       std::make_shared<MasterItem>(EpisodeButtonItem, "星の鍵", ItemType{}, ""));
    }
    void TearDown() override {
        // The clock and possessions members die with the fixture, so the global pointers to them
        // are dropped first.
        SetQuestProgressClock(nullptr);
        SetQuestProgressPossessions(nullptr);
        SaveData::Reset();
        MasterData::Reset();
        MotionFixture::TearDown();
    }

    static DateTime At(const char* text) { return ParseDateTimeLeniently(net::wire::Text(text)); }

    /// A group of the episode (route 0 ends it) with count quests in a line of unlocks.
    static void EpisodeButtonGroup(int32_t groupId, int32_t episodeId, int count, int32_t unlockItem = 0) {
        // Quest ids are the group id times 1000 plus an index: group 11 with two quests gets 11000
        // and 11001. Ids of neighbouring groups stay apart as long as a group has at most 1000
        // quests.
        quest_rows::Group(groupId, episodeId, 0);
        for (int i = 0; i < count; ++i) {
            // A non-zero unlockItem makes event quests that need that item; zero makes plain
            // quests.
            if (unlockItem) quest_rows::EventQuest(groupId * 1000 + i, groupId, unlockItem);
            else quest_rows::Quest(groupId * 1000 + i, groupId);
        }
    }
    /// An event episode of the period; limit 0 has no clear limit.
    static void EventEpisode(int32_t id, int32_t limit = 0, int32_t unlockEpisode = 0, int32_t period = EpisodeButtonPeriod) {
        MasterData::questEpisode().push_back(std::make_shared<MasterQuestEventEpisode>(
            id, period, 1, 1, 0, "", 0, 0, unlockEpisode, limit, 0));
    }

    // The id must already be in the built tree, because the node is dereferenced without a check.
    // The null check is an EXPECT because gtest's ASSERT macros need a void function, so callers
    // add their own ASSERT before they use the button.
    EpisodeListButton* Make(int32_t id, EpisodeCatalogForm form = EpisodeCatalogForm::ChallengeableList) {
        EpisodeListButton* button = EpisodeListButton::Create(*quest_rows::EpisodeNode(id)->master, form, nullptr);
        EXPECT_NE(button, nullptr);
        return button;
    }
    /// The names of the active direct children of the reason node.
    static std::vector<std::string> Reasons(const EpisodeListButton& button) {
        // The list is empty when the root is missing or inactive, even if children below it are
        // active. Comparing the whole list also proves that no second reason is shown beside the
        // expected one.
        std::vector<std::string> names;
        const engine::Object* root = button.NodeGroup().ChallengeCondition.Root.Get();
        if (root && root->ActiveSelf())
            for (const engine::Object* child : root->Children())
                if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    static bool Greyed(const EpisodeListButton& button) {
        const engine::Object* root = button.NodeGroup().ButtonRoot.Get();
        return root && SceneObjectExtentions::IsInactiveVisible(*root, true);
    }
    // Three outcomes are kept apart: an empty string for a hidden or missing position, the text of
    // the first badge found, and "<no badge>" for a position that is active but holds no badge.
    static std::string BadgeText(const EpisodeListButton& button) {
        const engine::Object* position = button.NodeGroup().BadgePosition.Get();
        if (!position || !position->ActiveSelf()) return "";
        for (const engine::Object* child : position->Children())
            if (const auto* badge = child->GetComponent<Badge>()) return EpisodeButtonTextOf(badge->NodeGroup().Text);
        return "<no badge>";
    }

    quest_rows::FakeClock clock;
    quest_rows::FakePossessions possessions;
};

TEST_F(EpisodeListButtonTest, TheLabelJoinsSectionCharacterPeriodChapterAndEpisodeNumber) {
    // Episode numbers count within a chapter and don't follow the id: episodes 3, 4 and 5 share
    // chapter 2 of part 1, so id 5 is expected as EP3.
    for (const int32_t id : {1, 2}) quest_rows::Episode(id, 1, 1);
    for (const int32_t id : {3, 4, 5}) quest_rows::Episode(id, 1, 2);
    // The only episode of part 2. Its expected label, 第2部EP1, carries no chapter, unlike those of
    // part 1, which has two chapters.
    quest_rows::Episode(10, 2, 1);
    quest_rows::CharaEpisode(100001, EpisodeButtonChara, 1);
    quest_rows::CharaEpisode(100002, EpisodeButtonChara, 2);
    EventEpisode(200001);
    SaveQuestTree::Build();
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {5, "第1部2章EP3"},       {1, "第1部1章EP1"},       {10, "第2部EP1"},
        {100002, "セイラ2章EP1"}, {100001, "セイラ1章EP1"}, {200001, "星祭EP1"}};
    for (const auto& [id, label] : cases) {
        EpisodeListButton* button = Make(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(EpisodeButtonTextOf(button->NodeGroup().HeaderText), label) << id;
        EXPECT_EQ(button->MasterQuestEpisode()->id(), id);
    }
}

TEST_F(EpisodeListButtonTest, TheBasePictureFollowsTheTypeAndAnEvilGodPeriodNamesItsOwnByEpisode) {
    const auto picture = [](const std::string& name) {
        return engine::BundleFile{"Base/" + name + ".png", {}, {}, Picture()};
    };
    const auto prefab = engine::ReadFileBytes(testing_support::SourceDir() / "data/sample/Download/UiParts/Pack_EpisodeListButton" /
                                              EpisodeListButton::TemplatePath);
    const auto material = engine::ReadFileBytes(testing_support::SourceDir() /
                                                "data/sample/Download/UiParts/Pack_EpisodeListButton/Materials/EpisodeButton.mat");
    ASSERT_TRUE(prefab && material);
    // Keeps the sample's template and material but supplies four pictures of its own, so the test
    // controls exactly which names exist under Base.
    WriteBundle(EpisodeListButton::BundlePath, {{EpisodeListButton::TemplatePath, "template", "", *prefab}, picture("default_Main"),
                                                picture("default_Chara"), picture("default_Event"), picture("default_event_200002"),
                                                {"Materials/EpisodeButton.mat", {}, {}, *material}});
    // Period 8 differs from period 7 by its event type. Episode 200002 belongs to it and expects a
    // picture named after its own id, while 200001 in period 7 expects the shared event picture.
    EpisodeButtonPeriodRow(8, "", QuestEventType::EvilGodEvent, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    quest_rows::Episode(1, 1, 1);
    quest_rows::CharaEpisode(100001, EpisodeButtonChara, 1);
    EventEpisode(200001);
    EventEpisode(200002, 0, 0, 8);
    SaveQuestTree::Build();
    const std::string base = std::string(EpisodeListButton::BundlePath) + "/Base/";
    for (const auto& [id, name] : std::vector<std::pair<int32_t, std::string>>{
             {1, "default_Main"}, {100001, "default_Chara"}, {200001, "default_Event"}, {200002, "default_event_200002"}}) {
        EpisodeListButton* button = Make(id);
        ASSERT_NE(button, nullptr);
        const auto expected = AssetBundleCache::GetSprite(base + name + ".png");
        // Without this check a missing picture and an unset sprite could compare as equal nulls
        // and pass.
        ASSERT_NE(expected, nullptr) << name;
        EXPECT_EQ(button->NodeGroup().Base->GetSprite(), expected) << id;
        EXPECT_EQ(EpisodeButtonShown(button->NodeGroup().FaceImage), id == 100001) << id;
    }
}

TEST_F(EpisodeListButtonTest, AnUnclearedPlayableMainEpisodeShowsTheNextMarkerAndOnceClearedTheClearLabel) {
    quest_rows::Episode(1, 1, 1);
    EpisodeButtonGroup(11, 1, 2);
    quest_rows::CharaEpisode(100001, EpisodeButtonChara, 1);
    EpisodeButtonGroup(12, 100001, 1);
    SaveQuestTree::Build();
    EpisodeListButton* main = Make(1);
    EpisodeListButton* chara = Make(100001);
    ASSERT_TRUE(main && chara);
    EXPECT_TRUE(EpisodeButtonShown(main->NodeGroup().NextIcon.Get()));
    EXPECT_FALSE(EpisodeButtonShown(main->NodeGroup().ClearLabel.Get()));
    // The character episode is just as uncleared as the main one, yet it gets no marker.
    EXPECT_FALSE(EpisodeButtonShown(chara->NodeGroup().NextIcon.Get()));

    quest_rows::ClearGroup(11);
    test.Step();
    EXPECT_TRUE(EpisodeButtonShown(main->NodeGroup().NextIcon.Get())) << "only SetEpisode changes the marker";
    main->SetEpisode(*quest_rows::EpisodeNode(1)->master);
    EXPECT_FALSE(EpisodeButtonShown(main->NodeGroup().NextIcon.Get()));
    EXPECT_TRUE(EpisodeButtonShown(main->NodeGroup().ClearLabel.Get()));
}

TEST_F(EpisodeListButtonTest, TheBadgeCountsTheQuestsLeftUpTo99AndIsHiddenAtNone) {
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{
             {120, "99+"}, {100, "99+"}, {99, "99"}, {5, "5"}, {0, ""}}) {
        // Each pass adds episode 1 and group 11 again under the same ids, so the rows of the
        // previous pass must go before the tree is rebuilt.
        MasterData::quest().clear();
        MasterData::questGroup().clear();
        MasterData::questEpisode().clear();
        quest_rows::Episode(1, 1, 1);
        // Zero quests left is reached with one quest that is then cleared, not with an empty
        // group. The cases also pin the cap: 99 is written out and 100 becomes "99+".
        EpisodeButtonGroup(11, 1, count ? count : 1);
        SaveQuestTree::Build();
        if (!count) quest_rows::ClearGroup(11);
        EpisodeListButton* button = Make(1);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(BadgeText(*button), text) << count;
        // Fills the button with the row it already has; the badge must be reused or replaced, not
        // added a second time.
        button->SetEpisode(*button->MasterQuestEpisode());
        EXPECT_EQ(BadgeText(*button), text) << "a second fill keeps one badge";
        EXPECT_LE(button->NodeGroup().BadgePosition->ChildCount(), 1u);
    }
}

// One state of the episode and what the button should show for it. An empty reasons list means the
// episode is playable and the button must not be greyed.
struct EpisodeButtonReasonCase {
    const char* what;
    const char* now;
    int cleared;
    bool holdsItem;
    std::vector<std::string> reasons;
    std::string itemLine;
};

TEST_F(EpisodeListButtonTest, TheFirstReasonThatAppliesIsShown) {
    // The rows fix the priority. In the first, the period is over, the limit of 3 is used up and
    // the item is missing, yet only the time reason is expected. The second drops the time reason
    // and the limit wins over the item. The third leaves just the item.
    const std::vector<EpisodeButtonReasonCase> cases = {
        {"outside the period", "2027-01-02 00:00:00", 3, false, {"Ref_time_over_text"}, ""},
        {"over the limit", "2026-12-20 00:00:00", 3, false, {"Ref_challenge_count_zero_text"}, ""},
        {"no item", "2026-12-20 00:00:00", 0, false, {"Ref_unlockitem"}, "星の鍵を所持していません"},
        {"playable", "2026-12-20 00:00:00", 0, true, {}, ""},
    };
    EventEpisode(200001, 3);
    EpisodeButtonGroup(21, 200001, 1, EpisodeButtonItem);
    SaveQuestTree::Build();
    for (const EpisodeButtonReasonCase& c : cases) {
        clock.now = At(c.now);
        // The count is set straight on the tree node, which stays the same for all the cases. With
        // a limit of 3, a count of 3 leaves 0 and a count of 0 leaves 3.
        quest_rows::EpisodeNode(200001)->cleared_cnt = c.cleared;
        SaveData::ItemList().clear();
        if (c.holdsItem) {
            auto item = std::make_shared<SaveItem>();
            item->ItemId = EpisodeButtonItem;
            item->Number = 1;
            SaveData::ItemList().push_back(item);
        }
        EpisodeListButton* button = Make(200001);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Reasons(*button), c.reasons) << c.what;
        EXPECT_EQ(Greyed(*button), !c.reasons.empty()) << c.what;
        EXPECT_EQ(EpisodeButtonShown(button->NodeGroup().ChallengeCondition.Root.Get()), !c.reasons.empty()) << c.what;
        // The item line is filled whether or not its reason is the one shown, so the text is the
        // same even in the playable case.
        EXPECT_EQ(EpisodeButtonTextOf(button->NodeGroup().ChallengeCondition.UnlockItem), "星の鍵を所持していません") << c.what;
        EXPECT_TRUE(EpisodeButtonShown(button->NodeGroup().UnlockItemIcon));
        // The icon's name carries the item id padded to five digits: item 4 gives i00004.
        const auto icon = AssetBundleCache::GetSprite("Download/UiScene/Pack_Common/Icon/UnlockItem/icon_i00004.png");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(button->NodeGroup().UnlockItemIcon->GetSprite(), icon);
        EXPECT_TRUE(EpisodeButtonShown(button->NodeGroup().ChallengeCountLeft.Root.Get()));
        EXPECT_EQ(EpisodeButtonTextOf(button->NodeGroup().ChallengeCountLeft.Count), std::to_string(3 - c.cleared));
    }
}

TEST_F(EpisodeListButtonTest, TheReleaseLinesFillTheLevelAndTheEpisodeToClear) {
    for (const int32_t id : {1, 2}) quest_rows::Episode(id, 1, 1);
    for (const int32_t id : {3, 4, 5}) quest_rows::Episode(id, 1, 2);
    for (const int32_t id : {1, 2, 3, 4, 5}) EpisodeButtonGroup(10 + id, id, 1);
    // The last two arguments are the episode to clear, 5, and the character level to reach, 40.
    // Both conditions are open at first, so both lines appear under the one release reason.
    quest_rows::CharaEpisode(100001, EpisodeButtonChara, 1, 5, 40);
    EpisodeButtonGroup(31, 100001, 1);
    SaveQuestTree::Build();
    // One level short of the 40 needed, to test the boundary from below; 40 itself is enough
    // further down.
    possessions.owned[EpisodeButtonChara] = {1, 39};
    EpisodeListButton* button = Make(100001);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Reasons(*button), (std::vector<std::string>{"Ref_release_condition"}));
    const auto& release = button->NodeGroup().ChallengeCondition.ReleaseCondition;
    EXPECT_TRUE(EpisodeButtonShown(release.LevelConditionText));
    EXPECT_EQ(EpisodeButtonTextOf(release.LevelConditionText), "セイラのレベルが40以上で解放");
    EXPECT_TRUE(EpisodeButtonShown(release.ClearConditionText));
    EXPECT_EQ(EpisodeButtonTextOf(release.ClearConditionText), "第1部2章EP3クリアで解放");

    possessions.owned[EpisodeButtonChara] = {1, 40};
    test.Step();
    EXPECT_FALSE(EpisodeButtonShown(release.LevelConditionText));
    EXPECT_TRUE(EpisodeButtonShown(release.ClearConditionText));
    // Meeting the level hides only its own line. The button stays greyed while the other condition
    // is open.
    EXPECT_TRUE(Greyed(*button));

    for (const int32_t id : {11, 12, 13, 14, 15}) quest_rows::ClearGroup(id);
    test.Step();
    EXPECT_FALSE(Greyed(*button));
    EXPECT_FALSE(EpisodeButtonShown(button->NodeGroup().ChallengeCondition.Root.Get()));
}

// The number and unit are expected even where shown is false, because the texts are still filled
// when the node is hidden.
struct EpisodeButtonTimeCase {
    std::chrono::seconds left;
    bool shown;
    const char* number;
    const char* tail;
};

TEST_F(EpisodeListButtonTest, TheRemainingTimeShowsItsLargestUnitUnder31Days) {
    // The time is cut down to whole units, never rounded up: 29 hours give 1 day, and 59 minutes
    // 59 seconds give 59 minutes. 30 days 23 hours is still shown as 30, while exactly 31 days is
    // hidden. With 0 seconds left the time is still shown.
    const std::vector<EpisodeButtonTimeCase> cases = {
        {24h + 5h, true, "1", "日"}, {59min + 59s, true, "59", "分"}, {30s, true, "30", "秒"},
        {48h, true, "2", "日"},      {3h + 1min, true, "3", "時間"}, {0s, true, "0", "秒"},
        {30 * 24h + 23h, true, "30", "日"}, {31 * 24h, false, "31", "日"}, {40 * 24h, false, "40", "日"},
    };
    const DateTime end = At("2027-01-01 00:00:00");
    // Replaces the period from SetUp, which starts on 1 December. The case with 40 days left puts
    // the clock at 22 November, which would lie before that start.
    EpisodeButtonPeriodRow(EpisodeButtonPeriod, "", QuestEventType::ScenarioEvent, "2026-10-01 00:00:00", "2027-01-01 00:00:00");
    clock.questMapStartAt = At("2026-10-02 00:00:00");
    quest_rows::Episode(1, 1, 1);
    EventEpisode(200001);
    SaveQuestTree::Build();
    EpisodeListButton* main = Make(1);
    EpisodeListButton* button = Make(200001);
    ASSERT_TRUE(main && button);
    const auto& time = button->NodeGroup().TimeLeft;
    for (const EpisodeButtonTimeCase& c : cases) {
        // One button serves all the cases and the clock jumps both ways between them, so the
        // display must depend on the current time alone and not on earlier frames.
        clock.now = end - c.left;
        test.Step();
        EXPECT_EQ(EpisodeButtonShown(time.Root.Get()), c.shown) << c.left.count();
        EXPECT_EQ(EpisodeButtonTextOf(time.NumText), c.number) << c.left.count();
        EXPECT_EQ(EpisodeButtonTextOf(time.TailText), c.tail) << c.left.count();
    }
    clock.now = end + 1s;
    test.Step();
    EXPECT_FALSE(EpisodeButtonShown(time.Root.Get())) << "an ended period shows no time";
    EXPECT_EQ(Reasons(*button), (std::vector<std::string>{"Ref_time_over_text"}));
    EXPECT_FALSE(EpisodeButtonShown(main->NodeGroup().TimeLeft.Root.Get())) << "a main episode has no period";
}

TEST_F(EpisodeListButtonTest, TheScenarioFormIsNeverGreyedAndShowsNoTimeCountOrClearIcon) {
    EventEpisode(200001, 3);
    EpisodeButtonGroup(21, 200001, 2, EpisodeButtonItem);
    SaveQuestTree::Build();
    // The limit is used up and the unlock item is not owned. Either would grey the button in the
    // challengeable form, so this shows that the scenario form ignores them.
    quest_rows::EpisodeNode(200001)->cleared_cnt = 3;
    EpisodeListButton* button = Make(200001, EpisodeCatalogForm::ScenarioList);
    ASSERT_NE(button, nullptr);
    // The first pass checks the button as created and the second checks it after an update, which
    // must not bring any of the hidden parts back.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(Greyed(*button));
        EXPECT_FALSE(EpisodeButtonShown(button->NodeGroup().ChallengeCondition.Root.Get()));
        EXPECT_FALSE(EpisodeButtonShown(button->NodeGroup().TimeLeft.Root.Get()));
        EXPECT_FALSE(EpisodeButtonShown(button->NodeGroup().ChallengeCountLeft.Root.Get()));
        EXPECT_FALSE(EpisodeButtonShown(button->NodeGroup().ClearIconNode.Get()));
        EXPECT_TRUE(EpisodeButtonShown(button->NodeGroup().BadgePosition.Get())) << "as the template sets it";
        EXPECT_EQ(button->NodeGroup().BadgePosition->ChildCount(), 0u);
        test.Step();
    }
}

TEST_F(EpisodeListButtonTest, AButtonTurnsGreyedOrPlayableWithTheClockAndTheTreeWithoutARebuild) {
    quest_rows::Episode(1, 1, 1);
    EpisodeButtonGroup(11, 1, 1);
    // No clear limit, but episode 1 must be cleared first.
    EventEpisode(200001, 0, 1);
    EpisodeButtonGroup(21, 200001, 1);
    SaveQuestTree::Build();
    EpisodeListButton* button = Make(200001);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Greyed(*button));
    EXPECT_EQ(Reasons(*button), (std::vector<std::string>{"Ref_release_condition"}));

    quest_rows::ClearGroup(11);
    test.Step();
    EXPECT_FALSE(Greyed(*button));
    EXPECT_TRUE(Reasons(*button).empty());

    // The clock stands exactly on the end of the period, and that instant already counts as over
    // for playing, although the remaining time test still expects 0 seconds to be shown at it.
    clock.now = At("2027-01-01 00:00:00");
    test.Step();
    EXPECT_TRUE(Greyed(*button));
    EXPECT_EQ(Reasons(*button), (std::vector<std::string>{"Ref_time_over_text"}));

    // The clock has to return inside the period first. The time reason comes before the release
    // reason and would otherwise hide what the rebuilt tree changes.
    clock.now = At("2026-12-31 00:00:00");
    SaveQuestTree::Build();  // a new tree, its first episode not cleared again
    test.Step();
    EXPECT_EQ(Reasons(*button), (std::vector<std::string>{"Ref_release_condition"}));
    quest_rows::ClearGroup(11);
    test.Step();
    EXPECT_FALSE(Greyed(*button));
}

TEST_F(EpisodeListButtonTest, TheBalloonGrowsIntoPlaceIn04SecondsAndAnEmptyConditionShowsNone) {
    MasterData::questConditionGroup().push_back(std::make_shared<MasterQuestConditionGroup>(4, "セイラを編成に含める"));
    quest_rows::Episode(1, 1, 1, 1, 4);
    // No condition row has the id 9, so this episode's condition text comes out empty; episode 1
    // uses row 4, added above.
    quest_rows::Episode(2, 1, 1, 1, 9);
    SaveQuestTree::Build();
    EpisodeListButton* button = Make(1);
    EpisodeListButton* empty = Make(2);
    ASSERT_TRUE(button && empty);
    EXPECT_EQ(EpisodeButtonTextOf(button->NodeGroup().Condition.Text), "セイラを編成に含める");
    engine::Object& balloon = *button->NodeGroup().Condition.Root.Get();
    // Read before AppearCondition, which moves the balloon away from its resting place at once;
    // afterwards the target could not be taken from the node.
    const engine::Vector3 destination = balloon.LocalPosition();

    button->AppearCondition();
    EXPECT_TRUE(balloon.ActiveSelf());
    EXPECT_TRUE(button->IsRunningAppearConditionEnumerator());
    EXPECT_NE(balloon.LocalPosition(), destination);
    EXPECT_EQ(balloon.LocalScale(), (engine::Vector3{0, 0, 1}));
    // Eleven steps must stay under 0.4 s and thirteen must reach it, so the counts rely on a step
    // of about 0.031 to 0.036 s. They need adjusting if the fixture's step length changes.
    test.Step(11);
    EXPECT_TRUE(button->IsRunningAppearConditionEnumerator()) << "under 0.4 s";
    test.Step(2);
    EXPECT_FALSE(button->IsRunningAppearConditionEnumerator());
    EXPECT_EQ(balloon.LocalPosition(), destination);
    EXPECT_EQ(balloon.LocalScale(), (engine::Vector3{1, 1, 1}));

    EXPECT_EQ(EpisodeButtonTextOf(empty->NodeGroup().Condition.Text), "");
    // With no text, the call must neither start the animation nor leave the balloon visible.
    empty->AppearCondition();
    EXPECT_FALSE(empty->IsRunningAppearConditionEnumerator());
    EXPECT_FALSE(EpisodeButtonShown(empty->NodeGroup().Condition.Root.Get()));
}

TEST_F(EpisodeListButtonTest, ATapRunsTheClickActionOnceTheButtonHasAppeared) {
    quest_rows::Episode(1, 1, 1);
    SaveQuestTree::Build();
    EpisodeListButton* button = Make(1);
    ASSERT_NE(button, nullptr);
    // The button is made to appear and given three steps before the click is raised, since the tap
    // is meant to work once it has appeared.
    button->Appear();
    test.Step(3);
    auto* area = button->NodeGroup().ButtonArea->GetComponent<engine::Button>();
    ASSERT_NE(area, nullptr);
    area->OnClick().Raise();  // no action: nothing
    int taps = 0;
    // The action holds a reference to the local counter, so clicks may only be raised while this
    // test body runs. The count of 1 also shows that the earlier click, raised with no action set,
    // was not kept and replayed.
    button->SetClickAction([&taps] { ++taps; });
    area->OnClick().Raise();
    EXPECT_EQ(taps, 1);
}

}  // namespace

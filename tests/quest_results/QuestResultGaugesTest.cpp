// The results popup's level gauges, its rank gauge and its drop list on the sample bundles: the fill
// speed, the steps gained with their labels and sounds, the skip, and the reward groups.
#include "BattleSceneFixture.h"
#include "TestSoundService.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterRank.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "net/RewardRecords.h"
#include "quest/QuestComponents.h"
#include "quest/results/QuestResult.h"
#include "quest/results/QuestResultDropPage.h"
#include "quest/results/QuestResultExpGauge.h"
#include "script/TvActionScriptResource.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t GaugesCharaId = 18501;
// Goes into the master row as the character's maximum level, so the cases that end here expect a
// full gauge and the maximum label.
constexpr int32_t GaugesMaxLevel = 10;
/// The gauge gains 0.5 a second at 30 frames a second.
constexpr float GaugesFillPerFrame = 0.5f / 30;

/// Every object of the name, active or not, below the runtime's roots.
void GaugesCollect(engine::Object& object, const std::string& name, std::vector<engine::Object*>& found) {
    // Matches are appended and the list is not cleared, so a caller can gather from several roots
    // into one list. The children of a match are searched too.
    if (object.Name() == name) found.push_back(&object);
    for (engine::Object* child : object.Children()) GaugesCollect(*child, name, found);
}

// Builds one character's records before and after a quest, makes a gauge from them, and steps
// frames while noting labels and sounds. The tests compare the gauge with the records kept in
// before and after, and count what was noted in labels and soundsHeard.
class QuestResultGaugesTest : public testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp early but TearDown still runs, so the clean-up there has to cope
        // with sounds being null.
        if (!std::getenv(battle_flow_testing::SampleBundlesVariable))
            GTEST_SKIP() << battle_flow_testing::SampleBundlesVariable << " is not set (run through ctest)";
        battle_flow_testing::PrepareBattleScene(test.runtime, neighbours);
        RegisterQuestComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_ActionScript").Ok());
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        MasterData::Reset();
        SaveData::Reset();
        // The experience a level needs is worked out from these constants, so they must be in
        // place before Record is called.
        for (const auto& [name, value] : {std::pair{"ENHANCEMENT_CHARA_BASE_EXP", "100"}, {"ENHANCEMENT_RARITY_RATE_UR", "100"}})
            MasterData::gameConstant().insert_or_assign(name, std::make_shared<MasterGameConstant>(name, value));
        MasterChara::Columns columns;
        columns.id = GaugesCharaId;
        columns.rarity = Rarity::UR;
        columns.max_level = GaugesMaxLevel;
        MasterData::charaList().insert_or_assign(columns.id, std::make_shared<MasterChara>(columns));
        // Each cue lasts 0.05 s, about one and a half frames, while a whole gauge takes 60 frames
        // at normal speed. A level's cue has therefore ended before the next level's begins, and
        // Watch can count them apart.
        sounds = std::make_unique<shell_testing::TestSoundService>(
            test, std::vector<shell_testing::TestSoundService::Cue>{
                      {"se_btl_level_up", 0.05}, {"se_btl_rank_up", 0.05}, {"se_btl_gauge_increase", 0.05}},
            std::vector<std::string>{"common.acb.bytes", "menu.acb.bytes"});
    }
    void TearDown() override {
        // The sound service was built on the test runtime, so it is released first, while the
        // runtime is still whole.
        sounds.reset();
        SaveData::Reset();
        MasterData::Reset();
        // The neighbours object is a member of this fixture, so it is unset before it is
        // destroyed.
        SetSceneNeighbours(nullptr);
        battle_flow_testing::ResetBattleSceneStores();
    }

    /// A record of the level with the share of the next level's experience.
    static std::shared_ptr<SaveCharacter> Record(int32_t level, float rate) {
        auto character = std::make_shared<SaveCharacter>();
        character->id = 1;
        character->chara_id = GaugesCharaId;
        character->lv = level;
        // The level and the character must be set first, because the required experience depends
        // on them. The product is cut to a whole number, so the real share can lie slightly below
        // the rate asked for; the tests therefore compare with GetExpRateToNextLv and not with the
        // rate.
        character->exp = static_cast<int32_t>(static_cast<float>(character->NextRequireExp()) * rate);
        return character;
    }
    QuestResultExpGauge* Gauge(int32_t levelBefore, float rateBefore, int32_t levelAfter, float rateAfter) {
        // Both records stay in the fixture so that a test can read its expected fill from them
        // later. A second call replaces them.
        before = Record(levelBefore, rateBefore);
        after = Record(levelAfter, rateAfter);
        return QuestResultExpGauge::Create(before, after, member);
    }
    // A missing image gives -1, which no expected fill equals.
    static float Fill(const engine::Ref<engine::Image>& image) { return image ? image->FillAmount() : -1; }
    // A missing text node reads differently from an empty one, since several tests expect an empty
    // string.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // A missing node counts as not shown. The object's own switch is read, whatever the state of
    // its parents.
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }

    /// Steps a frame and notes the label players and the sounds that began in it.
    void Watch() {
        for (const char* name : {"questresult_levelup_IN", "questresult_rankup_IN", "questresult_popupAP_POPUP"})
            for (engine::Object* root : test.runtime.Roots()) {
                std::vector<engine::Object*> found;
                GaugesCollect(*root, name, found);
                for (engine::Object* player : found) {
                    // A player made later may take a gone one's address; the handles tell them apart.
                    auto& known = labels[name];
                    if (std::none_of(known.begin(), known.end(), [player](const auto& ref) { return ref == player; }))
                        known.emplace_back(player);
                }
            }
        // A sound counts when it goes from silent to playing between two looks, so a cue heard
        // over several frames counts once.
        for (const char* cue : {"se_btl_level_up", "se_btl_rank_up"}) {
            const bool playing = sounds->Playing(cue);
            if (playing && !wasPlaying[cue]) ++soundsHeard[cue];
            wasPlaying[cue] = playing;
        }
        // The step comes after the looking, so what begins in this frame is noted by the next
        // call.
        test.Step();
    }
    /// Watches until the view's routines have ended; the frames it took.
    int WatchUntilDone(const ViewBase& view, int maxFrames = 2000) {
        int frames = 0;
        // The limit turns a routine that never ends into a failed check on the frame count, where
        // the loop would otherwise hang.
        while (view.IsRunningAnyEnumerators() && frames < maxFrames) {
            Watch();
            ++frames;
        }
        // One more look picks up labels and sounds that began in the last counted frame; it is not
        // part of the returned number.
        Watch();
        return frames;
    }
    // Counts the players seen so far, including those already gone, because entries are not taken
    // out of the list.
    size_t Labels(const char* name) { return labels[name].size(); }

    testing_support::TestRuntime test;
    battle_flow_testing::BattlePreloadNeighbours neighbours;
    std::unique_ptr<shell_testing::TestSoundService> sounds;
    // Created while the fixture is being constructed, before SetUp, so it has to be declared after
    // the runtime it comes from.
    engine::Object& member = test.Create("c18501");
    std::shared_ptr<SaveCharacter> before;
    std::shared_ptr<SaveCharacter> after;
    std::map<std::string, std::vector<engine::Ref<engine::Object>>> labels;
    std::map<std::string, bool> wasPlaying;
    std::map<std::string, int> soundsHeard;
};

// A new gauge shows the old level alone: the new level's text is empty and the arrow hidden, while
// NewLevel already answers with the old level. At the maximum level the fill is 1, although the
// record holds no experience towards a next level.
TEST_F(QuestResultGaugesTest, TheLevelGaugeStartsFromTheRecordBefore) {
    QuestResultExpGauge* gauge = Gauge(3, 0.25f, 4, 0.5f);
    ASSERT_NE(gauge, nullptr);
    const QuestResultExpGauge_NodeGroup& nodes = gauge->NodeGroup();
    EXPECT_EQ(TextOf(nodes.OldLvText), "3");
    EXPECT_EQ(TextOf(nodes.NewLvText), "");
    EXPECT_FALSE(Shown(nodes.Arrow));
    EXPECT_FALSE(Shown(nodes.MaxLabel));
    EXPECT_NEAR(Fill(nodes.Gauge), before->GetExpRateToNextLv(), 1e-6);
    EXPECT_EQ(gauge->NewLevel(), 3);
    EXPECT_FALSE(gauge->IsRunningAnyEnumerators()) << "the fill waits for the popup";

    QuestResultExpGauge* full = Gauge(GaugesMaxLevel, 0, GaugesMaxLevel, 0);
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(Fill(full->NodeGroup().Gauge), 1);
    EXPECT_TRUE(Shown(full->NodeGroup().MaxLabel));
}

TEST_F(QuestResultGaugesTest, AGaugeWithoutARecordMasterRowOrExperienceTableIsNotBuilt) {
    EXPECT_EQ(QuestResultExpGauge::Create(nullptr, Record(1, 0), member), nullptr);
    auto unknown = Record(1, 0);
    unknown->chara_id = GaugesCharaId + 1;
    EXPECT_EQ(QuestResultExpGauge::Create(Record(1, 0), unknown, member), nullptr);
    // Made before the constants are cleared, since building a record itself needs the experience
    // table. The failure checked is then the gauge's own.
    const auto known = Record(1, 0);
    MasterData::gameConstant().clear();
    EXPECT_EQ(QuestResultExpGauge::Create(known, known, member), nullptr) << "no experience table";
}

// With the immediate first step, five frames give six gains: 6 * 0.5 / 30 = 0.1 at normal speed
// and 0.2 at double speed.
TEST_F(QuestResultGaugesTest, TheFillGainsHalfAPerSecondOfAnimationTimeAndTwiceThatAtDoubleSpeed) {
    for (const float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        TimeUtil::SetAnimationTimeScale(speed);
        QuestResultExpGauge* gauge = Gauge(1, 0, 2, 0.5f);
        ASSERT_NE(gauge, nullptr);
        gauge->StartGaugeAnimation();
        test.Step(5);
        // The start steps once at once.
        EXPECT_NEAR(Fill(gauge->NodeGroup().Gauge), 6 * GaugesFillPerFrame * speed, 1e-4);
        // Starts at 5 for the frames already stepped, so the total compares directly with 60
        // frames for a whole gauge, or 30 at double speed.
        int frames = 5;
        while (gauge->NewLevel() < 2 && frames < 200) {
            test.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, 60 / speed, 1) << "a whole gauge takes 2 s of animation time";
        EXPECT_NEAR(Fill(gauge->NodeGroup().Gauge), 0, 1e-6) << "the next level starts empty";
    }
}

// One gain from a level and share to another, with the number of level-up labels expected on the
// way. A rate is the share of the next level's experience.
struct GaugesLevelCase {
    const char* name;
    int32_t levelBefore;
    float rateBefore;
    int32_t levelAfter;
    float rateAfter;
    size_t levelLabels;
};

class QuestResultLevelGaugeTable : public QuestResultGaugesTest,
                                   public testing::WithParamInterface<GaugesLevelCase> {};

TEST_P(QuestResultLevelGaugeTable, FillsThroughEveryLevelGainedWithALabelAndSoundEach) {
    const GaugesLevelCase& c = GetParam();
    QuestResultExpGauge* gauge = Gauge(c.levelBefore, c.rateBefore, c.levelAfter, c.rateAfter);
    ASSERT_NE(gauge, nullptr);
    const QuestResultExpGauge_NodeGroup& nodes = gauge->NodeGroup();
    gauge->StartGaugeAnimation();
    const int frames = WatchUntilDone(*gauge);
    EXPECT_EQ(gauge->NewLevel(), c.levelAfter);
    const bool gained = c.levelAfter > c.levelBefore;
    EXPECT_EQ(TextOf(nodes.NewLvText), gained ? std::to_string(c.levelAfter) : "");
    EXPECT_EQ(Shown(nodes.Arrow), gained);
    const bool atMax = c.levelAfter >= GaugesMaxLevel;
    EXPECT_EQ(Shown(nodes.MaxLabel), atMax);
    EXPECT_NEAR(Fill(nodes.Gauge), atMax ? 1.0f : after->GetExpRateToNextLv(), 1e-6);
    EXPECT_EQ(Labels("questresult_levelup_IN"), c.levelLabels);
    EXPECT_EQ(soundsHeard["se_btl_level_up"], static_cast<int>(c.levelLabels));
    // The routine runs its first step inside StartGaugeAnimation, so with nothing to fill it has
    // already ended before the first watched frame.
    if (c.levelBefore >= GaugesMaxLevel) {
        EXPECT_EQ(frames, 0) << "a member at its maximum level ends at its first step";
    } else {
        // The climb is measured in whole gauges. From level 2 at 0.5 to level 5 at 0.25 it is 3 +
        // 0.25 - 0.5 = 2.75, or 165 frames. A gain that ends at the maximum has no part left over
        // after the last level: 8 at 0.5 up to 10 is 1.5, or 90 frames.
        const float climb = atMax ? static_cast<float>(c.levelAfter - c.levelBefore) - before->GetExpRateToNextLv()
                                  : static_cast<float>(c.levelAfter - c.levelBefore) + after->GetExpRateToNextLv() -
                                        before->GetExpRateToNextLv();
        EXPECT_NEAR(frames, climb / GaugesFillPerFrame, 5) << "a frame more for each level at most";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, QuestResultLevelGaugeTable,
    testing::Values(GaugesLevelCase{"WithinTheLevel", 4, 0.2f, 4, 0.6f, 0},
                    GaugesLevelCase{"ThreeLevels", 2, 0.5f, 5, 0.25f, 3},
                    GaugesLevelCase{"UpToTheMaximum", 8, 0.5f, GaugesMaxLevel, 0, 2},
                    GaugesLevelCase{"AtTheMaximumBefore", GaugesMaxLevel, 0, GaugesMaxLevel, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A skip before the start must do nothing, and one during the fill jumps to the final level, text
// and share at once. However many levels are passed over, it adds a single label and sound.
TEST_F(QuestResultGaugesTest, ASkipEndsTheFillAtTheRecordAfterWithOneMoreLabelOnce) {
    QuestResultExpGauge* gauge = Gauge(1, 0, 5, 0.5f);
    ASSERT_NE(gauge, nullptr);
    gauge->SkipGaugeAnimation();
    EXPECT_EQ(gauge->NewLevel(), 1) << "nothing runs before the start";

    gauge->StartGaugeAnimation();
    // The first level takes 60 frames, so 70 leave the gauge a little way into level 2 with one
    // label shown.
    for (int i = 0; i < 70; ++i) Watch();
    ASSERT_EQ(gauge->NewLevel(), 2);
    ASSERT_EQ(Labels("questresult_levelup_IN"), 1u);
    gauge->SkipGaugeAnimation();
    EXPECT_FALSE(gauge->IsRunningAnyEnumerators());
    EXPECT_EQ(gauge->NewLevel(), 5);
    EXPECT_EQ(TextOf(gauge->NodeGroup().NewLvText), "5");
    EXPECT_NEAR(Fill(gauge->NodeGroup().Gauge), after->GetExpRateToNextLv(), 1e-6);
    // The fill has already ended, so this second skip must add no label. The frames after it give
    // a wrong extra one time to be noted.
    gauge->SkipGaugeAnimation();
    for (int i = 0; i < 30; ++i) Watch();
    EXPECT_EQ(Labels("questresult_levelup_IN"), 2u) << "one label for the skip, however many levels remained";
    EXPECT_EQ(soundsHeard["se_btl_level_up"], 2);

    // A skip to the maximum level leaves a full gauge with the maximum label, the same end as a
    // fill that runs its course.
    QuestResultExpGauge* toMax = Gauge(7, 0, GaugesMaxLevel, 0);
    ASSERT_NE(toMax, nullptr);
    toMax->StartGaugeAnimation();
    test.Step(3);
    toMax->SkipGaugeAnimation();
    EXPECT_FLOAT_EQ(Fill(toMax->NodeGroup().Gauge), 1);
    EXPECT_TRUE(Shown(toMax->NodeGroup().MaxLabel));
}

TEST_F(QuestResultGaugesTest, ALaterLabelReplacesTheOneStillUp) {
    QuestResultExpGauge* gauge = Gauge(1, 0, 3, 0);
    ASSERT_NE(gauge, nullptr);
    gauge->StartLevelupEffect();
    // Thirty frames let the IN player finish and pass on to LOOP, the state in which a label stays
    // up.
    test.Step(30);
    std::vector<engine::Object*> loops;
    for (engine::Object* root : test.runtime.Roots()) GaugesCollect(*root, "questresult_levelup_LOOP", loops);
    ASSERT_EQ(loops.size(), 1u) << "IN has handed over to LOOP";
    // The handle turns false once the object is destroyed, so it can be checked after the
    // replacement where a plain pointer could not.
    const engine::Ref<engine::Object> loop(loops.front());
    gauge->StartLevelupEffect();
    test.Step();
    EXPECT_FALSE(loop) << "the earlier label goes";
    std::vector<engine::Object*> outs;
    for (engine::Object* root : test.runtime.Roots()) GaugesCollect(*root, "questresult_levelup_OUT", outs);
    // A single OUT player shows that one label is leaving, while the new one has just begun.
    EXPECT_EQ(outs.size(), 1u);
}

// Adds rank rows and a results popup to the gauge fixture. The popup's rank gauge is started on
// its own through its enumerator.
class QuestResultRankGaugeTest : public QuestResultGaugesTest {
protected:
    void SetUp() override {
        QuestResultGaugesTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it is
        // checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        for (int32_t rank = 1; rank <= 5; ++rank)
            MasterData::rank()[rank] = std::make_shared<MasterRank>(rank, rank * 100, 10, 10, 10);
    }
    QuestResult* Popup(int32_t rankBefore, int32_t expBefore, int32_t rankAfter, int32_t expAfter) {
        auto user = std::make_shared<SaveUser>();
        user->Rank = rankBefore;
        user->Experience = expBefore;
        // Create is passed no ranks, so the popup takes both users from the save stores, which
        // must be filled before it is built.
        SaveData::BeforeQuestEnd::User() = user;
        auto now = std::make_shared<SaveUser>();
        now->Rank = rankAfter;
        now->Experience = expAfter;
        SaveData::User() = now;
        return QuestResult::Create(false, 0, "", 0, {}, false, 0, {}, {});
    }
};

TEST_F(QuestResultRankGaugeTest, SeveralRanksGiveALabelEachAndTheActionPointNoteOnlyAtTheLast) {
    QuestResult* popup = Popup(1, 150, 3, 350);
    ASSERT_NE(popup, nullptr);
    const QuestResult_NodeGroup& nodes = popup->NodeGroup();
    const float start = Fill(nodes.RankGauge);
    popup->StartEnumerator(popup->RankGaugeAnimationEnumerator());
    // The popup may go while frames run, so this handle is tested ahead of each use of the plain
    // pointer in the loop condition.
    const engine::Ref<QuestResult> alive(popup);
    int frames = 0;
    while (alive && popup->NewRank() < 3 && frames < 1000) {
        Watch();
        ++frames;
        // The action point note belongs to the final rank, so it must not have appeared while the
        // gauge is still on its way through rank 2.
        if (popup->NewRank() == 2) {
            EXPECT_EQ(Labels("questresult_popupAP_POPUP"), 0u) << "not before the final rank";
        }
    }
    // Four more seconds let the gauge reach its final share and the last label, sound and note be
    // seen.
    for (int i = 0; i < 120; ++i) Watch();
    // From rank 1 to rank 3 there are two gauges to fill, less the part already full. A start of
    // 0.5 would leave 1.5 gauges, or 90 frames.
    EXPECT_NEAR(frames, (2 - start) / GaugesFillPerFrame, 3);
    EXPECT_EQ(popup->NewRank(), 3);
    EXPECT_EQ(TextOf(nodes.NewRankText), "3");
    EXPECT_TRUE(Shown(nodes.RankArrow));
    EXPECT_FALSE(Shown(nodes.RankMaxLabel));
    EXPECT_NEAR(Fill(nodes.RankGauge), SaveData::User()->GetExpRateToNextRank(), 1e-6);
    EXPECT_EQ(Labels("questresult_rankup_IN"), 2u);
    EXPECT_EQ(soundsHeard["se_btl_rank_up"], 2);
    EXPECT_EQ(Labels("questresult_popupAP_POPUP"), 1u);
}

// Reaching the top rank must leave the gauge at 1 and not at 0, with the maximum label shown only
// after the climb. A user who is at the top beforehand has the label from creation, and the
// enumerator ends in its first step.
TEST_F(QuestResultRankGaugeTest, TheTopRankLeavesTheGaugeFullWithItsLabel) {
    QuestResult* popup = Popup(4, 450, MasterRank::Max(), 900);
    ASSERT_NE(popup, nullptr);
    const QuestResult_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_FALSE(Shown(nodes.RankMaxLabel));
    popup->StartEnumerator(popup->RankGaugeAnimationEnumerator());
    for (int i = 0; i < 200; ++i) Watch();
    EXPECT_EQ(popup->NewRank(), MasterRank::Max());
    EXPECT_TRUE(Shown(nodes.RankMaxLabel));
    EXPECT_FLOAT_EQ(Fill(nodes.RankGauge), 1);
    EXPECT_EQ(Labels("questresult_rankup_IN"), 1u);

    QuestResult* top = Popup(MasterRank::Max(), 900, MasterRank::Max(), 950);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Shown(top->NodeGroup().RankMaxLabel)) << "from creation";
    const auto routine = top->StartEnumerator(top->RankGaugeAnimationEnumerator());
    EXPECT_FALSE(top->IsRunningEnumerator(routine)) << "nothing to fill";
}

// The wire row holds its fields as strings, numbers and flags included, so the values are
// converted before the reward is built from it.
std::shared_ptr<TemporaryReward> GaugesReward(const char* type, int32_t id, const char* drop, bool firstClear) {
    net::wire::Reward row;
    row.reward_type = type;
    row.reward_id = std::to_string(id);
    row.reward_num = "1";
    row.drop_type = drop;
    row.is_first_clear = firstClear ? "1" : "0";
    return std::make_shared<TemporaryReward>(row);
}

// Rewards for one page, with the number of thumbnails expected in each group and the separators
// expected between the groups.
struct GaugesDropCase {
    const char* name;
    QuestResultDropPage::Rewards rewards;
    std::vector<size_t> groups;  // first clear, box, bag
    bool firstSeparator;
    bool boxSeparator;
};

class QuestResultDropPageTable : public QuestResultGaugesTest, public testing::WithParamInterface<GaugesDropCase> {};

TEST_P(QuestResultDropPageTable, GroupsTheRewardsWithTheirSeparatorsAndTheEmptyText) {
    const GaugesDropCase& c = GetParam();
    QuestResultDropPage* page = QuestResultDropPage::Create(c.rewards);
    ASSERT_NE(page, nullptr);
    const QuestResultDropPage_NodeGroup& nodes = page->NodeGroup();
    const QuestResultDropPage_DropGroup* groups[] = {&nodes.FirstClearDropGroup, &nodes.TreasureBoxDropGroup,
                                                     &nodes.BagDropGroup};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(groups[i]->ThumGridLayoutGroup);
        const auto thumbnails = groups[i]->ThumGridLayoutGroup->GetComponentsInChildren<Thum205x115>();
        EXPECT_EQ(thumbnails.size(), c.groups[i]);
        // A group's root is hidden when it has no thumbnails, so an empty group leaves no bare
        // heading.
        EXPECT_EQ(Shown(groups[i]->Root), c.groups[i] > 0);
    }
    EXPECT_EQ(Shown(nodes.FirstClearDropsSeparator), c.firstSeparator);
    EXPECT_EQ(Shown(nodes.TreasureBoxDropGroupSeparator), c.boxSeparator);
    // The empty text stands for the whole page: a single thumbnail in one group is enough to hide
    // it.
    EXPECT_EQ(Shown(nodes.EmptyText), (c.groups == std::vector<size_t>{0, 0, 0}));
}

// The first-clear flag outranks the drop type, so in AllThree the flagged Box reward lands in the
// first group and the counts are 1, 2 and 1. A separator shows when its group has rewards and a
// later group follows, which is why FirstClearAndBox has no second one. Id 3 of type 1 is dropped
// when it comes from a box, but kept from a bag or as a first-clear reward.
INSTANTIATE_TEST_SUITE_P(
    Rewards, QuestResultDropPageTable,
    testing::Values(
        GaugesDropCase{"None", {}, {0, 0, 0}, false, false},
        GaugesDropCase{"OnlyBag", {GaugesReward("1", 10, "Bag", false), GaugesReward("2", 11, "Bag", false)},
                       {0, 0, 2}, false, false},
        GaugesDropCase{"AllThree",
                       {GaugesReward("1", 10, "Box", false), GaugesReward("1", 3, "Box", true),
                        GaugesReward("2", 11, "Bag", false), GaugesReward("1", 12, "Box", false)},
                       {1, 2, 1}, true, true},
        GaugesDropCase{"GlintFromABoxIsLeftOut",
                       {GaugesReward("1", 3, "Box", false), GaugesReward("1", 3, "Bag", false)},
                       {0, 0, 1}, false, false},
        GaugesDropCase{"FirstClearAndBox", {GaugesReward("1", 10, "Box", true), GaugesReward("1", 12, "Box", false)},
                       {1, 1, 0}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestResultGaugesTest, DropThumbnailsAreScaledToTheirGridCell) {
    QuestResultDropPage* page = QuestResultDropPage::Create({GaugesReward("1", 10, "Bag", false)});
    ASSERT_NE(page, nullptr);
    engine::Object* grid = page->NodeGroup().BagDropGroup.ThumGridLayoutGroup.Get();
    ASSERT_NE(grid, nullptr);
    const auto thumbnails = grid->GetComponentsInChildren<Thum205x115>();
    ASSERT_EQ(thumbnails.size(), 1u);
    const engine::Vector2 cell = grid->GetComponent<engine::GridLayoutGroup>()->CellSize();
    // The local rectangle is the size before scaling, so cell size over this size gives the scale
    // on each axis. A cell half as wide as the thumbnail would give 0.5 in x.
    const engine::Rect size = thumbnails.front()->GetObject().GetComponent<engine::RectTransform>()->LocalRect();
    const engine::Vector3 scale = thumbnails.front()->GetObject().LocalScale();
    EXPECT_NEAR(scale.x, cell.x / size.width, 1e-5);
    EXPECT_NEAR(scale.y, cell.y / size.height, 1e-5);
    EXPECT_FLOAT_EQ(scale.z, 1);
    EXPECT_EQ(thumbnails.front()->GetObject().Parent(), grid) << "directly under the grid";
    // The thumbnail must also have been told to appear by the time Create returns, as no frame is
    // stepped here.
    EXPECT_TRUE(thumbnails.front()->HasStartedAppear());
}

}  // namespace

/*
 * Tests how a character's level gain turns into skill views and how a routine shows those views in
 * turn. A parameter table feeds growth rows and two levels to SkillGrowthSteps and compares the
 * requests as short strings; a further test does the same with rows read from the sample master
 * data. The routine tests put a member's records from before and after the quest into the save
 * stores, swap in a recording view and drive the routine by hand with Advance. Between advances a
 * test presses the recorded OK, which is what lets the routine go on.
 */
#include "quest/results/SkillRankUpGrowthExtend.h"

#include "MasterSetFixture.h"
#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterData.h"
#include "engine/Log.h"
#include "quest/results/SkillGrowthSteps.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using SkillGrowthRows = MasterChara::Growths;

struct SkillGrowthRowSpec {
    int32_t level;
    ActiveSkillType type;
};

// Ids count up from 1 in list order, since the size is read before the push, and they restart with
// each call. The rows keep the order given, which need not be by level.
SkillGrowthRows SkillGrowthMakeRows(int32_t group, const std::vector<SkillGrowthRowSpec>& specs) {
    SkillGrowthRows rows;
    for (const auto& spec : specs)
        rows.push_back(std::make_shared<MasterCharaActiveSkillGrowth>(static_cast<int32_t>(rows.size()) + 1, group,
                                                                      spec.level, 1000 + spec.level, spec.type));
    return rows;
}

constexpr ActiveSkillType SkillGrowthFirst = ActiveSkillType::ActiveSkill1;
constexpr ActiveSkillType SkillGrowthSecond = ActiveSkillType::ActiveSkill2;

/// A view as "type:before->after:mode", 0 for no row before.
std::string SkillGrowthText(const SkillGrowthView::Request& request) {
    // The type prints as its number, so expected strings start with 1 for the first skill and 2
    // for the second. Rows show by their character level.
    return std::to_string(static_cast<int>(request.type)) + ":" +
           std::to_string(request.before ? request.before->chara_level() : 0) + "->" +
           std::to_string(request.after ? request.after->chara_level() : 0) + ":" +
           (request.mode == CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH ? "unlock" : "rankup");
}

// A gain from levelBefore to levelAfter over the given rows, with the views expected in the order
// they open. An empty list means the gain shows nothing.
struct SkillGrowthStepCase {
    const char* name;
    std::vector<SkillGrowthRowSpec> rows;
    int32_t levelBefore;
    int32_t levelAfter;
    std::vector<std::string> views;
};

class SkillGrowthStepsTable : public testing::TestWithParam<SkillGrowthStepCase> {};

// A rank-up names the highest row of a skill reached by the gain, paired with the row just below
// it and not with the row held at the start. From 9 to 31 over rows 1, 10, 20 and 30 that is
// 20->30, though the member held row 1 at level 9.
TEST_P(SkillGrowthStepsTable, OpensTheViewsOfTheHighestRowsReached) {
    std::vector<std::string> views;
    for (const auto& step : SkillGrowthSteps(SkillGrowthMakeRows(1, GetParam().rows), GetParam().levelBefore,
                                             GetParam().levelAfter))
        views.push_back(SkillGrowthText(step));
    EXPECT_EQ(views, GetParam().views);
}

const std::vector<SkillGrowthRowSpec> SkillGrowthFourFirst = {
    {1, SkillGrowthFirst}, {10, SkillGrowthFirst}, {20, SkillGrowthFirst}, {30, SkillGrowthFirst}};
// Level 25 comes after level 30 here, so the expected views also hold for a table that is not
// sorted by level.
const std::vector<SkillGrowthRowSpec> SkillGrowthWithSecond = {{1, SkillGrowthFirst},  {10, SkillGrowthFirst},
                                                               {15, SkillGrowthSecond}, {20, SkillGrowthFirst},
                                                               {30, SkillGrowthFirst}, {25, SkillGrowthSecond}};

// A row is newly reached when levelBefore < row level <= levelAfter: 10 to 20 ranks up to row 20,
// while 10 to 19 gives nothing. The first skill's lowest row has none below it, so reaching it
// from 0 opens no view, whereas the second skill's lowest row opens the unlock. The unlock comes
// ahead of the rank-ups, and the same gain may rank the second skill up too, as 15->25 does in the
// 9 to 31 case.
INSTANTIATE_TEST_SUITE_P(
    Levels, SkillGrowthStepsTable,
    testing::Values(
        SkillGrowthStepCase{"SeveralRowsCrossedGiveOneRankUp", SkillGrowthFourFirst, 9, 31, {"1:20->30:rankup"}},
        SkillGrowthStepCase{"NoLevelChange", SkillGrowthFourFirst, 20, 20, {}},
        SkillGrowthStepCase{"ReachingARowExactly", SkillGrowthFourFirst, 10, 20, {"1:10->20:rankup"}},
        SkillGrowthStepCase{"TheLowestRowGivesNoRankUp", SkillGrowthFourFirst, 0, 9, {}},
        SkillGrowthStepCase{"BelowTheNextRow", SkillGrowthFourFirst, 10, 19, {}},
        SkillGrowthStepCase{"UnlockBeforeRankUps",
                            SkillGrowthWithSecond,
                            9,
                            31,
                            {"2:0->15:unlock", "1:20->30:rankup", "2:15->25:rankup"}},
        SkillGrowthStepCase{"UnlockAlone", SkillGrowthWithSecond, 12, 16, {"2:0->15:unlock"}},
        SkillGrowthStepCase{"SecondSkillRankUpWithoutUnlock", SkillGrowthWithSecond, 16, 26, {"1:10->20:rankup", "2:15->25:rankup"}},
        SkillGrowthStepCase{"NoSecondSkillRowNoUnlock", SkillGrowthFourFirst, 0, 31, {"1:20->30:rankup"}}),
    [](const testing::TestParamInfo<SkillGrowthStepCase>& info) { return std::string(info.param.name); });

TEST(SkillGrowthSteps, EqualLevelsKeepTableOrder) {
    const auto rows = SkillGrowthMakeRows(1, {{1, SkillGrowthFirst},
                                              {10, SkillGrowthSecond},
                                              {10, SkillGrowthSecond},
                                              {20, SkillGrowthFirst},
                                              {20, SkillGrowthFirst}});
    // The gain from 5 to 25 passes both rows of 10 and both of 20. The second skill gives no
    // rank-up, because its other row has the same level and so is not below the one reached.
    const auto steps = SkillGrowthSteps(rows, 5, 25);
    ASSERT_EQ(steps.size(), 2u);
    // The rows compare by identity here, which tells two rows of equal level apart where the text
    // form could not.
    EXPECT_EQ(steps[0].after, rows[1]) << "the first of the lowest second-skill rows unlocks";
    EXPECT_EQ(steps[1].before, rows[0]);
    EXPECT_EQ(steps[1].after, rows[4]) << "the later of equal rows is the last reached";
}

using SkillGrowthSampleMaster = MasterSetFixture;

TEST_F(SkillGrowthSampleMaster, TheSampleGrowthGroupUnlocksTheSecondSkillAndRanksTheFirstUp) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterChara& chara = *MasterData::charaList().at(10015);
    std::vector<std::string> views;
    for (const auto& step : SkillGrowthSteps(chara.MasterCharaActiveSkillGrowths(), 9, 31))
        views.push_back(SkillGrowthText(step));
    EXPECT_EQ(views, (std::vector<std::string>{"2:0->20:unlock", "1:20->30:rankup"}));
}

/// Records the views it opens; each stays open until the test presses its OK.
struct SkillGrowthRecordingView final : SkillGrowthView {
    struct Opened {
        engine::Object* parent;
        Request request;
        std::function<void()> onOk;
    };
    std::vector<Opened> opened;
    void Open(engine::Object& parent, const Request& request, std::function<void()> onOk) override {
        // The callback is kept and not run, so the routine goes on waiting until the test calls
        // it.
        opened.push_back({&parent, request, std::move(onOk)});
    }
};

// Character 10001 has rows of the first skill only and 10002 has rows of both. The fixture owns
// the recording view, and completed_ counts how often the routine reports its end.
class SkillRankUpGrowthExtendTest : public testing::Test {
protected:
    void SetUp() override {
        MasterData::Reset();
        SaveData::Reset();
        SetSkillGrowthView(&view_);
        AddChara(10001, 1, SkillGrowthFourFirst);
        AddChara(10002, 2, SkillGrowthWithSecond);
    }
    void TearDown() override {
        // The installed view is a member of this fixture, so it is uninstalled before it goes. The
        // log sink is dropped for a like reason: a test may have set one that writes to its own
        // local vector.
        SetSkillGrowthView(nullptr);
        engine::SetLogSink({});
        SaveData::Reset();
        MasterData::Reset();
    }

    static void AddChara(int32_t charaId, int32_t group, const std::vector<SkillGrowthRowSpec>& specs) {
        MasterChara::Columns columns;
        columns.id = charaId;
        columns.chara_active_skill_growth_group_id = group;
        MasterData::charaList().insert_or_assign(charaId, std::make_shared<MasterChara>(columns));
        // Rows of both characters go into one shared table, and their ids start at 1 in each
        // group, so the group id is what tells them apart.
        for (const auto& row : SkillGrowthMakeRows(group, specs)) MasterData::charaActiveSkillGrowth().push_back(row);
    }
    static std::shared_ptr<SaveCharacter> Record(int32_t id, int32_t charaId, int32_t lv) {
        auto record = std::make_shared<SaveCharacter>();
        record->id = id;
        record->chara_id = charaId;
        record->lv = lv;
        return record;
    }
    /// The member's records before and after the quest; a level below 0 leaves that record out.
    static void Member(int32_t id, int32_t charaId, int32_t before, int32_t after) {
        // Both records carry the same id, which names the user's own character, while charaId
        // names the master row. Level 0 still makes a record.
        if (before >= 0) SaveData::BeforeQuestEnd::CharacterList().push_back(Record(id, charaId, before));
        if (after >= 0) SaveData::CharacterList().push_back(Record(id, charaId, after));
    }
    engine::Routine Start(std::vector<int32_t> ids) {
        // The completion callback captures the fixture, so a routine must not outlive it; the
        // tests hold theirs as locals.
        return SkillRankUpGrowthExtend(std::move(ids), engine::Ref<engine::Object>(popup_), [this] { ++completed_; });
    }
    std::vector<std::string> OpenedViews() const {
        std::vector<std::string> texts;
        for (const auto& opened : view_.opened)
            texts.push_back(opened.request.resourceId + " " + SkillGrowthText(opened.request));
        return texts;
    }

    testing_support::TestRuntime test_;
    engine::Object& popup_ = test_.Create("QuestResult");
    SkillGrowthRecordingView view_;
    int completed_ = 0;
};

TEST_F(SkillRankUpGrowthExtendTest, MembersShowTheirViewsOneAtATimeInMemberOrder) {
    Member(7, 10002, 9, 31);
    Member(3, 10001, 9, 31);
    engine::Routine routine = Start({7, 3});

    ASSERT_TRUE(routine.Advance());
    EXPECT_EQ(OpenedViews(), (std::vector<std::string>{"c10002 2:0->15:unlock"}));
    EXPECT_EQ(view_.opened[0].parent, &popup_);
    // Advancing again without an OK must leave the routine in its wait.
    ASSERT_TRUE(routine.Advance());
    EXPECT_EQ(view_.opened.size(), 1u) << "the next view waits for the open one's OK";

    const std::vector<std::string> expected = {"c10002 2:0->15:unlock", "c10002 1:20->30:rankup",
                                               "c10002 2:15->25:rankup", "c10001 1:20->30:rankup"};
    // Each pass answers the open view and lets the routine open one more, so after three passes
    // all four are recorded and the last is still open. Completion stays at 0 until that last OK
    // and the advance after it.
    for (std::size_t shown = 1; shown < expected.size(); ++shown) {
        view_.opened.back().onOk();
        EXPECT_EQ(completed_, 0);
        ASSERT_TRUE(routine.Advance());
        EXPECT_EQ(view_.opened.size(), shown + 1);
    }
    EXPECT_EQ(OpenedViews(), expected);
    view_.opened.back().onOk();
    EXPECT_FALSE(routine.Advance());
    EXPECT_EQ(completed_, 1);
}

TEST_F(SkillRankUpGrowthExtendTest, WithoutGrowthTheRoutineEndsInItsFirstStep) {
    Member(3, 10001, 20, 20);
    // At level 16 this character has reached rows 10 and 15, and the next are 20 and 25, so level
    // 19 brings nothing new.
    Member(7, 10002, 16, 19);
    engine::Routine routine = Start({3, 7});
    EXPECT_FALSE(routine.Advance());
    EXPECT_TRUE(view_.opened.empty());
    EXPECT_EQ(completed_, 1);
}

TEST_F(SkillRankUpGrowthExtendTest, TheDefaultViewRunsItsOkAtOnce) {
    SetSkillGrowthView(nullptr);
    Member(7, 10002, 9, 31);
    engine::Routine routine = Start({7});
    // This gain has three views. Without an installed view each OK runs at once, so a single
    // Advance passes through all of them and ends.
    EXPECT_FALSE(routine.Advance());
    EXPECT_EQ(completed_, 1);
}

TEST_F(SkillRankUpGrowthExtendTest, AMemberWithoutARecordOrMasterRowIsSkippedAndLogged) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Member 1 has no record after the quest, member 2 none before it, and member 4 names a
    // character without a master row. All three are passed over within the first Advance, and the
    // log lines follow the order of the ids.
    Member(1, 10001, 9, -1);
    Member(2, 10001, -1, 31);
    Member(4, 99999, 9, 31);
    Member(3, 10001, 9, 31);
    engine::Routine routine = Start({1, 2, 4, 3});
    ASSERT_TRUE(routine.Advance());
    EXPECT_EQ(OpenedViews(), (std::vector<std::string>{"c10001 1:20->30:rankup"}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "skill growth: user character 1 has no record before or after the quest",
                         "skill growth: user character 2 has no record before or after the quest",
                         "skill growth: user character 4: character 99999 is not in the master data"}));
    view_.opened.back().onOk();
    EXPECT_FALSE(routine.Advance());
    EXPECT_EQ(completed_, 1);
}

TEST_F(SkillRankUpGrowthExtendTest, AnOkAfterTheRoutineWentIsHarmless) {
    Member(3, 10001, 9, 31);
    {
        engine::Routine routine = Start({3});
        ASSERT_TRUE(routine.Advance());
    }
    // The block has destroyed the routine while its view was open, so the stored callback outlives
    // it. Pressing OK then must not count as a completion.
    ASSERT_EQ(view_.opened.size(), 1u);
    view_.opened.back().onOk();
    EXPECT_EQ(completed_, 0);
}

}  // namespace

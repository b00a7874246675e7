// Boss action rows: lines left out of the sets, the defaults of empty cells, HP bands and skill effects.

#include "content/MasterBossAction.h"

#include "MasterSetFixture.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Thirty-five columns, closed by a line feed so that rows can follow directly. Line fills the
// first 25 cells itself and takes the last ten from its caller.
constexpr const char* BossActionHeader =
    "id,ai_label,label,action_name,mode,mode_next,mode_condition,mode_condition_value,mode_action,script_id,"
    "attribute,act_parts_exist,act_parts_00,act_parts_01,act_sequence_action,act_certain_start,act_prob_00,"
    "act_prob_01,act_certain_00,act_prob_02,act_certain_01,act_prob_03,target_panel,skill_active_id,"
    "target_character,attack_ratio,defense_ratio,hit_prob,avoid_prob,critical_prob,stun_atk_prob,stun_prob,"
    "param_correction_target,interval_min,interval_max\n";

/// One line of boss_action.csv; the last ten cells are the corrections, from attack_ratio on.
std::string Line(const std::string& id, const std::string& aiLabel, const std::string& corrections,
                 const std::string& skill = "0") {
    // The id also goes into the texts: id 3 gives the label act_3 and the script id script_3. The
    // cells 10,40,30,0,20,0,10 fill act_certain_start to act_prob_03, which makes the four weights
    // 40, 30, 20 and 10. The corrections need exactly nine commas, even when all ten cells are
    // empty, or the row no longer matches the header.
    return id + "," + aiLabel + ",act_" + id + ",技" + id + ",,,0,,,script_" + id + ",1,0,,,,10,40,30,0,20,0,10,1," +
           skill + ",0," + corrections + "\n";
}

// Tests that expect a good load go through Load, which swaps boss_action.csv and keeps the other
// sample tables, among them the skills that actions refer to. A test that expects a failure
// installs the set itself, since Load reports a failed read as a test failure.
struct MasterBossActionTest : MasterSetFixture {
    void Load(const std::string& lines) {
        InstallSampleSet({{"boss_action.csv", std::string(BossActionHeader) + lines}});
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
};

TEST_F(MasterBossActionTest, ALineWithoutAnActionSetIsLeftOutWhateverItsOtherCellsHold) {
    // The middle row has an empty ai_label and the words "not a number" in mode_condition, a
    // column read as a number. The load succeeds only if the row is dropped before that cell is
    // converted. Rows 1 and 3 then stand at positions 0 and 1.
    Load(Line("1", "boss_a", "100,100,0,0,-1,-1,-1,0,1.0,2.0") + "2,,x,y,,,not a number,,,,z,,,,,,,,,,,,,,,,,,,,,,,,\n" +
         Line("3", "boss_b", "100,100,0,0,-1,-1,-1,0,1.0,2.0"));
    const auto& actions = MasterData::battleBossAction();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->id(), 1);
    EXPECT_EQ(actions[1]->id(), 3);
    EXPECT_EQ(actions[1]->ai_label(), "boss_b");
    EXPECT_EQ(actions[1]->script_id(), "script_3");
}

TEST_F(MasterBossActionTest, ANonEmptyCellThatIsNoNumberEndsTheLoad) {
    // The x lands in attack_ratio, the first of the ten corrections. The row names an action set,
    // so its cells are converted and the bad one counts.
    InstallSampleSet({{"boss_action.csv", std::string(BossActionHeader) + Line("1", "boss_a", "x,100,0,0,-1,-1,-1,0,1.0,2.0")}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    // Only the part that names the file and the column is searched for, which leaves the text
    // around it free.
    EXPECT_NE(loaded.Error().find("Invalid column value : file = boss_action.csv, column = attack_ratio"),
              std::string::npos)
        << loaded.Error();
}

// The expected values of one set of ten cells. avoid_prob and param_correction_target have cells
// too but no field here, so a case does not check them: in "150,80,90,0,20,..." the fourth cell,
// 0, is passed over and 20 is critical_prob.
struct CorrectionsCase {
    const char* what;
    const char* cells;
    int32_t attack_ratio, defense_ratio, hit_prob, critical_prob, stun_atk_prob, stun_prob;
    float interval_min, interval_max;
};

// Deriving from the loading fixture lets each case send its cells through the whole file reader
// instead of building an action by hand.
class MasterBossActionCorrections : public MasterBossActionTest,
                                    public testing::WithParamInterface<CorrectionsCase> {};

TEST_P(MasterBossActionCorrections, ReadTheirEmptyCellsAsTheBossesOwnValues) {
    const CorrectionsCase& expected = GetParam();
    Load(Line("1", "boss_a", expected.cells));
    const MasterBossAction& action = *MasterData::battleBossAction().at(0);
    EXPECT_EQ(action.attack_ratio(), expected.attack_ratio);
    EXPECT_EQ(action.defense_ratio(), expected.defense_ratio);
    EXPECT_EQ(action.hit_prob(), expected.hit_prob);
    EXPECT_EQ(action.critical_prob(), expected.critical_prob);
    EXPECT_EQ(action.stun_atk_prob(), expected.stun_atk_prob);
    EXPECT_EQ(action.stun_prob(), expected.stun_prob);
    EXPECT_EQ(action.interval_min(), expected.interval_min);
    EXPECT_EQ(action.interval_max(), expected.interval_max);
}

// The cases "empty" and "zero" belong together. An empty cell gives 100 for the two ratios, 0 for
// hit_prob and -1 for the other probabilities and the intervals, while a written 0 stays 0. Code
// that uses an action can therefore tell -1, nothing given, from a real 0.
INSTANTIATE_TEST_SUITE_P(
    Cells, MasterBossActionCorrections,
    testing::Values(CorrectionsCase{"empty", ",,,,,,,,,", 100, 100, 0, -1, -1, -1, -1.0f, -1.0f},
                    CorrectionsCase{"zero", "0,0,0,0,0,0,0,0,0,0", 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
                    CorrectionsCase{"given", "150,80,90,0,20,30,40,3,2.5,4", 150, 80, 90, 20, 30, 40, 2.5f, 4.0f}),
    testing_support::NameFromWhat{});

// One HP value out of a maximum of 1000 and the weight expected for it.
struct BandCase {
    const char* what;
    int32_t hp;
    int32_t weight;
};

/// Weights 40, 30, 20 and 10 from the top band down.
MasterBossAction BandedAction() {
    // The action is built without any table. The seven numbers in braces follow the column order
    // from act_certain_start to act_prob_03, so the weights sit at places 1, 2, 4 and 6, with
    // zeros in the places of the certain columns.
    MasterBossAction::Texts texts;
    texts.ai_label = "boss_a";
    texts.label = "act";
    return MasterBossAction(1, texts, 0, 0, 0, {0, 40, 30, 0, 20, 0, 10}, 0, 0, 0,
                            {100, 100, 0, 0, -1, -1, -1, 0, -1.0f, -1.0f});
}

class MasterBossActionHpBand : public testing::TestWithParam<BandCase> {};

TEST_P(MasterBossActionHpBand, GivesTheWeightOfTheBandTheHpFallsIn) {
    const MasterBossAction action = BandedAction();
    EXPECT_EQ(action.ActProbAtHp(GetParam().hp, 1000), GetParam().weight);
}

// Each threshold is tried on both sides. A band starts just above its fraction, so the fraction
// itself belongs to the band below: 751 gives 40 but 750 gives 30, and 251 gives 20 but 250 gives
// 10. An HP of 0 still has the weight of the lowest band.
INSTANTIATE_TEST_SUITE_P(OfMaximum1000, MasterBossActionHpBand,
                         testing::Values(BandCase{"full", 1000, 40}, BandCase{"above_three_quarters", 751, 40},
                                         BandCase{"three_quarters", 750, 30}, BandCase{"above_half", 501, 30},
                                         BandCase{"half", 500, 20}, BandCase{"above_quarter", 251, 20},
                                         BandCase{"quarter", 250, 10}, BandCase{"none", 0, 10}),
                         testing_support::NameFromWhat{});

TEST(MasterBossActionHpBands, RoundTheFractionsOfTheMaximumDown) {
    const MasterBossAction action = BandedAction();
    // 1001 * 3 / 4 = 750, 1001 / 2 = 500, 1001 / 4 = 250.
    EXPECT_EQ(action.ActProbAtHp(751, 1001), 40);
    // Rounded up, half of 1001 would be 501, and an HP of 501 would no longer lie above it and
    // would get 20.
    EXPECT_EQ(action.ActProbAtHp(501, 1001), 30);
    EXPECT_EQ(action.ActProbAtHp(251, 1001), 20);
    // Three times 2,100,000,000 is 6,300,000,000, more than 32 bits hold, so the product needs a
    // wider type. The threshold is 1,575,000,000, and the HP lies above it.
    EXPECT_EQ(action.ActProbAtHp(2'000'000'000, 2'100'000'000), 40) << "no overflow of the three quarters";
}

TEST_F(MasterBossActionTest, BuffParamListIsEmptyWithoutASkillAndTheSkillsEffectsWithOne) {
    // Skill 0 stands for no skill, 5003 is a skill of the sample set, and 4999 is in no row. The
    // load accepts all three, because the skill id is looked up only when the effects are asked
    // for.
    Load(Line("1", "boss_a", ",,,,,,,,,", "0") + Line("2", "boss_a", ",,,,,,,,,", "5003") +
         Line("3", "boss_a", ",,,,,,,,,", "4999"));
    const auto& actions = MasterData::battleBossAction();
    EXPECT_TRUE(actions[0]->BuffParamList().empty());
    std::vector<int32_t> effects;
    for (const auto& effect : actions[1]->BuffParamList()) effects.push_back(effect->id());
    // Effect 5104 fills two slots of the skill and is listed twice, in slot order. Merging repeats
    // would lose one application.
    EXPECT_EQ(effects, (std::vector<int32_t>{5104, 5105, 5104}));
    EXPECT_THROW((void)actions[2]->BuffParamList(), std::out_of_range) << "a skill the table lacks";
}

TEST_F(MasterBossActionTest, TheSampleBossHasOneActionSetInFileOrder) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    std::vector<std::string> labels;
    for (const auto& action : MasterData::battleBossAction()) {
        EXPECT_EQ(action->ai_label(), "boss_50001");
        labels.push_back(action->label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"atk_normal", "atk_claw_r", "atk_claw_l", "roar", "rage_blow",
                                                "revive_arm", "panel_blow", "summon", "fire_floor", "curse",
                                                "heal"}));
    // Each skill id of the sample actions has to lead to a skill whose effects exist too. A sample
    // row with a wrong id shows up here as an exception.
    for (const auto& action : MasterData::battleBossAction()) EXPECT_NO_THROW((void)action->BuffParamList());
    // Position 7 is the eighth label of the list above. This row carries a condition with an empty
    // mode.
    const MasterBossAction& summon = *MasterData::battleBossAction()[7];
    EXPECT_EQ(summon.label(), "summon");
    EXPECT_EQ(summon.mode(), "");
    EXPECT_EQ(summon.mode_condition(), 4);
    // The condition value stays a text, since "10.5_20" holds two numbers in one cell and would
    // not fit a numeric column.
    EXPECT_EQ(summon.mode_condition_value(), "10.5_20");
}

}  // namespace

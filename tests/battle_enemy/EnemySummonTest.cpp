// The sample summoner m00004 and its summon node: weighted picks as a table of scripted draws, the
// paced creations with their effects, the attack held until "SUMMON3", the summoned enemies' set-up, and
// entries or draws that summon nothing yet end the attack.

#include "EnemyPortsFixture.h"

#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "script/SetCanvasGroupAndPriority.h"
#include "script/TvActionScript.h"
#include "engine/Ref.h"
#include "shell/TimeUtil.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::EnemyPortsFixture;

// Builds one table entry whose ranges hold a single value, so where an enemy lands and how fast it
// walks are known exactly. With the default offset of 100, a summoner at x 400 puts its enemy at x
// 300.
EnemySummon::SummonMonsterInfo EnemySummonInfo(const char* label, int32_t prob, int32_t offset = 100) {
    EnemySummon::SummonMonsterInfo info;
    info.monsterLabel = label;
    info.xOffSetMin = info.xOffSetMax = offset;
    info.moveSpeedMin = info.moveSpeedMax = 150;
    info.prob = prob;
    return info;
}

// The three rows use their resource id as label, so a table entry of "m00001" finds a row and one
// of "nobody" does not. The scene helpers below read the registry's results back by name, because
// the node hands out no list of what it made.
class EnemySummonField : public EnemyPortsFixture {
protected:
    void SetUp() override {
        EnemyPortsFixture::SetUp();
        // A skip or fatal failure in the base SetUp does not return from this override, so it has
        // to be asked for here before the battle data is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // A reference into the shared battle data: the list is emptied first, so lookups by id or
        // label can meet just the three rows added below.
        auto& rows = TemporaryData::BattleData().monsterBaseList;
        rows.clear();
        for (auto [id, resource] : {std::pair{1, "m00001"}, std::pair{3, "m00003"}, std::pair{4, "m00004"}}) {
            TemporaryMonsterBase row = Row(id, resource, 100);
            row.label = resource;
            row.attribute = 2;
            rows.push_back(row);
        }
    }

    /// The sample summoner standing at x 400 on lane 2, its node set up by its script.
    engine::Object& Summoner() {
        // The 4 is the id of the "m00004" row put into the battle data by SetUp.
        engine::Object* summoner = registry->CreateEnemyAtLine(4, 2, 400, 0, false);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a reference.
        EXPECT_NE(summoner, nullptr);
        // Sets x again after the creation so that summon offsets count from exactly 400, while
        // keeping the y the lane gave.
        summoner->SetLocalPosition({400, summoner->LocalPosition().y, 0});
        // Both flags are set before the first step, so the frames that build the node already run
        // with them.
        Action(*summoner).FirstWait = false;
        Action(*summoner).IsActionWait = true;
        // The script makes the node in the first frame; the node first runs in the next.
        test.Step(2);
        return *summoner;
    }
    // The node is looked up below the summoner, so this reference must not outlive it. The death
    // test holds engine::Ref handles instead of relying on it.
    static EnemySummon& Node(engine::Object& summoner) {
        auto* node = summoner.GetComponentInChildren<EnemySummon>(true);
        EXPECT_NE(node, nullptr);
        return *node;
    }
    // Name of the section the summoner's script is playing, compared in the tests with "SUMMON1",
    // the node's EndSection and the death section.
    static const std::string& Section(const engine::Object& summoner) {
        return summoner.GetComponent<TvActionScript>()->CurrentAction();
    }
    /// The enemies the node called so far.
    std::vector<engine::Object*> Summoned() const {
        // Searches direct children of the enemies object whose name begins with "summon"; rfind
        // with position 0 is a prefix test. The summon node's own name has the same prefix, but it
        // sits one level lower, under the summoner, and is not counted.
        std::vector<engine::Object*> found;
        for (engine::Object* child : enemiesObject->Children())
            if (child->Name().rfind("summon", 0) == 0) found.push_back(child);
        return found;
    }
    int SummonEffects() const {
        int count = 0;
        // Adds 1 for each matching name. This counts the effects present now, not those ever made,
        // so the pacing test compares the count before and after a single step.
        for (const engine::Object* child : effects->Children()) count += child->Name() == "e30048";
        return count;
    }

};

// The port reaches the summoner's node by index 0, and the name it stores is read back from the
// node found through the children, which shows that both ways lead to the same one.
TEST_F(EnemySummonField, TheSampleSetsUpOneNodeOfLevel1) {
    if (IsSkipped()) return;
    engine::Object& summoner = Summoner();
    EXPECT_EQ(enemies.ActiveSummonLevels(summoner), std::vector<int32_t>{1});
    EnemySummon& node = Node(summoner);
    EXPECT_EQ(node.GetObject().Name().rfind("summon", 0), 0u);
    ASSERT_EQ(node.m_SummonMonsterInfo.size(), 2u);
    EXPECT_EQ(node.m_SummonMonsterInfo[0].monsterLabel, "m00001");
    EXPECT_EQ(node.m_SummonMonsterInfo[1].prob, 1);
    enemies.SetLevelupActionScript(summoner, 0, "LvUp");
    EXPECT_EQ(node.LevelupActionScript(), "LvUp");
}

// One scripted random number and the label that it must select.
struct EnemySummonDrawCase {
    int32_t drawn;
    const char* picked;
    friend void PrintTo(const EnemySummonDrawCase& c, std::ostream* out) { *out << "draw " << c.drawn; }
};

class EnemySummonDraw : public EnemySummonField, public testing::WithParamInterface<EnemySummonDrawCase> {};

// Weights 1, 3 and 0 add up to 4, so the draw runs from 0 to 3. A 0 falls in the one slot of the
// first entry, and 1, 2 and 3 fall in the three slots of the second. The third entry has no slot
// that a draw could hit.
TEST_P(EnemySummonDraw, Weights1And3PickTheSecondThreeTimesAsOftenAndWeight0Never) {
    if (IsSkipped()) return;
    EnemySummon& node = Node(Summoner());
    node.m_SummonMonsterInfo = {EnemySummonInfo("m00001", 1), EnemySummonInfo("m00003", 3), EnemySummonInfo("m00004", 0)};
    testing_support::ScriptedRandomSource draws;
    // Scripts a draw with the bounds 0 and 4, the sum of the weights; the values handed in stay
    // below the upper bound.
    draws.Int(0, 4, GetParam().drawn);
    BattleRandom::Use(&draws);
    node.Summon(0);
    // The scripted source is a local, so the seeded one goes back before it leaves scope, and
    // before the ASSERT below, which may end the test early.
    BattleRandom::Use(&seeded);
    ASSERT_EQ(node.Queue().size(), 1u);
    EXPECT_EQ(node.Queue().front().monsterLabel, GetParam().picked);
    // Nothing left over means that the scripted draw was really asked for, so the pick came from
    // it.
    EXPECT_EQ(draws.Left(), 0u);
}

// The four cases are the whole range of the draw, which is what makes the one-to-three ratio exact
// instead of statistical.
INSTANTIATE_TEST_SUITE_P(Draws, EnemySummonDraw,
                         testing::Values(EnemySummonDrawCase{0, "m00001"}, EnemySummonDrawCase{1, "m00003"},
                                         EnemySummonDrawCase{2, "m00003"}, EnemySummonDrawCase{3, "m00003"}));

// Follows the attack frame by frame and notes when effects, enemies, the last section and the end
// appear; the checks after the loop then compare those frames with each other.
TEST_F(EnemySummonField, TwoSummonsOneSecondApartHoldTheAttackUntilSummon3HasPlayed) {
    if (IsSkipped()) return;
    engine::Object& summoner = Summoner();
    EnemySummon& node = Node(summoner);
    // Equal bounds fix the count at two, and the single table entry below fixes the pick, so
    // timing is all that is left to observe.
    node.m_MonsterCountMin = node.m_MonsterCountMax = 2;
    node.m_delay = 1;
    node.m_SummonMonsterInfo = {EnemySummonInfo("m00001", 1)};
    Action(summoner).ReqestAttack();
    EXPECT_EQ(Section(summoner), "SUMMON1");
    std::vector<int> effectFrames, enemyFrames;
    // -1 stands for "not seen yet", and both the loop condition and the checks inside it depend on
    // that.
    int summon3Frame = -1, endFrame = -1;
    for (int frame = 1; frame <= FramesPerSecond * 4 && endFrame < 0; ++frame) {
        // Counts are taken before the step, so growth can be assigned to exactly this frame.
        const int effectsBefore = SummonEffects();
        const std::size_t enemiesBefore = Summoned().size();
        test.Step();
        if (SummonEffects() > effectsBefore) effectFrames.push_back(frame);
        if (Summoned().size() > enemiesBefore) enemyFrames.push_back(frame);
        if (summon3Frame < 0 && Section(summoner) == EnemySummon::EndSection) summon3Frame = frame;
        // Read anew in each frame because the function may be empty at first; it is tested before
        // it is called.
        const auto& wait = Action(summoner).AttackEndWait;
        if (summon3Frame >= 0 && wait && wait()) endFrame = frame;
        // As long as "SUMMON3" has not started, the wait must be missing or answer false,
        // otherwise the attack would be let go between the two summons.
        if (summon3Frame < 0) {
            EXPECT_TRUE(wait == nullptr || !wait()) << frame;
        }
    }
    ASSERT_EQ(effectFrames.size(), 2u);
    ASSERT_EQ(enemyFrames.size(), 2u);
    // The effect, then its enemy 0.2 s of routine waits later; the next one 1 s after the first.
    EXPECT_GE(enemyFrames[0] - effectFrames[0], 0.2f / TimeUtil::Updating_Timestep());
    // Both enemies follow their own effect by the same number of frames, so the delay between the
    // summons does not stretch the second one.
    EXPECT_EQ(enemyFrames[1] - effectFrames[1], enemyFrames[0] - effectFrames[0]);
    EXPECT_EQ(effectFrames[1] - effectFrames[0], FramesPerSecond);
    // The last section starts in the very frame the second enemy appears, and the next check
    // requires the attack to end later than that.
    EXPECT_EQ(summon3Frame, enemyFrames[1]);
    EXPECT_GT(endFrame, summon3Frame);
    EXPECT_FALSE(node.SummonActive());
}

// Calls the node directly, without an attack request, and checks the set-up of the enemy it makes.
TEST_F(EnemySummonField, ASummonedEnemyStandsOnTheLaneNeverKnockedBackAlwaysAutoTargetedWithItsGauge) {
    if (IsSkipped()) return;
    engine::Object& summoner = Summoner();
    // Put on the summoner before the summon; the last check expects the summoned enemy to carry
    // one as well.
    summoner.AddComponent<SetCanvasGroupAndPriority>();
    EnemySummon& node = Node(summoner);
    node.m_SummonMonsterInfo = {EnemySummonInfo("m00001", 1, 100)};
    // With action id 18 the made enemy is expected to report ForcingAttack and to keep the id.
    node.m_SummonMonsterInfo[0].actionID = 18;
    node.SummonAtk();
    // Stops at the first summoned enemy, so position and flags are read in the frame it appeared,
    // before it can walk on. The limit of one second keeps a summon that never comes from hanging
    // the test.
    for (int frame = 0; frame < FramesPerSecond && Summoned().empty(); ++frame) test.Step();
    const auto summoned = Summoned();
    ASSERT_EQ(summoned.size(), 1u);
    engine::Object& made = *summoned[0];
    // The offset is taken off the summoner's x: 400 - 100 = 300, the side towards which enemies
    // walk.
    EXPECT_FLOAT_EQ(made.LocalPosition().x, 300);
    EXPECT_EQ(PanelGroup::GetLineNo(made), PanelGroup::GetLineNo(summoner));
    const auto& data = *made.GetComponent<EnemyData>();
    EXPECT_FALSE(data.IsKnockBack);
    EXPECT_TRUE(data.IsAutoAttackTarget);
    EXPECT_TRUE(data.IsAttack);
    // The row it was made from has the label "m00001", but the enemy itself carries none, unlike
    // those of the wave creator.
    EXPECT_TRUE(data.Label.empty());
    EXPECT_TRUE(Action(made).ForcingAttack);
    EXPECT_EQ(Action(made).ActionId, 18);
    // DefaultSpeed is a distance per frame; times 30 frames it gives the entry's 150 per second,
    // negative because x falls as the enemy advances.
    EXPECT_FLOAT_EQ(Action(made).DefaultSpeed() * 30, -150);
    EXPECT_NE(Action(made).EnemyUi(), nullptr);
    EXPECT_NE(made.GetComponent<EnemyVoiceBehaviour>(), nullptr);
    EXPECT_NE(made.GetComponent<SetCanvasGroupAndPriority>(), nullptr);
}

// Dying has to stop the node first: two of the three summons are still due when the death begins,
// and none of them may arrive.
TEST_F(EnemySummonField, ADyingSummonerStopsItsSummonsBeforeItsDeathSectionWhichRemovesIt) {
    if (IsSkipped()) return;
    engine::Object& summoner = Summoner();
    EnemySummon& node = Node(summoner);
    node.m_MonsterCountMin = node.m_MonsterCountMax = 3;
    node.m_SummonMonsterInfo = {EnemySummonInfo("m00001", 1)};
    Action(summoner).ReqestAttack();
    for (int frame = 0; frame < FramesPerSecond && Summoned().empty(); ++frame) test.Step();
    ASSERT_EQ(Summoned().size(), 1u) << "the first of three has come";
    // These handles turn false once their object is gone, which a plain reference could not tell.
    const engine::Ref<engine::Object> watched(summoner);
    const engine::Ref<EnemySummon> summons(node);
    // Adding the component is what starts the death; the step after it already shows the node
    // disabled and the death section playing.
    summoner.AddComponent<EnemyActionDeathBehaviour>();
    test.Step();
    ASSERT_TRUE(summons);
    EXPECT_FALSE(summons->Enabled()) << "disabled before the death section";
    EXPECT_EQ(Section(summoner), EnemyDeathSequence::DeathSection);
    for (int frame = 0; frame < FramesPerSecond * 3 && watched; ++frame) test.Step();
    EXPECT_FALSE(watched) << "the death section removes the summoner";
    // The count is still that of the one enemy called before the death, although the loop ran for
    // up to three seconds.
    EXPECT_EQ(Summoned().size(), 1u) << "no summon came once it was dying";
}

// A table or count from which no enemy can come; the name becomes part of the test's name.
struct EnemySummonEmptyCase {
    const char* name;
    int32_t countMin, countMax;
    std::vector<EnemySummon::SummonMonsterInfo> table;
    friend void PrintTo(const EnemySummonEmptyCase& c, std::ostream* out) { *out << c.name; }
};

class EnemySummonEmpty : public EnemySummonField, public testing::WithParamInterface<EnemySummonEmptyCase> {};

// A summon that yields nothing must still reach "SUMMON3" and release the attack, or the summoner
// would wait forever.
TEST_P(EnemySummonEmpty, NothingIsSummonedYetSummon3PlaysAndTheAttackEnds) {
    if (IsSkipped()) return;
    engine::Object& summoner = Summoner();
    EnemySummon& node = Node(summoner);
    node.m_MonsterCountMin = GetParam().countMin;
    node.m_MonsterCountMax = GetParam().countMax;
    node.m_SummonMonsterInfo = GetParam().table;
    node.SummonAtk();
    bool summon3 = false;
    // Runs the full two seconds without leaving early, so an enemy that came late would still be
    // noticed. The flag latches because the section may have moved on by the last frame.
    for (int frame = 0; frame < FramesPerSecond * 2; ++frame) {
        test.Step();
        summon3 = summon3 || Section(summoner) == EnemySummon::EndSection;
    }
    EXPECT_TRUE(Summoned().empty());
    EXPECT_FALSE(node.SummonActive());
    EXPECT_TRUE(summon3);
    // Asserted before the next line calls it, since calling an empty function would throw.
    ASSERT_TRUE(Action(summoner).AttackEndWait);
    EXPECT_TRUE(Action(summoner).AttackEndWait());
}

INSTANTIATE_TEST_SUITE_P(
    Mends, EnemySummonEmpty,
    testing::Values(EnemySummonEmptyCase{"no row for the label", 1, 1, {EnemySummonInfo("nobody", 1)}},
                    EnemySummonEmptyCase{"no positive weight", 2, 2, {EnemySummonInfo("m00001", 0)}},
                    EnemySummonEmptyCase{"a count of 0", 0, 0, {EnemySummonInfo("m00001", 1)}}),
    [](const testing::TestParamInfo<EnemySummonEmptyCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "a count of 0"
        // becomes "a_count_of_0".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// A line has exactly eight fields, with the level second, the highest speed sixth and the action
// id seventh. The bad lines are an empty one, ones with one, seven or nine fields, a level that is
// no number, an empty label and a speed of "nan".
TEST_F(EnemySummonField, TemplateLinesThatDoNotParseAreSkipped) {
    const auto good = EnemySummon::ParseInfo("m00001, 2, 10, 20, 1.5, 2.5, 18, 3");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->monsterLevel, 2);
    EXPECT_FLOAT_EQ(good->moveSpeedMax, 2.5f);
    EXPECT_EQ(good->actionID, 18);
    for (const char* bad : {"", "m00001", "m00001, 1, 2, 3, 4, 5, 6", "m00001, x, 2, 3, 4, 5, 6, 7",
                            ", 1, 2, 3, 4, 5, 6, 7", "m00001, 1, 2, 3, 4, nan, 6, 7", "m00001, 1, 2, 3, 4, 5, 6, 7, 8"})
        EXPECT_FALSE(EnemySummon::ParseInfo(bad).has_value()) << bad;
}

}  // namespace

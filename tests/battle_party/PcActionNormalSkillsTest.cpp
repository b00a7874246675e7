// A member's skills and bursts on the sample party and a hand-built enemy field: the HP cost, the
// heals, the buff effects row after row, a boss's parts marked once on its main lane, the wait for the
// burst's total pop-up and a skill the member lacks.

#include "../battle_enemy/EnemyFieldFixture.h"
#include "PcSkillRows.h"

#include "battle/enemies/BossData.h"
#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossDamage.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/party/BattleParty.h"
#include "battle/party/PcActionNormal.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "battle/rules/TimeAutoRecover.h"
#include "content/MasterBossParts.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// An upper bound for every waiting loop, so that a routine which never ends fails its test instead
// of hanging it.
constexpr int SkillsFrameLimit = 400;

// Joins a party of three main members with an enemy field and master tables that each test fills
// itself. The tests give a member a skill row, start its routine by tag and step until the routine
// has gone.
struct PcActionNormalSkillsTest : battle_enemy_testing::EnemyFieldFixture {
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        // A failed assertion or a skip in the base SetUp returns only from that function, so both
        // are checked before anything is built on it.
        if (IsSkipped() || HasFatalFailure()) return;
        MasterData::Reset();
        // The ports are members of this fixture and are registered by address, so TearDown has to
        // take them back before the fixture is destroyed.
        SetBattlePartyPort(&port);
        SetBattleEnemyPort(&enemyPort);
        test.Create("EffectBack");
        StartParty();
        members = party->GetMainMemberList();
        ASSERT_EQ(members.size(), 3u);
        // Gives the three members the panels 2, 5 and 8.
        for (std::size_t i = 0; i < members.size(); ++i)
            Slots(members[i]).SetLastPanelMoveData(PcMoveData({}, static_cast<int32_t>(i) * 3 + 2));
    }
    void TearDown() override {
        SetBattlePartyPort(nullptr);
        SetBattleEnemyPort(nullptr);
        MasterData::Reset();
        EnemyFieldFixture::TearDown();
    }

    // The row can be looked up by its id afterwards, so callers may drop the returned pointer and
    // name the id in GiveSkill.
    static std::shared_ptr<const MasterOriginalSkillActive> Effect(int32_t id, EffectType type, RangeType range,
                                                                   float value, float time = 0) {
        return pc_skill_rows::Effect(id, type, range, value, time);
    }
    // Relies on records and members sharing their order: the skill goes into the record whose
    // index is that of the acting member.
    void GiveSkill(std::size_t member, int32_t id, ActiveSkillType type, const std::vector<int32_t>& effects) {
        pc_skill_rows::GiveSkill(*records[member], id, type, effects);
    }
    PcActionNormal& Action(std::size_t member) { return *members[member]->GetComponent<PcActionNormal>(); }
    /// Steps until the member has no routine of the tag; false when it still has one at the limit.
    bool RunOut(std::size_t member, const char* tag) {
        // Returns true without a single step when the routine was never started, so a test that
        // needs the routine to have run must check that separately.
        for (int frame = 0; frame < SkillsFrameLimit && Action(member).IsExistsEnumerator(tag); ++frame) test.Step();
        return !Action(member).IsExistsEnumerator(tag);
    }
    /// The buff-effect players of that section now under the players' root.
    std::vector<engine::Object*> BuffPlayers(const std::string& tag) const {
        std::vector<engine::Object*> found;
        for (engine::Object* child : players->Children())
            if (child->Name() == "CharaBuff_" + tag) found.push_back(child);
        return found;
    }
    // Replaces the character's whole row, so a call without a burst id also removes one given
    // earlier. The burst id is the id of the skill that the burst plays.
    void SetAttribute(int32_t charaId, Attribute attribute, int32_t burstId = 0) {
        MasterChara::Columns columns;
        columns.prism_burst_id = burstId;
        columns.id = charaId;
        columns.name = "Chara";
        columns.attribute = attribute;
        MasterData::charaList().insert_or_assign(charaId, std::make_shared<MasterChara>(columns));
    }
    /// A registered lane object of the boss, a part's lane carrying a part status; each holds the boss.
    engine::Object& Lane(const std::string& name, int lane, const std::shared_ptr<TemporaryBattleBoss>& bossRecord) {
        engine::Object& area = HitArea(name, 900, lane);
        auto& damage = area.AddComponent<BossDamage>();
        damage.SetBossObject(&boss);
        damage.SetLineNo(static_cast<BossDamage::Line>(lane));
        if (lane != 2)
            damage.SetBossPartsStatus(std::make_shared<TemporaryBattleBossParts>(
                Row(2, "b50001", 1000),
                std::make_shared<MasterBossParts>(1, "", name, 0, "", "", "", "", lane, 10, 1, 0, 100, 0, 0, 0.0f, 0)));
        area.AddComponent<BossData>().mainData = bossRecord;
        // The lane's status reads the boss's record and not the part's, so a buff on any lane
        // lands on the boss.
        area.AddComponent<CharacterStatus>().AttachReferenceDataObject(bossRecord);
        return area;
    }

    BattleParty port;
    BattleEnemies enemyPort;
    // Created with the fixture itself, before SetUp runs.
    engine::Object& boss = test.Create("b50001");
    std::vector<engine::Object*> members;
};

// The cost is taken when the skill ends: 0.3 of 1000 HP is 300, which leaves 700. The current
// skill is then cleared and the main routine runs again.
TEST_F(PcActionNormalSkillsTest, ASkillCostsItsReturnHpShareOfTheHpItEndsWith) {
    if (IsSkipped()) return;
    records[0]->m_BaseMaxHp = 1000;
    records[0]->SetHp(1000);
    Effect(41, EffectType::RETURN_HP, RangeType::Own, 0.3f);
    GiveSkill(0, 901, ActiveSkillType::ActiveSkill1, {41});
    Action(0).StartActiveSkill("ActiveSkill", ActiveSkillType::ActiveSkill1);
    test.Step();
    ASSERT_TRUE(Action(0).CurrentActiveSkill());
    EXPECT_EQ(Action(0).CurrentActiveSkill()->id(), 901);
    EXPECT_EQ(Action(0).Targets().SkillName(), "SKILL");
    ASSERT_TRUE(RunOut(0, "ActiveSkill"));
    EXPECT_EQ(records[0]->Hp(), 700);
    EXPECT_FALSE(Action(0).CurrentActiveSkill());
    EXPECT_TRUE(Action(0).IsExistsEnumerator("Main"));
}

// The refusal comes within the call itself, so no frame is stepped before the checks.
TEST_F(PcActionNormalSkillsTest, ASkillOfATypeTheMemberLacksStartsNothingAndLogs) {
    if (IsSkipped()) return;
    Action(0).StartActiveSkill("ActiveSkill", ActiveSkillType::ActiveSkill2);
    EXPECT_FALSE(Action(0).IsExistsEnumerator("ActiveSkill"));
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("has no active skill 2") != std::string::npos; }));
}

struct SkillsRecoverCase {
    int32_t hp;
    int32_t healed;
};

// A quarter of 1001 is 250.25, of which 250 counts, so 500 HP become 750. At 1001 HP the heal is
// cut off at the maximum, but its number is queued all the same.
TEST_F(PcActionNormalSkillsTest, ARecoverRowHealsItsShareOfTheBaseMaximumAndShowsItEvenAtFullHp) {
    if (IsSkipped()) return;
    Effect(21, EffectType::RECOVER, RangeType::Own, 0.25f);
    GiveSkill(0, 902, ActiveSkillType::ActiveSkill1, {21});
    records[0]->m_BaseMaxHp = 1001;
    for (const SkillsRecoverCase& c : {SkillsRecoverCase{1001, 1001}, SkillsRecoverCase{500, 750}}) {
        SCOPED_TRACE(c.hp);
        records[0]->SetHp(c.hp);
        Action(0).StartActiveSkill("ActiveSkill", ActiveSkillType::ActiveSkill1);
        test.Step();
        auto* numbers = members[0]->Find("damage")->GetComponent<BattleDamagePopUp>();
        // The queue is compared with its length just before the activation, since the second case
        // finds what the first one left.
        const std::size_t before = numbers->QueuedRecoveries();
        // Called directly rather than left to the script, so HP and queue can be read right after
        // the effect.
        Action(0).SkillActivation();
        EXPECT_EQ(records[0]->Hp(), c.healed);
        EXPECT_EQ(numbers->QueuedRecoveries(), before + 1);
        ASSERT_TRUE(RunOut(0, "ActiveSkill"));
    }
}

struct SkillsRegeneCase {
    float value;
    int32_t rate;
};

// The rate is the row's value times one hundred, so 0.03 gives 3. The row's time of 12 becomes the
// active time, while the interval and the first delay are 5 in each case.
TEST_F(PcActionNormalSkillsTest, ARegeneRowGivesTheMemberATimedRecoveryOfItsRateEveryFiveSeconds) {
    if (IsSkipped()) return;
    // A value beyond the int range keeps its rate at the range's end.
    for (const SkillsRegeneCase& c : {SkillsRegeneCase{0.03f, 3}, SkillsRegeneCase{1e12f, INT32_MAX},
                                      SkillsRegeneCase{-1e12f, INT32_MIN}}) {
        SCOPED_TRACE(c.value);
        // Without this the skill of the previous case would stay in the record beside the new one
        // under the same id.
        records[0]->m_ActiveSkills.clear();
        Effect(23, EffectType::REGENE, RangeType::Own, c.value, 12);
        GiveSkill(0, 903, ActiveSkillType::ActiveSkill1, {23});
        // Removed at once, because GetComponent below could otherwise return the recovery of the
        // previous case.
        for (TimeAutoRecover* old : members[0]->GetComponents<TimeAutoRecover>()) test.runtime.DestroyImmediate(*old);
        Action(0).StartActiveSkill("ActiveSkill", ActiveSkillType::ActiveSkill1);
        test.Step();
        Action(0).SkillActivation();
        const auto* regene = members[0]->GetComponent<TimeAutoRecover>();
        ASSERT_TRUE(regene);
        EXPECT_EQ(regene->Rate, c.rate);
        EXPECT_EQ(regene->IntervalTime, 5);
        EXPECT_EQ(regene->StartTime, 5);
        EXPECT_EQ(regene->ActiveTime, 12);
        EXPECT_EQ(regene->status, records[0]);
        ASSERT_TRUE(RunOut(0, "ActiveSkill"));
    }
}

// The effect reaches all friends, but what it lifts is the stun condition. Member 1 is stunned
// through that component and recovers; member 2 has only the flag set and stays stunned.
TEST_F(PcActionNormalSkillsTest, ADebuffRescissionLiftsTheStunOfAStunnedTargetOnly) {
    if (IsSkipped()) return;
    Effect(32, EffectType::DEBUFF_RESCISSION, RangeType::AllFriends, 0);
    GiveSkill(0, 906, ActiveSkillType::ActiveSkill1, {32});
    members[1]->AddComponent<StunCondition>();
    records[2]->SetIsStun(true);
    test.Step();
    // Proves that the condition did raise the flag, without which the later check would pass for
    // no reason.
    ASSERT_TRUE(records[1]->IsStun());
    Action(0).StartActiveSkill("ActiveSkill", ActiveSkillType::ActiveSkill1);
    test.Step();
    Action(0).SkillActivation();
    EXPECT_FALSE(records[1]->IsStun());
    EXPECT_TRUE(records[2]->IsStun()) << "no stun condition to release";
}

// Pairs an attribute with the section whose mark it plays.
struct SkillsAttributeCase {
    Attribute attribute;
    const char* tag;  // nullptr: no effect
};

TEST_F(PcActionNormalSkillsTest, ASelfAttributePursuitPlaysTheMarkOfTheMembersOwnAttribute) {
    if (IsSkipped()) return;
    const auto row = Effect(117, EffectType::SELF_ATTR_PURSUIT, RangeType::Own, 0.2f);
    for (const SkillsAttributeCase& c : {SkillsAttributeCase{Attribute::Water, "ADD_WATER"},
                                         SkillsAttributeCase{Attribute::Wind, "ADD_WIND"},
                                         SkillsAttributeCase{Attribute::None, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.attribute));
        SetAttribute(records[0]->MasterCharaId(), c.attribute);
        // Puts the row straight into the target list, so the effect plays without a skill routine
        // around it.
        Action(0).Targets().ActiveSkillList() = {row};
        Action(0).PlayBuffEffect();
        // Active from the call on, before any frame has passed; the player objects are looked for
        // only after the next step.
        EXPECT_EQ(Action(0).IsBuffEffectActive(), c.tag != nullptr);
        test.Step();
        if (c.tag) {
            const auto shown = BuffPlayers(c.tag);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->GetComponent<TvActionScript>()->SelfObject(), members[0]);
        }
        for (int frame = 0; frame < SkillsFrameLimit && Action(0).IsBuffEffectActive(); ++frame) test.Step();
        EXPECT_FALSE(Action(0).IsBuffEffectActive());
        Action(0).Targets().ActiveSkillList().clear();
    }
}

// ATK_UP reaches all three friends and so shows three players at once, and DEF_UP may not appear
// while one of them is left. The RECOVER row between them adds no wait beyond the one step taken
// below.
TEST_F(PcActionNormalSkillsTest, TheBuffEffectsPlayRowAfterRowAndStayActiveUntilTheLastRowEnds) {
    if (IsSkipped()) return;
    Action(0).Targets().ActiveSkillList() = {Effect(6, EffectType::ATK_UP, RangeType::AllFriends, 0.2f),
                                             Effect(2, EffectType::RECOVER, RangeType::Own, 0.2f),
                                             Effect(10, EffectType::DEF_UP, RangeType::Own, 0.2f)};
    Action(0).PlayBuffEffect();
    test.Step();
    EXPECT_EQ(BuffPlayers("ATK_UP").size(), 3u);
    EXPECT_TRUE(BuffPlayers("DEF_UP").empty());
    // Counts over both loops, so the two rows together have to end within the limit.
    int frames = 0;
    while (!BuffPlayers("ATK_UP").empty() && frames++ < SkillsFrameLimit) {
        EXPECT_TRUE(Action(0).IsBuffEffectActive());
        EXPECT_TRUE(BuffPlayers("DEF_UP").empty());
        test.Step();
    }
    test.Step();
    EXPECT_EQ(BuffPlayers("DEF_UP").size(), 1u);
    EXPECT_TRUE(Action(0).IsBuffEffectActive());
    while (!BuffPlayers("DEF_UP").empty() && frames++ < SkillsFrameLimit) {
        EXPECT_TRUE(Action(0).IsBuffEffectActive());
        test.Step();
    }
    // The effect is reported as ended in the frame after its last player has gone.
    test.Step();
    EXPECT_FALSE(Action(0).IsBuffEffectActive());
}

// The skill aims at all enemies and finds three lanes that share one boss record. They count as
// one target: one mark, played on the main lane, and one buff in the shared record.
TEST_F(PcActionNormalSkillsTest, TwoPartsOfOneBossShowOneMarkOnItsMainLaneAndTakeOneBuffOnTheBoss) {
    if (IsSkipped()) return;
    // Create looks the boss up by the id 700, so the row must be in the list first.
    TemporaryData::BattleData().monsterBaseList.push_back(
        TemporaryMonsterBase(700, 1, "boss", 1, "b50001", 1, "ai", 3000, 300, 40, 80, 30, 1, 2, 10, 25, 15, 1, 0));
    auto bossRecord = TemporaryBattleBoss::Create(700);
    ASSERT_TRUE(bossRecord);
    engine::Object& main = Lane("main", 2, bossRecord);
    Lane("part1", 1, bossRecord);
    Lane("part2", 3, bossRecord);
    test.Step();
    Effect(11, EffectType::DEF_DOWN, RangeType::AllEnemies, 0.25f, 10);
    GiveSkill(0, 904, ActiveSkillType::ActiveSkill1, {11});
    Action(0).StartActiveSkill("ActiveSkill", ActiveSkillType::ActiveSkill1);
    // Keeps the largest number of marks seen in one frame. Ending at 1 shows both that the mark
    // appeared and that it was never doubled.
    std::size_t most = 0;
    for (int frame = 0; frame < SkillsFrameLimit && Action(0).IsExistsEnumerator("ActiveSkill"); ++frame) {
        test.Step();
        const auto shown = BuffPlayers("DEF_DOWN");
        most = std::max(most, shown.size());
        for (engine::Object* player : shown) EXPECT_EQ(player->GetComponent<TvActionScript>()->SelfObject(), &main);
    }
    EXPECT_FALSE(Action(0).IsExistsEnumerator("ActiveSkill"));
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(bossRecord->BuffList().size(), 1u);
}

// The routine waits for two things in turn, the script's section and then the total pop-up. The
// test stops between them to show that the first alone does not end the burst.
TEST_F(PcActionNormalSkillsTest, ABurstEndsOnlyWhenItsSectionAndItsTotalPopUpHaveEnded) {
    if (IsSkipped()) return;
    Effect(1, EffectType::DAMAGE, RangeType::AllEnemies, 1.0f);
    GiveSkill(0, 905, ActiveSkillType::ActiveSkill1, {1});
    // Links the character to skill 905 as its burst, and the burst finds its skill through this
    // row.
    SetAttribute(records[0]->MasterCharaId(), Attribute::Fire, 905);
    engine::Object& enemy = Enemy("m1", 600, 1, 100000);
    enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(enemy.GetComponent<EnemyData>()->Data);
    auto* pc = members[0]->GetComponent<PcData>();
    Action(0).StartBurst(0, "PrismBurst");
    // Cleared as soon as the burst starts and set again when its routine has ended.
    EXPECT_FALSE(pc->IsPrism);
    test.Step();
    EXPECT_EQ(Action(0).Targets().SkillName(), "BURST");
    ASSERT_TRUE(Action(0).CurrentActiveSkill());
    const auto* script = members[0]->GetComponent<TvActionScript>();
    // Shared by both loops, so section and pop-up together must end within the limit.
    int frame = 0;
    for (; frame < SkillsFrameLimit && !script->IsEnd(); ++frame) test.Step();
    ASSERT_TRUE(script->IsEnd());
    EXPECT_FALSE(Action(0).IsTotalPopupEnd());
    EXPECT_TRUE(Action(0).IsExistsEnumerator("PrismBurst"));
    for (; frame < SkillsFrameLimit && !Action(0).IsTotalPopupEnd(); ++frame) {
        EXPECT_TRUE(Action(0).IsExistsEnumerator("PrismBurst"));
        test.Step();
    }
    // The routine sees the end of the pop-up only when it next runs, so it needs this further
    // frame to leave.
    test.Step();
    EXPECT_FALSE(Action(0).IsExistsEnumerator("PrismBurst"));
    EXPECT_TRUE(pc->IsPrism);
    EXPECT_FALSE(Action(0).CurrentActiveSkill());
    EXPECT_TRUE(Action(0).IsExistsEnumerator("Main"));
}

}  // namespace

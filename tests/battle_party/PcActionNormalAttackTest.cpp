// The member's attack on the hand-built field with the sample party and fixture enemies: the jump to the
// new panel, the strike point, the hits of the sample "ATK" sections (one and three "atk" lines), their
// reach, the pursuits and shock waves the buffs grant, the boss part that hands its hits to the MAIN
// area, and the return after the section.

#include "../battle_enemy/EnemyFieldFixture.h"
#include "../state_session/BattleRows.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/flow/AdditionalAttack.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/ShockAttack.h"
#include "battle/party/PcActionNormal.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/RandomSource.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Every integer draw answers its top value (no critical, stun or miss roll succeeds), every float
/// draw the value set.
class PcAttackTopRandom final : public engine::RandomSource {
public:
    // The upper bound is exclusive, so the top value is one below it: a draw from 0 to 100 answers
    // 99. An empty range answers `min` instead of falling below it.
    int32_t Range(int32_t min, int32_t maxExclusive) override { return maxExclusive > min ? maxExclusive - 1 : min; }
    // Ignores the bounds, so `value` must be one that the caller of the draw can use. It stays 0
    // unless a test changes it.
    float Range(float /*min*/, float /*max*/) override { return value; }
    float value = 0;
};

TemporaryBattleBuff PcAttackPassive(EffectType code, float value) {
    return TemporaryBattleBuff(battle_rows::Passive(code, value));
}

struct PcStrikeRow {
    float memberX;
    float targetX;
    float enemySpeed;
    float offsetX;
    float expectedX;
};

class PcActionNormalStrikePoint : public testing::TestWithParam<PcStrikeRow> {};

// The offset counts only if the point still lies ahead of the member. With a base of 300 and an
// offset of -40, a member at 250 goes to 260, but one at 260 or 270 gets 300. The walker row works
// out to about 285.7. The point takes the target's y but not its z.
TEST_P(PcActionNormalStrikePoint, MeetsTheTargetAndDropsAnOffsetAtOrBehindTheMember) {
    const PcStrikeRow& row = GetParam();
    const engine::Vector3 strike =
        PcActionNormal::StrikePoint({row.memberX, -20, 0}, {row.targetX, -40, 5}, row.enemySpeed, {row.offsetX, 0, 0});
    EXPECT_NEAR(strike.x, row.expectedX, 1e-3);
    EXPECT_EQ(strike.y, -40);
    EXPECT_EQ(strike.z, 0);
}

// A target that does not walk is met at its x - 100; a walker at 300 units a second comes closer.
INSTANTIATE_TEST_SUITE_P(Rows, PcActionNormalStrikePoint,
                         testing::Values(PcStrikeRow{0, 400, 0, 0, 300}, PcStrikeRow{0, 400, 0, 25, 325},
                                         PcStrikeRow{0, 400, 0, -40, 260}, PcStrikeRow{270, 400, 0, -40, 300},
                                         PcStrikeRow{260, 400, 0, -40, 300}, PcStrikeRow{250, 400, 0, -40, 260},
                                         PcStrikeRow{0, 400, 300, 0, -50 + (6000.0f * 350 + 300 * 50) / 6300}));

struct PcPursuitRow {
    // Becomes the suffix of the test's name, so it has to be unique among the rows and made of
    // characters that a test name allows.
    const char* name;
    Attribute member;
    std::vector<std::pair<EffectType, float>> buffs;
    std::vector<std::pair<Attribute, float>> expected;
};

class PcActionNormalPursuits : public testing::TestWithParam<PcPursuitRow> {};

// A buff for the member's own attribute and one for a named attribute compete when they mean the
// same one: 0.3 and 0.6 on a Fire member leave a single 0.6, and two of 0.4 leave one. A Water
// buff gives a Fire member nothing, and a member without attribute gets nothing either.
TEST_P(PcActionNormalPursuits, OnlyTheMembersAttributeAndItsStrongestBuff) {
    const PcPursuitRow& row = GetParam();
    std::vector<TemporaryBattleBuff> buffs;
    for (const auto& [code, value] : row.buffs) buffs.push_back(PcAttackPassive(code, value));
    std::vector<std::pair<Attribute, float>> picked;
    for (const TemporaryBattleBuff& buff : PcActionNormal::PickAttrPursuits(buffs, row.member))
        picked.emplace_back(buff.GetAttrPursuitAttr(row.member), buff.GetAttrPursuitValue());
    EXPECT_EQ(picked, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PcActionNormalPursuits,
    testing::Values(
        PcPursuitRow{"WaterOnFire", Attribute::Fire, {{EffectType::ATTR_PURSUIT_WATER, 0.5f}}, {}},
        PcPursuitRow{"SelfAndFire",
                     Attribute::Fire,
                     {{EffectType::SELF_ATTR_PURSUIT, 0.3f}, {EffectType::ATTR_PURSUIT_FIRE, 0.6f}},
                     {{Attribute::Fire, 0.6f}}},
        PcPursuitRow{"FirstOfEqual",
                     Attribute::Wind,
                     {{EffectType::ATTR_PURSUIT_WIND, 0.4f}, {EffectType::SELF_ATTR_PURSUIT, 0.4f}},
                     {{Attribute::Wind, 0.4f}}},
        PcPursuitRow{"NotAPursuit", Attribute::Earth, {{EffectType::SHOCK_WAVE, 1}}, {}},
        PcPursuitRow{"NoAttribute", Attribute::None, {{EffectType::SELF_ATTR_PURSUIT, 0.3f}}, {}}),
    [](const testing::TestParamInfo<PcPursuitRow>& info) { return std::string(info.param.name); });

/// The sample party on the field, members standing still; c10001 strikes with one "atk" line, c10002
/// with three.
struct PcActionNormalAttack : battle_enemy_testing::EnemyFieldFixture {
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Set before the party starts. The value has to give a damage above 0 yet below the 100 HP
        // of a fixture enemy, which the hit test asserts before it strikes.
        for (const auto& record : records) record->m_BaseAttack = 40;
        // Hands out a pointer to a field of this fixture, so `TearDown` must reset it before the
        // fixture is destroyed. Fixed draws also make two damage calculations of the same hit
        // agree, which `FreshDamage` relies on.
        BattleRandom::Use(&random);
        StartParty();
        members = party->GetMainMemberList();
        // The tests index the members from 0 to 2, so a smaller party must stop here.
        ASSERT_EQ(members.size(), 3u);
    }
    void TearDown() override {
        BattleRandom::Reset();
        // The pursuit test overwrites a character row in the shared master data; without the
        // reset, later tests would read the changed attribute.
        MasterData::Reset();
        EnemyFieldFixture::TearDown();
    }

    /// The member on the panel, at its anchor.
    engine::Object& Stand(std::size_t index, int32_t panel) {
        engine::Object& member = *members.at(index);
        Slots(&member).setupPanel(panel);
        return member;
    }
    /// A fixture enemy that stands still, with the status link its hits go through.
    engine::Object& Still(const std::string& name, float x, int lane) {
        engine::Object& enemy = Enemy(name, x, lane);
        // With walking off, the enemy keeps the x the test gave it, so distances and lane order
        // stay as written.
        enemy.GetComponent<EnemyActionNormal>()->SetSpeedOnOff(false);
        // The status is attached to the same data object that `Hp` reads, so a hit that arrives
        // through the status shows up there.
        enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(enemy.GetComponent<EnemyData>()->Data);
        return enemy;
    }
    /// The party controller's command to the panel.
    static void Command(engine::Object& member, int32_t panel) {
        // The panel has to be in place when the member acts on the attack flag. Both are set
        // without a frame in between, so the member finds them together on its next step.
        Slots(&member).SetNextPanelMoveData(PcMoveData({}, panel));
        Action(member).SetAttack(true);
    }
    static PcActionNormal& Action(engine::Object& member) { return *member.GetComponent<PcActionNormal>(); }
    static TvActionScript& Script(engine::Object& member) { return *member.GetComponent<TvActionScript>(); }
    static int32_t Hp(engine::Object& enemy) { return enemy.GetComponent<EnemyData>()->Data->Hp(); }
    /// The damage of one fresh normal hit of the member on the status.
    int32_t FreshDamage(engine::Object& member, const TemporaryBattleStatusBase& defender) const {
        const auto& attacker = *member.GetComponent<PcData>()->Data;
        BattleCalc::CharaActionData action;
        action.ActionAttribute = attacker.BaseAttribute();
        action.IsAttackLast = true;
        action.CriticalRate = PcActionNormal::NormalAttackCriticalRate;
        action.PrismDropProb = attacker.PrismDrop();
        return BattleCalc::BattleDamage(attacker, action, defender, true).Damage;
    }
    /// Frames until the member's "ATK" section has started and ended, at most 100.
    int StepUntilStrikeEnds(engine::Object& member) {
        int frames = 0;
        // Remembers that the section has begun. `IsEnd` alone could already hold before the
        // strike, or for another section, and the loop would stop too early. A return of 100 means
        // the strike did not finish, so callers check for less.
        bool started = false;
        while (frames < 100 && !(started && Script(member).IsEnd())) {
            test.Step();
            ++frames;
            started = started || Script(member).CurrentAction() == "ATK";
        }
        return frames;
    }
    /// A boss lane object of the boss on the lane, registered.
    engine::Object& BossArea(const std::string& name, int lane, BossDamage::Line line, bool damageSwitch,
                             engine::Object& boss) {
        engine::Object& area = test.Create(name, enemiesObject);
        // Lanes count from 1 and the table from 0, so lane 2 takes `LaneY[1]`.
        area.SetLocalPosition({500, LaneY[lane - 1], 0});
        area.AddComponent<EnemyData>();
        auto& data = area.AddComponent<BossData>();
        // The main area gets no parts data, so `damageSwitch` has no effect for it.
        if (line != BossDamage::Line::MAIN) {
            data.partsData = std::make_shared<TemporaryBattleBossParts>(Row(2, "b00001"), nullptr);
            data.partsData->IsDamageSwitch = damageSwitch;
        }
        auto& damage = area.AddComponent<BossDamage>();
        damage.SetLineNo(line);
        damage.SetBossObject(&boss);
        // Comes last, once the line and the boss are set, so the registry receives a finished
        // area.
        registry->AddEnemy(area);
        return area;
    }

    PcAttackTopRandom random;
    std::vector<engine::Object*> members;
};

struct PcJumpRow {
    int32_t to;
    const char* motion;  ///< while the jump runs; nullptr: no jump
};

class PcActionNormalAttackJump : public PcActionNormalAttack, public testing::WithParamInterface<PcJumpRow> {};

// Panels 4, 5 and 6 are in the same lane, so the target is found in each row and the "atk" routine
// runs with or without a jump.
TEST_P(PcActionNormalAttackJump, BacksToAPanelOnTheLeftStepsOtherwiseAndNeverJumpsFromItsOwnPanel) {
    // After a skipped set-up `members` is empty, and `Stand` would throw on its first access.
    if (IsSkipped()) return;
    const PcJumpRow& row = GetParam();
    engine::Object& member = Stand(0, 5);
    Still("target", 900, 2);
    test.Step();
    Command(member, row.to);
    std::string seen;
    // Keeps the motion of the first frame on which a jump component is present. If none turns up
    // in three frames, the text stays empty, which is what the row without a motion expects.
    for (int frame = 0; frame < 3 && seen.empty(); ++frame) {
        test.Step();
        if (member.GetComponent<JumpMoveBehaviour>())
            seen = member.GetComponent<CharacterBodyBehaviour>()->getMotionName();
    }
    EXPECT_EQ(seen, row.motion ? row.motion : "");
    EXPECT_TRUE(Action(member).IsExistsEnumerator("atk"));
    ASSERT_EQ(Action(member).TargetEnemies().size(), 1u);
    EXPECT_EQ(Action(member).TargetEnemies()[0]->Name(), "target");
}

INSTANTIATE_TEST_SUITE_P(Rows, PcActionNormalAttackJump,
                         testing::Values(PcJumpRow{4, "back"}, PcJumpRow{6, "step"}, PcJumpRow{5, nullptr}));

TEST_F(PcActionNormalAttack, WithoutATargetInTheLaneTheMemberOnlyWalksToItsPanelItsHitShakeCut) {
    if (IsSkipped()) return;
    engine::Object& member = Stand(0, 5);
    Still("elsewhere", 900, 1);
    test.Step();
    engine::Object* body = member.Find("Body");
    ASSERT_NE(body, nullptr);
    // Ten seconds is far longer than the test runs, so if the shake has stopped after one frame it
    // was cut and did not simply run out.
    const engine::TweenId shake = test.runtime.Tweens().Shake(*body, {10, 5, 0}, 10);
    Action(member).SetDamagetTween(shake);
    Command(member, 6);
    test.Step();
    EXPECT_EQ(Action(member).DamageTween, 0u);
    EXPECT_FALSE(test.runtime.Tweens().IsRunning(shake));
    EXPECT_TRUE(Action(member).TargetEnemies().empty());
    EXPECT_TRUE(Action(member).IsExistsEnumerator("move"));
    EXPECT_FALSE(Action(member).IsExistsEnumerator("atk"));
}

struct PcHitRow {
    std::size_t member;  ///< 0: one "atk" line, 1: three
    float dy;            ///< the enemy's local y less the member's
    int hits;
};

class PcActionNormalAttackHits : public PcActionNormalAttack, public testing::WithParamInterface<PcHitRow> {};

// The reach includes its edge: 70 units up or down still hit, 70.1 do not. Out of reach the "atk"
// lines are counted all the same, so `AttackCount` is 1 or 3 even where no HP is lost.
TEST_P(PcActionNormalAttackHits, EachAtkLineDealsItsShareOfAFreshDamageWithinTheReach) {
    if (IsSkipped()) return;
    const PcHitRow& row = GetParam();
    engine::Object& member = Stand(row.member, 5);
    engine::Object& enemy = Still("target", 900, 2);
    // Replaces the lane's height from `Still` with one measured from the member, so `dy` is
    // exactly the distance under test.
    enemy.SetLocalPosition({900, member.LocalPosition().y + row.dy, 0});
    test.Step();
    const int32_t lines = row.member == 0 ? 1 : 3;
    // Integer division drops the remainder for each line. A full damage of 40 on three lines, for
    // example, would be 13 each and 39 in all, so the expected loss is built from the share and
    // not from the full damage.
    const int32_t share = FreshDamage(member, *enemy.GetComponent<EnemyData>()->Data) / lines;
    // A share of 0 would make a hit look like a miss, and a total of 100 or more would kill the
    // enemy and hide how many lines struck.
    ASSERT_GT(share, 0);
    ASSERT_LT(share * lines, 100);
    Command(member, 5);
    EXPECT_LT(StepUntilStrikeEnds(member), 100);
    EXPECT_EQ(Script(member).AttackCount(), lines);
    EXPECT_EQ(Hp(enemy), 100 - share * row.hits);
}

INSTANTIATE_TEST_SUITE_P(Rows, PcActionNormalAttackHits,
                         testing::Values(PcHitRow{0, 0, 1}, PcHitRow{1, 0, 3}, PcHitRow{1, 70, 3},
                                         PcHitRow{1, -70, 3}, PcHitRow{1, 70.1f, 0}, PcHitRow{0, -70.1f, 0}));

TEST_F(PcActionNormalAttack, TheStrikeAimsTheSectionAtTheMeetingPointWithTheFirstTarget) {
    if (IsSkipped()) return;
    random.value = 0.5f;  // 20 units forward
    engine::Object& member = Stand(0, 5);
    engine::Object& enemy = Still("target", 900, 2);
    test.Step();
    Command(member, 5);
    test.Step(2);
    ASSERT_EQ(Script(member).CurrentAction(), "ATK");
    // Subtracting the transformed origin leaves just the direction and scale of the member, so 20
    // local units become an offset in world space.
    const engine::Vector3 offset = member.TransformPoint({20, 0, 0}) - member.TransformPoint({});
    // The enemy stands still, yet the expected point is calculated with a speed of 150: the aim
    // goes by the speed value and not by whether the enemy is walking at the moment.
    const engine::Vector3 expected = PcActionNormal::StrikePoint(member.Position(), enemy.Position(), 150, offset);
    EXPECT_NEAR(Script(member).TargetPosition.x, expected.x, 1e-3);
    EXPECT_NEAR(Script(member).TargetPosition.y, enemy.Position().y, 1e-3);
    ASSERT_EQ(Script(member).HitTargetList.size(), 1u);
    EXPECT_EQ(Script(member).HitTargetList[0].Get(), &enemy);
    EXPECT_TRUE(Action(member).IsBeforeAttackMove());
}

TEST_F(PcActionNormalAttack, PursuitsFollowEachLineWithTheStrongestBuffOfTheMembersAttribute) {
    if (IsSkipped()) return;
    engine::Object& member = Stand(1, 5);
    auto& record = *member.GetComponent<PcData>()->Data;
    // Gives the member a known attribute by replacing its master row under the same id. The
    // expected follow-ups then do not depend on the sample data.
    MasterChara::Columns columns;
    columns.id = record.m_MasterCharaId;
    columns.attribute = Attribute::Fire;
    MasterData::charaList().insert_or_assign(columns.id, std::make_shared<MasterChara>(columns));
    const Attribute own = Attribute::Fire;
    // The Water buff is the highest but of another attribute, and the Fire buff is weaker than the
    // self one, so 1.17 must win on every line.
    record.StaticEquipmentBuffList() = {PcAttackPassive(EffectType::SELF_ATTR_PURSUIT, 1.17f),
                                        PcAttackPassive(EffectType::ATTR_PURSUIT_WATER, 2),
                                        PcAttackPassive(EffectType::ATTR_PURSUIT_FIRE, 0.46f)};
    engine::Object& enemy = Still("target", 900, 2);
    test.Step();
    Command(member, 5);
    std::vector<AdditionalAttack*> seen;
    for (int frame = 0; frame < 100 && seen.size() < 3; ++frame) {
        test.Step();
        // A follow-up may stay on the member for several frames, so it is counted and checked
        // once, when first seen.
        for (AdditionalAttack* follow : member.GetComponents<AdditionalAttack>())
            if (std::find(seen.begin(), seen.end(), follow) == seen.end()) {
                seen.push_back(follow);
                EXPECT_EQ(follow->ActionAttribute, own);
                EXPECT_FLOAT_EQ(follow->AttackRate, 1.17f);
                EXPECT_EQ(follow->DelayTime, 0);
                ASSERT_EQ(follow->TargetList.size(), 1u);
                EXPECT_EQ(follow->TargetList[0].Get(), &enemy);
            }
    }
    EXPECT_EQ(seen.size(), 3u) << "one follow-up for each of the three lines";
    EXPECT_EQ(member.GetComponent<ShockAttack>(), nullptr);
}

// The attack lists the lane's enemies from near to far, including the one that cannot be targeted,
// and leaves out the enemy at 600 because it is in lane 3. The wave and the strike are then given
// just the first entry.
TEST_F(PcActionNormalAttack, AShockWaveTakesTheWholeLaneButHandsOnOnlyTheFirst) {
    if (IsSkipped()) return;
    engine::Object& member = Stand(0, 5);
    member.GetComponent<PcData>()->Data->StaticStoneBuffList() = {PcAttackPassive(EffectType::SHOCK_WAVE, 1)};
    engine::Object& near = Still("near", 700, 2);
    engine::Object& hidden = Still("hidden", 800, 2);
    hidden.GetComponent<EnemyData>()->SetIsEnableTarget(false);
    Still("elsewhere", 600, 3);
    test.Step();
    Command(member, 5);
    test.Step();
    std::vector<std::string> targets;
    for (const auto& target : Action(member).TargetEnemies()) targets.push_back(target->Name());
    EXPECT_EQ(targets, (std::vector<std::string>{"near", "hidden"}));
    ShockAttack* wave = nullptr;
    // The wave comes with the strike, some frames after the targets were chosen, so it has to be
    // waited for.
    for (int frame = 0; frame < 100 && !wave; ++frame) {
        test.Step();
        wave = member.GetComponent<ShockAttack>();
    }
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->TargetList.size(), 1u);
    EXPECT_EQ(wave->TargetList[0].Get(), &near);
    ASSERT_EQ(Script(member).HitTargetList.size(), 1u);
    EXPECT_EQ(Script(member).HitTargetList[0].Get(), &near);
}

// The areas fill lanes 1 to 3 and the members stand on panels 2, 5 and 8, one in each lane. The
// first member's target is swapped for the main area because that part has its switch on; the
// third keeps its part, whose switch is off.
TEST_F(PcActionNormalAttack, APartWithItsDamageSwitchOnHandsTheAttackToTheMainArea) {
    if (IsSkipped()) return;
    engine::Object& boss = test.Create("boss", bossHolder);
    BossArea("part", 1, BossDamage::Line::PARTS_1, true, boss);
    engine::Object& main = BossArea("main", 2, BossDamage::Line::MAIN, false, boss);
    engine::Object& other = BossArea("other", 3, BossDamage::Line::PARTS_2, false, boss);
    test.Step();
    struct {
        std::size_t member;
        int32_t panel;
        engine::Object* expected;
    } const rows[] = {{0, 2, &main}, {1, 5, &main}, {2, 8, &other}};
    for (const auto& row : rows) {
        engine::Object& member = Stand(row.member, row.panel);
        Command(member, row.panel);
    }
    test.Step();
    for (const auto& row : rows) {
        const auto& targets = Action(*members[row.member]).TargetEnemies();
        ASSERT_EQ(targets.size(), 1u) << row.panel;
        EXPECT_EQ(targets[0].Get(), row.expected) << row.panel;
    }
}

TEST_F(PcActionNormalAttack, AStrikeOnABossLaneTakesAFreshHitFromTheBossThroughItsReceiver) {
    if (IsSkipped()) return;
    TemporaryMonsterBase row = Row(730, "b50001", 5000);
    row.ai_label = "pc_attack_boss";
    // `Create` is given just the id, so the row must be in the monster list before the call.
    TemporaryData::BattleData().monsterBaseList.push_back(row);
    const auto status = TemporaryBattleBoss::Create(730);
    ASSERT_TRUE(status);
    TemporaryData::BattleData().BossList() = {status};
    engine::Object& boss = test.Create("boss", bossHolder);
    // One status object is shared by the battle data, the boss and its main area. If the area held
    // another one, the hit would not show in the HP read below.
    boss.AddComponent<BossData>().mainData = status;
    engine::Object& main = BossArea("main", 2, BossDamage::Line::MAIN, false, boss);
    main.GetComponent<BossData>()->mainData = status;
    main.GetComponent<BossDamage>()->SetBossStatus(status);
    engine::Object& member = Stand(0, 5);
    test.Step();
    // Read after the first frame and just before the command, so the difference is the strike's
    // alone.
    const int32_t before = status->Hp();
    const int32_t hit = FreshDamage(member, *status);
    ASSERT_GT(hit, 0);
    Command(member, 5);
    EXPECT_LT(StepUntilStrikeEnds(member), 100);
    EXPECT_EQ(status->Hp(), before - hit);
    EXPECT_EQ(status->ModeDamage(), hit);
}

struct PcReturnRow {
    float speed;
    /// Frames after the one in which the section ended: the script ends after the member's routines
    /// have stepped, which see the end on the next frame.
    int framesAfterEnd;
};

class PcActionNormalAttackReturn : public PcActionNormalAttack, public testing::WithParamInterface<PcReturnRow> {};

// At double speed the return starts on the next frame the routines run, at normal speed two frames
// after that: 1 and 3 frames counted from the end. The count starts on the right frame because
// `StepUntilStrikeEnds` stops on the one where the section ended.
TEST_P(PcActionNormalAttackReturn, StartsOnTheSectionsEndAtDoubleSpeedAndTwoFramesLaterAtNormalSpeed) {
    if (IsSkipped()) return;
    const PcReturnRow& row = GetParam();
    TimeUtil::SetAnimationTimeScale(row.speed);
    engine::Object& member = Stand(0, 5);
    Still("target", 900, 2);
    test.Step();
    Command(member, 5);
    ASSERT_LT(StepUntilStrikeEnds(member), 100);
    int frames = 0;
    while (!Action(member).IsExistsEnumerator("atk to move") && frames < 10) {
        test.Step();
        ++frames;
    }
    EXPECT_EQ(frames, row.framesAfterEnd);
    EXPECT_FALSE(Action(member).IsExistsEnumerator("atk"));
}

INSTANTIATE_TEST_SUITE_P(Rows, PcActionNormalAttackReturn,
                         testing::Values(PcReturnRow{2, 1}, PcReturnRow{1, 3}));

TEST_F(PcActionNormalAttack, AFirstTargetGoneBeforeTheStrikeSendsTheMemberStraightBack) {
    if (IsSkipped()) return;
    engine::Object& member = Stand(0, 5);
    engine::Object& enemy = Still("target", 900, 2);
    test.Step();
    // The command goes to another panel, so the member jumps first. That leaves frames between
    // choosing the target and striking, in which the target can vanish.
    Command(member, 4);
    test.Step();
    ASSERT_TRUE(Action(member).IsExistsEnumerator("atk"));
    test.runtime.DestroyImmediate(enemy);
    for (int frame = 0; frame < 10 && !Action(member).IsExistsEnumerator("atk to move"); ++frame) test.Step();
    EXPECT_TRUE(Action(member).IsExistsEnumerator("atk to move"));
    EXPECT_NE(Script(member).CurrentAction(), "ATK");
    // The lost target cancels the strike but not the move: the member still belongs to the panel
    // it was sent to.
    EXPECT_EQ(LastPanel(&member), 4);
}

}  // namespace

// Hits on a boss's lane objects: the number on the node of the lane that shows it, the part status by
// label, the prism worth, one break per part and a break held back while deaths are locked, the stun
// window of the lane or of the body, the body's shake, the heal shown on the lane's own node, the held
// and the real death, the one death a death prevention holds, the timed recoveries of a boss and of a
// part, and the break's slot fades and gauge removal.

#include "EnemyFieldFixture.h"
#include "../battle_party/BattleStateStage.h"

#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossApparentDeath.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossDeath.h"
#include "battle/enemies/BossPartsBreak.h"
#include "battle/enemies/BossPartsDeath.h"
#include "battle/enemies/BossPartsDeathEffect.h"
#include "battle/enemies/EnemyData.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "battle/rules/TimeAutoRecover.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::EnemyFieldFixture;
using battle_party_testing::BattleStateStage;

// Drives damage, stuns, heals, breaks and deaths through BossDamage lanes on a boss built by hand,
// and reads the results from the shared status, the body's components and the canvas. A case adds
// its part rows first, then calls MakeBoss, then Lane, because each step reads what the one before
// left. The lanes of one boss share a body and a status, so a hit on one lane shows in the state
// the others see. Cases that depend on time step the runtime by frames; the rest check the state
// straight after the call.
constexpr int32_t BossHitId = 710;
constexpr const char* BossHitAi = "boss_hit";

// Fixture for a single boss at a time: MakeBoss replaces body and status, and Lane binds new lanes
// to whichever boss was made last.
struct BossDamageHitTest : EnemyFieldFixture {
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The damage numbers appear as children of this canvas, which is where the cases look for
        // "boss_damage1" and "boss_damage2".
        canvas = &test.Create("CanvasBeforeUI");
        canvas->SetPosition({0, 0, -5});
    }
    void TearDown() override {
        // The part rows live in a static table that outlasts the fixture, so they are removed here
        // or the next test's boss would get them too.
        MasterData::battleBossParts().clear();
        EnemyFieldFixture::TearDown();
    }

    /// A part row of the boss: carved (hp type 1) or on top (2), its share of the boss's HP in percent.
    static void PartRow(const std::string& label, int32_t lane, int32_t share, int32_t stunTarget = 0,
                        int32_t hpType = 1) {
        // Row ids follow the table size, so the first row gets 1 and the second 2; clearing the
        // table starts them at 1 again.
        auto& list = MasterData::battleBossParts();
        list.push_back(std::make_shared<const MasterBossParts>(static_cast<int32_t>(list.size()) + 1, BossHitAi, label,
                                                               0, "", "", "", "", lane, share, hpType, stunTarget, 100,
                                                               0, -1, 12.0f, -1));
    }
    /// A regeneration of the lane's part, or of the boss when the lane has none, without a time.
    TimeAutoRecover& Regeneration(BossDamage& lane, int32_t rate) {
        // The component sits on the body, while the status and the lane set below decide whose HP
        // it heals and where the heal is shown.
        auto& recover = body->AddComponent<TimeAutoRecover>();
        recover.Rate = rate;
        recover.Scale = {2.5f, 2.5f, 1};
        recover.Offset = {0, 100, 0};
        // Without a bound part the regeneration works on the whole boss's status, so the caller
        // binds the lane's label before calling this.
        if (lane.BossPartsStatus()) recover.status = lane.BossPartsStatus();
        else recover.status = status;
        recover.BossDamage = &lane;
        return recover;
    }
    /// The boss of that HP and prism, with the part rows added before.
    void MakeBoss(int32_t hp, int32_t prism = 30) {
        // The row goes into the battle data before Create, which is given only the id. Each call
        // adds a row with the same id, so a case that builds several bosses clears monsterBaseList
        // before each call. The ASSERT leaves only this helper, not the calling test.
        TemporaryMonsterBase row = Row(BossHitId, "b50001", hp);
        row.ai_label = BossHitAi;
        row.prism = prism;
        TemporaryData::BattleData().monsterBaseList.push_back(row);
        status = TemporaryBattleBoss::Create(BossHitId);
        ASSERT_TRUE(status);
        body = &test.Create("b50001", bossHolder);
        // The shake test looks up this Body/Image path and expects the image to move under a hit.
        test.Create("Image", &test.Create("Body", body));
    }
    // A hit area carrying a BossDamage for the current boss. The label is set last because the
    // part it binds comes from the part list of the status set just before. With an empty label
    // the lane stays without a part, as for the main lane.
    BossDamage& Lane(BossDamage::Line line, const std::string& label = "") {
        auto& damage = HitArea("lane" + std::to_string(static_cast<int>(line)), 900, static_cast<int>(line))
                           .AddComponent<BossDamage>();
        damage.SetBossObject(body);
        damage.SetLineNo(line);
        damage.SetBossStatus(status);
        if (!label.empty()) damage.SetBossPartsLabel(label);
        return damage;
    }
    // A hit with the default rate of 100 that does not stun, unless the caller says otherwise.
    static DamageData BossHitOf(int32_t damage, bool stuns = false, int32_t prismDropProb = 100) {
        DamageData hit;
        hit.Damage = damage;
        hit.IsPiyori = stuns;
        hit.PrismDropProb = prismDropProb;
        return hit;
    }
    // The number of break components on the body; a second break of the same part would raise it
    // to 2.
    std::size_t Breaks() const { return body->GetComponents<BossPartsDeath>().size(); }

    // Both pointers are plain and owned by the runtime; body is set by MakeBoss and is null before
    // it.
    engine::Object* canvas = nullptr;
    engine::Object* body = nullptr;
    std::shared_ptr<TemporaryBattleBoss> status;
};

// One row of the prism table; the boss's own prism is MakeBoss's default of 30 in each row.
struct BossPrismCase {
    const char* label;
    int32_t hp;
    int32_t damage;
    int32_t prismDropProb;
    float expected;
};

// The worth is prism times damage over maximum HP, times the rate in whole hundreds. For rate_150
// that is 30 * 150 / 3000 * 1 = 1.5, since 150 counts as one hundred. For rate_200 the rate of 250
// counts as two: 30 * 300 / 3000 * 2 = 6. A rate of 99 holds no whole hundred and gives 0, and a
// maximum of 0 gives 0 instead of a division by zero.
TEST_F(BossDamageHitTest, APrismIsWorthTheShareOfTheTotalMaximumTimesTheWholeHundredsOfTheRate) {
    if (IsSkipped()) return;
    for (const BossPrismCase& row : {BossPrismCase{"rate_150", 3000, 150, 150, 1.5f},
                                     BossPrismCase{"rate_99", 3000, 150, 99, 0},
                                     BossPrismCase{"rate_200", 3000, 300, 250, 6},
                                     BossPrismCase{"no_maximum", 0, 150, 150, 0}}) {
        SCOPED_TRACE(row.label);
        // The rounds reuse one boss id, so the earlier row has to go before the next boss is
        // created.
        TemporaryData::BattleData().monsterBaseList.clear();
        MakeBoss(row.hp);
        EXPECT_FLOAT_EQ(BossDamage::PrismPoints(*status, BossHitOf(row.damage, false, row.prismDropProb)), row.expected);
    }
}

// The two "twin" rows differ only in their share, 10 and 20 percent, so the test can tell which of
// them was bound.
TEST_F(BossDamageHitTest, ALabelBindsTheFirstPartOfItAndAnUnknownOneLeavesTheLaneWithoutPart) {
    if (IsSkipped()) return;
    PartRow("arm_r", 1, 10);
    PartRow("twin", 3, 10);
    PartRow("twin", 3, 20);
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
    ASSERT_TRUE(lane.BossPartsStatus());
    EXPECT_EQ(lane.BossPartsStatus()->GetMasterData().label(), "arm_r");
    lane.SetBossPartsLabel("twin");
    ASSERT_TRUE(lane.BossPartsStatus());
    // Index 0 is arm_r and index 1 the first twin, so the parts list keeps the order of the rows.
    EXPECT_EQ(lane.BossPartsStatus(), status->GetPartsList()[1]);
    // Emptied here so that the count below covers only the lookup of the unknown label.
    logged.clear();
    lane.SetBossPartsLabel("tail");
    // The lane keeps the unknown label as its text, yet drops the part it had before and logs one
    // line.
    EXPECT_EQ(lane.BossPartsLabel(), "tail");
    EXPECT_FALSE(lane.BossPartsStatus());
    EXPECT_EQ(logged.size(), 1u);
}

// Follows one part from full HP through its break to a heal. Hits of 30 and 70 use up its 100 HP,
// the hit of 40 then goes to the body, and the heal of 25 returns to the part.
TEST_F(BossDamageHitTest, TheNumberShowsOnThePartsLaneWhileItLivesThenOnTheBodysAndTheHealOnTheLanesOwn) {
    if (IsSkipped()) return;
    PartRow("arm_r", 1, 10);
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
    TemporaryBattleBossParts& part = *lane.BossPartsStatus();
    // Ten percent of the boss's 1000 HP.
    ASSERT_EQ(part.Hp(), 100);
    lane.SetDamage(BossHitOf(30), false);
    ASSERT_NE(canvas->Find("boss_damage1"), nullptr);
    EXPECT_EQ(canvas->Find("boss_damage2"), nullptr);
    EXPECT_EQ(canvas->Find("boss_damage1")->Position().x, lane.GetObject().Position().x)
        << "without a shown entry the number stands on the lane object";
    EXPECT_EQ(part.Hp(), 70);
    EXPECT_EQ(TemporaryData::BattleData().PcMaxDamage, 30);
    lane.SetDamage(BossHitOf(70), false);
    EXPECT_EQ(part.Hp(), 0);
    // Read after the part has reached zero, so the check below measures the third hit alone.
    const int32_t bodyBefore = status->BodyHp();
    lane.SetDamage(BossHitOf(40), false);
    EXPECT_NE(canvas->Find("boss_damage2"), nullptr);
    EXPECT_EQ(status->BodyHp(), bodyBefore - 40);
    // The mode's damage counts hits on the part and on the body alike: 30 + 70 + 40 = 140.
    EXPECT_EQ(status->ModeDamage(), 140);
    lane.SetRecover(25, true);
    EXPECT_EQ(part.Hp(), 25) << "the heal reaches the broken part";
    // Three hits and a heal leave only two popups, since later numbers on a node use the popup
    // already there.
    EXPECT_EQ(canvas->GetComponentsInChildren<BattleDamagePopUp>().size(), 2u);
}

// The hit takes exactly the HP that is left, 5 of 5, so reaching zero is enough for a break and no
// surplus damage is needed.
TEST_F(BossDamageHitTest, APartAtZeroBreaksOnceAndTheNextHitGoesToTheBody) {
    if (IsSkipped()) return;
    PartRow("arm_r", 1, 10);
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
    TemporaryBattleBossParts& part = *lane.BossPartsStatus();
    part.SetHp(5);
    lane.SetDamage(BossHitOf(5), false);
    EXPECT_EQ(Breaks(), 1u);
    EXPECT_EQ(lane.GetObject().GetComponents<BossPartsDeathEffect>().size(), 1u);
    EXPECT_TRUE(part.IsDeathEffect);
    // The comeback time is the 12.0 of the part's master row, set at the break and counted down
    // from there.
    EXPECT_FLOAT_EQ(part.RepopTime, 12.0f);
    // Taken after the break, so only the next hit of 10 enters the comparison.
    const int32_t bodyBefore = status->BodyHp();
    lane.SetDamage(BossHitOf(10), false);
    test.Step();
    EXPECT_EQ(Breaks(), 1u);
    EXPECT_EQ(status->BodyHp(), bodyBefore - 10);
    EXPECT_LT(part.RepopTime, 12.0f) << "the comeback counts down each frame";
}

// The lock delays the break but not the damage: HP falls to 0 at once, while the break and its
// flag wait for the lane's own frame update.
TEST_F(BossDamageHitTest, APartKilledWhileDeathsAreLockedBreaksOnTheFirstFrameAfterTheLockGoes) {
    if (IsSkipped()) return;
    PartRow("arm_r", 3, 10);
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_2, "arm_r");
    lane.SetLockDied(true);
    // The part has 100 HP, so a hit of 500 is far more than needed, and HP stops at 0 instead of
    // going negative.
    lane.SetDamage(BossHitOf(500), false);
    EXPECT_EQ(lane.BossPartsStatus()->Hp(), 0);
    test.Step(3);
    EXPECT_EQ(Breaks(), 0u);
    EXPECT_FALSE(lane.BossPartsStatus()->IsDeathEffect);
    lane.SetLockDied(false);
    test.Step();
    EXPECT_EQ(Breaks(), 1u);
    EXPECT_TRUE(lane.BossPartsStatus()->IsDeathEffect);
    // One more frame shows that the held break is not repeated while the part stays at zero.
    test.Step();
    EXPECT_EQ(Breaks(), 1u);
}

// One row of the stun table: where a DisableStunTimeCondition sits, whether the part is a stun
// target, whether the boss is already stunned, and whether the hit should stun.
struct BossStunWindowCase {
    const char* label;
    int32_t stunTarget;
    bool windowOnLane;
    bool windowOnBody;
    bool bossStunned;
    bool stuns;
};

// Only one window counts per hit. With stunTarget 1 a window on the lane blocks the stun and one
// on the body does not; with stunTarget 0 it is the reverse. A boss that is already stunned gets
// no new stun, even with no window at all.
TEST_F(BossDamageHitTest, AStunHitConsultsTheLanesWindowForAStunTargetPartElseTheBodys) {
    if (IsSkipped()) return;
    for (const BossStunWindowCase& row : {BossStunWindowCase{"free", 1, false, false, false, true},
                                          BossStunWindowCase{"lane_window", 1, true, false, false, false},
                                          BossStunWindowCase{"body_window_part_target", 1, false, true, false, true},
                                          BossStunWindowCase{"body_window", 0, false, true, false, false},
                                          BossStunWindowCase{"lane_window_no_target", 0, true, false, false, true},
                                          BossStunWindowCase{"boss_stunned", 1, false, false, true, false}}) {
        SCOPED_TRACE(row.label);
        // Both tables are emptied each round, or the new boss would be built with the earlier
        // rounds' parts as well.
        MasterData::battleBossParts().clear();
        TemporaryData::BattleData().monsterBaseList.clear();
        PartRow("arm_r", 1, 10, row.stunTarget);
        MakeBoss(1000);
        BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
        if (row.windowOnLane) lane.GetObject().AddComponent<DisableStunTimeCondition>();
        if (row.windowOnBody) body->AddComponent<DisableStunTimeCondition>();
        status->SetIsStun(row.bossStunned);
        lane.SetDamage(BossHitOf(10, true), false);
        // The stun condition is expected on the object of the lane that was hit, not on the boss's
        // body.
        EXPECT_EQ(lane.GetComponent<StunCondition>() != nullptr, row.stuns);
    }
}

// A second hit ends the running shake before it starts its own, so offsets do not add up. A tween
// on the lane object itself suppresses the new shake, and the tween id then stays the same.
TEST_F(BossDamageHitTest, AHitShakesTheBodysImageOnceAtATimeUnlessTheLaneItselfIsTweening) {
    if (IsSkipped()) return;
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::MAIN);
    engine::Object* image = body->Find("Body/Image");
    lane.SetDamage(BossHitOf(10), false);
    const engine::TweenId first = lane.DamageShakeTween();
    EXPECT_TRUE(test.runtime.Tweens().IsRunning(first));
    // A frame passes so that the first shake can move the image; without it the position check
    // below would prove little.
    test.Step();
    lane.SetDamage(BossHitOf(10), false);
    EXPECT_FALSE(test.runtime.Tweens().IsRunning(first));
    EXPECT_TRUE(test.runtime.Tweens().IsRunning(lane.DamageShakeTween()));
    EXPECT_EQ(image->LocalPosition().x, 0) << "the image starts the new shake from its place";
    // This shake runs on the lane object and not on the image, which is the case where a hit must
    // leave the image's tween alone.
    test.runtime.Tweens().Shake(lane.GetObject(), {1, 1, 0}, 1);
    const engine::TweenId second = lane.DamageShakeTween();
    lane.SetDamage(BossHitOf(10), false);
    EXPECT_EQ(lane.DamageShakeTween(), second);
}

// Both ways in, SetDamage and SetTotalDamage, have to respect the target flag: HP stays at 1000
// and no number is created.
TEST_F(BossDamageHitTest, AHitOnALaneThatIsNoTargetChangesNothing) {
    if (IsSkipped()) return;
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::MAIN);
    lane.GetComponent<EnemyData>()->SetIsEnableTarget(false);
    lane.SetDamage(BossHitOf(10), true);
    lane.SetTotalDamage(BossHitOf(10));
    EXPECT_EQ(status->BodyHp(), 1000);
    EXPECT_EQ(canvas->Find("boss_damage2"), nullptr);
}

// Each hit of 5000 would kill a boss of 1000 HP. The prevention stops HP at 1 both times, and the
// second hit adds neither another apparent death nor a real one.
TEST_F(BossDamageHitTest, UnderDeathPreventionAKillingHitLeavesOneHpAndOneApparentDeath) {
    if (IsSkipped()) return;
    MakeBoss(1000);
    body->AddComponent<DeathPrevention>();
    BossDamage& lane = Lane(BossDamage::Line::MAIN);
    lane.SetDamage(BossHitOf(5000), false);
    lane.SetDamage(BossHitOf(5000), false);
    EXPECT_EQ(status->Hp(), 1);
    EXPECT_EQ(body->GetComponents<BossApparentDeath>().size(), 1u);
    EXPECT_EQ(body->GetComponent<BossDeath>(), nullptr);
}

// Goes through the prevention's life in order: the killing hit it holds, the mode change, its
// clear, and a last hit that nothing holds any more.
TEST_F(BossDamageHitTest, DeathPreventionHoldsOneDeathOnlyTheNextKillingHitAfterItsClearKills) {
    if (IsSkipped()) return;
    MakeBoss(1000);
    auto& prevention = body->AddComponent<DeathPrevention>();
    prevention.Setup(status, 0, 3);
    BossDamage& lane = Lane(BossDamage::Line::MAIN);
    lane.SetDamage(BossHitOf(10000), false);
    ASSERT_EQ(status->Hp(), 1);
    // The mode change is begun before it is queried, and Clear comes only after both.
    prevention.BeginModeChange();
    EXPECT_TRUE(prevention.ModeChange());
    prevention.Clear();
    // The component is checked after a frame, once the clear has taken effect and removed it from
    // the body.
    test.Step();
    EXPECT_EQ(body->GetComponent<DeathPrevention>(), nullptr);
    // The boss was left at 1 HP, so a small hit of 10 is enough to kill.
    lane.SetDamage(BossHitOf(10), false);
    EXPECT_EQ(status->Hp(), 0);
    EXPECT_NE(body->GetComponent<BossDeath>(), nullptr);
}

// With a rate of 5 and a maximum of 1000 each heal is 50. The first comes on the first frame, 500
// to 550, and those at 8 and 16 seconds bring it to 650.
TEST_F(BossDamageHitTest, ABossRegenerationWithoutATimeHealsThroughItsLaneEveryEightSecondsWhileTheBossLives) {
    if (IsSkipped()) return;
    MakeBoss(1000);
    BattleStateStage stage(test);
    stage.Enter(Battle::Status::Battle);
    BossDamage& lane = Lane(BossDamage::Line::MAIN);
    status->SetHp(500);
    // Held by a Ref because the component destroys itself when the boss dies; the Ref then tests
    // false, where a plain reference would dangle.
    const engine::Ref<TimeAutoRecover> recover(&Regeneration(lane, 5));
    test.Step();
    EXPECT_EQ(status->Hp(), 550) << "5 % of the whole maximum at once";
    EXPECT_NE(recover->Target(), nullptr);
    EXPECT_NE(canvas->Find("boss_damage2"), nullptr) << "the heal shows on the lane";
    // Seventeen seconds pass the heals at 8 and 16 but stay short of the one due at 24.
    test.Step(17 * FramesPerSecond);
    EXPECT_EQ(status->Hp(), 650) << "and at 8 and 16 s";
    ASSERT_TRUE(recover);
    // An endless regeneration does not use up its time, so the value is unchanged after 17
    // seconds.
    EXPECT_FLOAT_EQ(recover->ActiveTime, TimeAutoRecover::EndlessTime);
    status->SetHp(0);
    test.Step();
    EXPECT_FALSE(recover) << "a dead boss regenerates no more";
}

// The part is of the on-top kind, hp type 2, and both HP values start below their maximum so that
// a heal going to the wrong one would show.
TEST_F(BossDamageHitTest, APartsRegenerationHealsThePartAloneAndEndsWhenItsBossDies) {
    if (IsSkipped()) return;
    PartRow("arm_r", 1, 20, 0, 2);
    MakeBoss(1000);
    BattleStateStage stage(test);
    stage.Enter(Battle::Status::Battle);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
    ASSERT_TRUE(lane.BossPartsStatus());
    TemporaryBattleBossParts& part = *lane.BossPartsStatus();
    // The part's HP is set first and the boss's after it, so 500 is the value the body check
    // starts from.
    part.SetHp(100);
    status->SetHp(500);
    const engine::Ref<TimeAutoRecover> recover(&Regeneration(lane, 10));
    test.Step();
    EXPECT_EQ(part.Hp(), 100 + part.BaseMaxHp() / 10) << "a tenth of the part's own maximum";
    EXPECT_EQ(status->BodyHp(), 500);
    // Only the boss is brought to zero; the part still has HP, which shows that the boss's death
    // is what ends the regeneration.
    status->SetHp(0);
    test.Step();
    EXPECT_FALSE(recover);
    EXPECT_GT(part.Hp(), 0);
}

// Runs the same killing hit twice. Without the lock the death component is there as soon as
// SetDamage returns; with the lock it appears in the frame after the release.
TEST_F(BossDamageHitTest, TheBodyAtZeroDiesAtOnceOrOnTheFirstFrameAfterTheLockAndThenTakesNoHits) {
    if (IsSkipped()) return;
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        TemporaryData::BattleData().monsterBaseList.clear();
        MakeBoss(1000);
        BossDamage& main = Lane(BossDamage::Line::MAIN);
        // The lanes are destroyed during the steps below, so they are watched through Refs and the
        // references main and part are not used after that.
        engine::Ref<engine::Object> mainObject(&main.GetObject());
        BossDamage& part = Lane(BossDamage::Line::PARTS_1);
        engine::Ref<engine::Object> other(&part.GetObject());
        main.SetLockDied(locked);
        // The second lane has no part of its own and is locked and released together with the
        // first, so neither of them can start the death early.
        part.SetLockDied(locked);
        main.SetDamage(BossHitOf(5000), false);
        EXPECT_EQ(body->GetComponent<BossDeath>() != nullptr, !locked);
        if (locked) {
            test.Step();
            EXPECT_EQ(body->GetComponent<BossDeath>(), nullptr);
            main.SetLockDied(false);
            part.SetLockDied(false);
        }
        test.Step();
        EXPECT_NE(body->GetComponent<BossDeath>(), nullptr);
        EXPECT_FALSE(mainObject) << "the killed lane goes";
        EXPECT_FALSE(other) << "and every other lane on its next frame";
    }
    // The body here is the dying one from the locked round. Its lanes are gone, so a new one is
    // made to deliver the hit.
    const int32_t modeDamage = status->ModeDamage();
    Lane(BossDamage::Line::MAIN).SetDamage(BossHitOf(10), false);
    EXPECT_EQ(status->ModeDamage(), modeDamage) << "a dying boss takes no hits";
}

// Follows a break over time: first the tint, then the slot fades, and last the removal of the
// gauge. StartDeath gets the slots to hide, the slots of the broken look and the lane number.
TEST_F(BossDamageHitTest, ABreakTintsAndFadesThePartsSlotsShowsTheBrokenLookAndTakesTheGaugeAfterTwentySteps) {
    if (IsSkipped()) return;
    MakeBoss(1000);
    auto& controller = body->AddComponent<BossActionNormal>();
    // The controller is needed only to hold the gauge, so its own updates are switched off.
    controller.SetEnabled(false);
    engine::Ref<engine::Object> gauge(&test.Create("BossPartsUI1"));
    gauge->AddComponent<BossActionView>();
    controller.SetBossPartsUI1(gauge.Get());
    auto& alphas = body->AddComponent<SkeletonSlotAlphaAnimation>();
    // An older record for line1_on, put in to show that the break replaces it.
    alphas.setData("line1_on", 0, 1);
    auto& death = body->AddComponent<BossPartsDeath>();
    death.StartDeath({"arm_back"}, {"line1_on"}, 1);
    test.Step();
    const auto& colours = body->GetComponent<SkeletonSlotColorAnimation>()->ColorAnimInfo();
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].m_name, "arm_back");
    EXPECT_FLOAT_EQ(colours[0].m_endColor.r, 0.5f);
    EXPECT_FLOAT_EQ(colours[0].m_endColor.g, 0.2f);
    EXPECT_FLOAT_EQ(colours[0].m_endTime, BossPartsDeath::FadeTime);
    // Starts at 1 because one frame has already been stepped above; both loops below go on with
    // the same counter.
    int steps = 1;
    // One record is there from the set-up, so the fades have begun when there are two. The limit
    // of 40 keeps a fade that does not come from hanging the test.
    while (alphas.AlphaAnimInfo().size() < 2 && steps < 40) {
        test.Step();
        ++steps;
    }
    EXPECT_GE(steps, 5) << "the fade waits for the tint";
    std::vector<std::pair<std::string, float>> fades;
    for (const AlphaAnimInfo& info : alphas.AlphaAnimInfo()) fades.emplace_back(info.m_name, info.m_endAlpha);
    // Two records are left, not three: arm_back fades to 0 and line1_on to 1.
    EXPECT_EQ(fades, (std::vector<std::pair<std::string, float>>{{"arm_back", 0.0f}, {"line1_on", 1.0f}}))
        << "the earlier fade of the broken look is dropped";
    // The break component removes itself when its work is done, which may not be before
    // GaugeDeleteFrames steps.
    while (body->GetComponent<BossPartsDeath>() && steps < 80) {
        test.Step();
        ++steps;
    }
    EXPECT_GE(steps, BossPartsDeath::GaugeDeleteFrames);
    EXPECT_TRUE(gauge) << "the gauge fades out first";
    // The gauge outlives the break component for its own fade, and 40 more frames are enough for
    // it to finish.
    test.Step(40);
    EXPECT_FALSE(gauge) << "the gauge fades out and goes";
}

// The port looks for the lane's receiver on the object it is given. An object without one yields
// null and the line None; one with a receiver yields the same lane, line and part as asking it
// directly.
TEST_F(BossDamageHitTest, TheScriptsEnemyPortReachesTheLaneReceiver) {
    if (IsSkipped()) return;
    PartRow("arm_r", 1, 10);
    MakeBoss(1000);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
    BattleEnemies port;
    engine::Object& plain = test.Create("plain");
    EXPECT_EQ(port.BossDamage(plain), nullptr);
    EXPECT_EQ(port.LineNo(plain), BossDamageLine::None);
    EXPECT_EQ(port.BossDamage(lane.GetObject()), &lane);
    EXPECT_EQ(port.LineNo(lane.GetObject()), BossDamageLine::PARTS_1);
    EXPECT_EQ(port.BossPartsStatus(lane.GetObject()), lane.BossPartsStatus());
    port.SetDamage(lane.GetObject(), BossHitOf(30), false);
    port.SetTotalDamage(lane.GetObject(), BossHitOf(30));
    // The part loses 30 of its 100 HP once: the total damage sent after the hit does not take HP a
    // second time.
    EXPECT_EQ(lane.BossPartsStatus()->Hp(), 70);
}

// Siblings that come later draw in front, so the lanes have to end up in ascending order. Order
// runs after each banner is added: for 3, 1, 2 the children go from 3 to 1, 3 and then to 1, 2, 3.
TEST_F(BossDamageHitTest, BannersOfGreaterLanesDrawInFrontWhateverOrderTheyCameIn) {
    if (IsSkipped()) return;
    using Lanes = std::vector<int32_t>;
    for (const Lanes& order : {Lanes{3, 1}, Lanes{1, 3}, Lanes{3, 1, 2}}) {
        engine::Object& root = test.Create("root");
        // A sibling that is not a banner; sorting must leave it in front of them in the list.
        test.Create("number", &root);
        for (const int32_t line : order) {
            engine::Object& banner = test.Create("banner" + std::to_string(line), &root);
            // The line is set before Order, which places the banner by it.
            banner.AddComponent<BossPartsBreak>().line_ = line;
            BossPartsBreak::Order(banner);
        }
        std::vector<std::string> names;
        for (const engine::Object* child : root.Children()) names.push_back(child->Name());
        Lanes sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> expected{"number"};
        for (const int32_t line : sorted) expected.push_back("banner" + std::to_string(line));
        EXPECT_EQ(names, expected);
        // Removed at once so that the next order begins with a new root.
        test.runtime.DestroyImmediate(root);
    }
}

// One row of the gauge table: the lane hit, whether its part is already at zero, and the name of
// the one gauge that should shake.
struct BossGaugeShakeCase {
    const char* label;
    BossDamage::Line line;
    bool broken;
    const char* shaken;
};

// A hit on a living part shakes that lane's gauge. With the part at zero the damage goes to the
// body, and the boss's main gauge shakes instead.
TEST_F(BossDamageHitTest, AHitShakesTheGaugeOfTheLaneTheStatusReturns) {
    if (IsSkipped()) return;
    for (const BossGaugeShakeCase& row : {BossGaugeShakeCase{"lane 1 part", BossDamage::Line::PARTS_1, false, "BossPartsUI1"},
                                          BossGaugeShakeCase{"broken lane 1 part", BossDamage::Line::PARTS_1, true, "BossUI"},
                                          BossGaugeShakeCase{"lane 3 part", BossDamage::Line::PARTS_2, false, "BossPartsUI2"},
                                          BossGaugeShakeCase{"body", BossDamage::Line::MAIN, false, "BossUI"}}) {
        SCOPED_TRACE(row.label);
        MasterData::battleBossParts().clear();
        TemporaryData::BattleData().monsterBaseList.clear();
        PartRow("arm_l", 1, 10);
        PartRow("tail", 3, 10);
        MakeBoss(1000);
        auto& controller = body->AddComponent<BossActionNormal>();
        controller.SetEnabled(false);
        std::vector<std::pair<std::string, engine::Object*>> roots;
        for (const char* name : {"BossUI", "BossPartsUI1", "BossPartsUI2"}) {
            engine::Object& gauge = test.Create(name);
            // The shake is looked for on this child of the gauge, so the pairs keep the child and
            // reach the gauge through Parent.
            roots.emplace_back(name, &test.Create("ShakeRoot", &gauge));
        }
        controller.SetBossUI(roots[0].second->Parent());
        controller.SetBossPartsUI1(roots[1].second->Parent());
        controller.SetBossPartsUI2(roots[2].second->Parent());
        // The main lane gets an empty label, which leaves it without a part.
        const char* label = row.line == BossDamage::Line::PARTS_1 ? "arm_l" : row.line == BossDamage::Line::PARTS_2 ? "tail" : "";
        BossDamage& lane = Lane(row.line, label);
        // HP is set directly, so the part counts as broken without a break effect having been
        // started.
        if (row.broken) lane.BossPartsStatus()->SetHp(0);
        lane.SetDamage(BossHitOf(10), false);
        for (const auto& [name, root] : roots)
            EXPECT_EQ(test.runtime.Tweens().IsTweening(*root, engine::TweenKind::Shake), name == row.shaken) << name;
        // Gauges, lane and body are destroyed within the round, since the next one creates objects
        // with the same names.
        for (const auto& [name, root] : roots) test.runtime.DestroyImmediate(*root->Parent());
        test.runtime.DestroyImmediate(lane.GetObject());
        test.runtime.DestroyImmediate(*body);
    }
}

// The loop effect is not a child of the boss: it lives under "Effects" and keeps its place through
// a follow component aimed at the boss's body and the named slot.
TEST_F(BossDamageHitTest, ABreaksLoopEffectsFollowTheirSlotsOnTheBossAndJoinItsCreatedEffects) {
    if (IsSkipped()) return;
    PartRow("arm_r", 1, 10);
    MakeBoss(1000);
    auto& controller = body->AddComponent<BossActionNormal>();
    controller.SetEnabled(false);
    const engine::Object* effects = test.runtime.Find("Effects");
    ASSERT_NE(effects, nullptr);
    BossDamage& lane = Lane(BossDamage::Line::PARTS_1, "arm_r");
    // Pairs of slot and effect name. They are set before Setup, which creates the effects from
    // them; "smoke" has no number and is there to be skipped.
    lane.BossPartsStatus()->BreakPartsSlotEffectList = {{"line1_on", "e10001"}, {"line1_off", "smoke"}};
    lane.GetObject().AddComponent<BossPartsDeathEffect>().Setup(1);
    ASSERT_EQ(controller.CreateEffects.size(), 1u) << "a name without number is skipped";
    engine::Object* loop = controller.CreateEffects.front().Get();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->Parent(), effects);
    const auto* follow = loop->GetComponent<CharacterFollowSkeletonSlotPos>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->SlotName(), "line1_on");
    EXPECT_TRUE(follow->StartWith);
    EXPECT_EQ(follow->Following(), body);
    // The skipped name is reported in the log exactly once.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("\"smoke\" has no number") != std::string::npos; }),
              1);
}

}  // namespace

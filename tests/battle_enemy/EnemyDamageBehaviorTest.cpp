// Hits on an ordinary enemy: the HP taken, the flash, damage motion, shake, knockback and stun of a
// hit, the death of a killing hit, the recovery into the earlier motion, the prism factor and the
// children the content may lack.

#include "EnemyHitFixture.h"

#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyKnockback.h"
#include "battle/rules/StunCondition.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enemy_hit_testing::EnemyHitFixture;

// Checks what a hit does to an ordinary enemy and how the resulting push moves it frame by frame.
// EnemyDamageBehavior::Hit is the usual entry; its results are read from the record's HP, the
// body's motion, the pop-up queue and the components found on the enemy. Immediate effects are
// asserted right after the call, while recovery, held death and movement need test.Step(). The
// battle data and the animation time scale are shared state outside the enemy, so tests set the
// values they depend on.
struct EnemyDamagePrismRow {
    int32_t prismDropProb;
    int32_t hpLost;
    int32_t maxHp;
    float points;
};

class EnemyDamagePrism : public testing::TestWithParam<EnemyDamagePrismRow> {};

TEST_P(EnemyDamagePrism, DropsTheRowsPrismForTheFractionOfHpLostTimesTheWholeHundredsOfTheRate) {
    const EnemyDamagePrismRow& row = GetParam();
    // The rate counts in whole hundreds: 150 gives 10 * 50/100 * 1 = 5, the same as 100, while 200
    // gives 10 and 99 gives nothing.
    EXPECT_FLOAT_EQ(EnemyDamageBehavior::PrismPoints(10, row.hpLost, row.maxHp, row.prismDropProb), row.points);
}

// The last row has a maximum HP of 0 and expects 0 points, so the fraction of HP lost must not
// turn into a division by zero.
INSTANTIATE_TEST_SUITE_P(Rates, EnemyDamagePrism,
                         testing::Values(EnemyDamagePrismRow{99, 50, 100, 0}, EnemyDamagePrismRow{100, 50, 100, 5},
                                         EnemyDamagePrismRow{150, 50, 100, 5}, EnemyDamagePrismRow{200, 50, 100, 10},
                                         EnemyDamagePrismRow{100, 30, 100, 3}, EnemyDamagePrismRow{100, 50, 0, 0}));

class EnemyDamageHit : public EnemyHitFixture {
protected:
    engine::Object* BodyChild() const { return enemy->Find("Body"); }
    // The shake tweens the Body child while the knockback moves the enemy object itself, so the
    // two can be checked apart. The child is dereferenced, so this needs an enemy that was added
    // with its body.
    bool Shaking() { return test.runtime.Tweens().IsTweening(*BodyChild()); }
};

TEST_F(EnemyDamageHit, AHitFlashesShakesKnocksBackShowsItsNumberAndRecordsTheHighestHit) {
    AddEnemy();
    data->IsKnockBack = true;
    // The highest hit starts at 20, below the coming 30, so the hit has to raise it.
    TemporaryData::BattleData().PcMaxDamage = 20;
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(30), true);
    EXPECT_EQ(record->Hp(), 70);
    EXPECT_NE(enemy->GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    EXPECT_EQ(body->motion, "dmg");
    EXPECT_EQ(enemy->GetComponent<EnemyDamageBehavior>()->PrevMotion(), "walk");
    EXPECT_TRUE(Shaking());
    ASSERT_NE(enemy->GetComponent<EnemyKnockback>(), nullptr);
    // A hit pushes with half the first speed: 35, against the 70 that an unconfigured push starts
    // with.
    EXPECT_FLOAT_EQ(enemy->GetComponent<EnemyKnockback>()->Speed(), 35);
    EXPECT_EQ(popUp->QueuedDamages(), 1u);
    EXPECT_EQ(TemporaryData::BattleData().PcMaxDamage, 30);
    EXPECT_EQ(enemy->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
}

TEST_F(EnemyDamageHit, AKillingHitShowsItsNumberAndStartsTheDeathOnceWithoutFlashShakeKnockbackOrStun) {
    AddEnemy();
    data->IsKnockBack = true;
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(150, 100, true), true);
    // The enemy is already at 0 HP here. The extra hit still queues its number, making two, but
    // adds no second death and does not lower the recorded 150.
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(10), true);
    // HP stops at 0 although 150 was dealt to an enemy with 100, while the highest hit keeps the
    // full 150.
    EXPECT_EQ(record->Hp(), 0);
    EXPECT_EQ(enemy->GetComponents<EnemyActionDeathBehaviour>().size(), 1u);
    EXPECT_EQ(enemy->GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(enemy->GetComponent<EnemyKnockback>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<StunCondition>(), nullptr);
    EXPECT_EQ(body->motion, "walk");
    EXPECT_EQ(popUp->QueuedDamages(), 2u);
    EXPECT_EQ(TemporaryData::BattleData().PcMaxDamage, 150);
}

TEST_F(EnemyDamageHit, AKillingHitWhileDeathIsHeldFlashesAndDiesAtTheFirstRecoveryAfterTheHoldEnds) {
    AddEnemy();
    data->IsKnockBack = true;
    // Of gives access to the damage behaviour before any hit lands, so the hold is in place when
    // the killing hit arrives.
    EnemyDamageBehavior& damage = EnemyDamageBehavior::Of(*enemy);
    damage.SetLockDied(true);
    damage.setDamage(EnemyHitOf(500), true);
    EXPECT_NE(enemy->GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    EXPECT_TRUE(Shaking());
    EXPECT_NE(enemy->GetComponent<EnemyKnockback>(), nullptr);
    // Thirty frames are a second, well past the 0.6 s recovery, so a death that ignored the hold
    // would have started by now.
    test.Step(30);
    EXPECT_EQ(enemy->GetComponent<EnemyActionDeathBehaviour>(), nullptr) << "held back";
    EXPECT_TRUE(action->IsPcCollHit());
    damage.SetLockDied(false);
    // One frame after the release is enough: the recovery that was waiting starts the death, and
    // the damage behaviour goes with it.
    test.Step();
    EXPECT_NE(enemy->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<EnemyDamageBehavior>(), nullptr);
}

TEST_F(EnemyDamageHit, TheEarlierMotionComesBackSixTenthsOfASecondAfterTheLastHit) {
    AddEnemy();
    data->IsKnockBack = true;
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5), true);
    test.Step(3);
    // The speed is read just before the second hit and compared just after it, because a hit
    // during a running push must not start the push again.
    const float speed = enemy->GetComponent<EnemyKnockback>()->Speed();
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5), true);
    EXPECT_FLOAT_EQ(enemy->GetComponent<EnemyKnockback>()->Speed(), speed) << "not renewed";
    test.Step(6);
    const engine::TweenId firstShake = enemy->GetComponent<EnemyDamageBehavior>()->DamageShakeTween();
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5), true);
    EXPECT_NE(enemy->GetComponent<EnemyDamageBehavior>()->DamageShakeTween(), firstShake) << "the shake restarts";
    EXPECT_FALSE(test.runtime.Tweens().IsRunning(firstShake));
    // Nine frames have passed since the first hit, yet the count starts at the third. Were the
    // recovery timed from the first hit, it would end after about 9 frames instead of 18.
    int frames = 0;
    // The cap of 60 ends the loop if the motion never comes back, so the test fails instead of
    // hanging.
    while (body->motion == "dmg" && frames < 60) {
        EXPECT_TRUE(action->IsPcCollHit());
        test.Step();
        ++frames;
    }
    EXPECT_EQ(body->motion, "walk");
    EXPECT_NEAR(frames, 18, 2) << "0.6 s at 30 frames a second";
    EXPECT_FALSE(action->IsPcCollHit());
    EXPECT_EQ(enemy->GetComponent<EnemyDamageBehavior>(), nullptr);
}

TEST_F(EnemyDamageHit, AHitDuringTheAttackKeepsTheAttackMotion) {
    AddEnemy();
    body->motion = "atk";
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5), true);
    EXPECT_EQ(body->motion, "atk");
    // No earlier motion is stored when the hit leaves the attack running, so the recovery has
    // nothing to bring back, and the motion list stays empty even after 30 frames.
    EXPECT_FALSE(enemy->GetComponent<EnemyDamageBehavior>()->PrevMotion());
    test.Step(30);
    EXPECT_EQ(body->motions, std::vector<std::string>{}) << "nothing to resume";
}

TEST_F(EnemyDamageHit, AStunningHitAddsOneStunAndAStunnedEnemyGetsItsEarlierMotionAsTheStunsEnd) {
    AddEnemy();
    body->HeadEffectPosition = {3, 90, 0};
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5, 100, true), true);
    auto* stun = enemy->GetComponent<StunCondition>();
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->StartMotion, "dmg");
    EXPECT_EQ(stun->EffectPosition, (engine::Vector3{3, 90, 0}));
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5, 100, true), true);
    EXPECT_EQ(enemy->GetComponents<StunCondition>().size(), 1u);
    test.Step(30);
    EXPECT_TRUE(record->IsStun()) << "the stun lasts longer than the damage motion";
    // The stun is looked up again because the steps could have removed it, which would leave the
    // earlier pointer dangling.
    stun = enemy->GetComponent<StunCondition>();
    ASSERT_NE(stun, nullptr);
    // When the recovery comes during a stun, it hands "walk" over to the stun as its end motion
    // and does not play it, so the body still shows "dmg".
    EXPECT_EQ(stun->EndMotion, "walk");
    EXPECT_EQ(body->motion, "dmg") << "the stun's end brings it back";
}

TEST_F(EnemyDamageHit, AnEnemyThatCannotBeStunnedGetsNoStun) {
    AddEnemy();
    data->IsDisablePiyori = true;
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5, 100, true), true);
    EXPECT_EQ(enemy->GetComponent<StunCondition>(), nullptr);
}

TEST_F(EnemyDamageHit, MissingChildrenAreLoggedOnceAndTheirStepsSkipped) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
        // Only lines starting with "enemy:" are kept, so messages from other parts of the engine
        // do not upset the count.
        if (line.starts_with("enemy:")) lines.emplace_back(line);
    });
    AddEnemy(false);
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5), true);
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(5), true);
    // The sink captures the local vector by reference. It is removed before the assertions because
    // a failing ASSERT returns at once and would leave it pointing at a dead vector.
    engine::SetLogSink({});
    EXPECT_EQ(record->Hp(), 90);
    // Two hits give two lines, one for each missing child, so the second hit logs nothing new;
    // both hits still take their 5 HP.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Body"), std::string::npos);
    EXPECT_NE(lines[1].find("damage"), std::string::npos);
}

struct EnemyKnockbackRow {
    const char* name;
    bool hit;
    float timeScale;
    // The x shifts of the frames in which the enemy moved, in order; frames spent waiting are not
    // listed.
    std::vector<float> moves;
};

class EnemyKnockbackMoves : public testing::TestWithParam<EnemyKnockbackRow> {
protected:
    // The time scale outlives the test object, so without the reset a row at speed two would speed
    // up the tests after it.
    void TearDown() override { TimeUtil::Reset(); }
    testing_support::TestRuntime test;
};

TEST_P(EnemyKnockbackMoves, WaitsThenMovesWithADecayingSpeedAndRemovesItself) {
    const EnemyKnockbackRow& row = GetParam();
    TimeUtil::SetAnimationTimeScale(row.timeScale);
    engine::Object& enemy = test.Create("Enemy");
    enemy.AddComponent<EnemyData>().IsKnockBack = true;
    auto& knockback = enemy.AddComponent<EnemyKnockback>();
    // Without Setup the component keeps its own defaults, which give the stronger push of a death.
    if (row.hit)
        knockback.Setup(EnemyKnockback::KnockBackFirstSpeed * 0.5f, EnemyKnockback::AttenuationTime,
                        EnemyKnockback::AttenuationSpeedRate, EnemyKnockback::SubTimeRate, EnemyKnockback::WaitTime);
    std::vector<float> moves;
    for (int frame = 0; frame < 20 && enemy.GetComponent<EnemyKnockback>(); ++frame) {
        const float x = enemy.LocalPosition().x;
        test.Step();
        // Frames without movement are skipped, so the wait before the push does not show up as
        // zeros in the list.
        if (enemy.LocalPosition().x != x) moves.push_back(enemy.LocalPosition().x - x);
    }
    EXPECT_EQ(enemy.GetComponent<EnemyKnockback>(), nullptr);
    ASSERT_EQ(moves.size(), row.moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(moves[i], row.moves[i], 0.01f) << i;
}

// At speed two the first shift is unchanged, but the push dies out sooner: three shifts instead of
// four for a hit, four instead of five for a death.
INSTANTIATE_TEST_SUITE_P(
    Pushes, EnemyKnockbackMoves,
    testing::Values(EnemyKnockbackRow{"Hit", true, 1, {35, 18.25f, 8.3708f, 2.2706f}},
                    EnemyKnockbackRow{"Death", false, 1, {70, 37.5f, 18.9583f, 8.0938f, 1.4516f}},
                    EnemyKnockbackRow{"HitAtSpeedTwo", true, 2, {35, 17.5833f, 6.6708f}},
                    EnemyKnockbackRow{"DeathAtSpeedTwo", false, 2, {70, 36.8333f, 17.2583f, 5.1588f}}),
    [](const testing::TestParamInfo<EnemyKnockbackRow>& info) { return std::string(info.param.name); });

TEST(EnemyKnockbackSwitchedOff, AnEnemyWithoutKnockbackIsNeverMoved) {
    testing_support::TestRuntime test;
    engine::Object& enemy = test.Create("Enemy");
    // IsKnockBack is left at its default here, unlike in the moving tests; the component then
    // removes itself without shifting the enemy.
    enemy.AddComponent<EnemyData>();
    enemy.AddComponent<EnemyKnockback>();
    test.Step(10);
    EXPECT_EQ(enemy.LocalPosition().x, 0);
    EXPECT_EQ(enemy.GetComponent<EnemyKnockback>(), nullptr);
}

}  // namespace

// The mark of a boss action broken off by damage: played at the boss status's cancel slot in front of
// the other pop-ups and kept last among them, on the boss itself (logged) without that slot, gone with
// its section; added by a cancellable wait that finds the action cancelled, once.

#include "BossBodyFixture.h"

#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossActionCancelEffect.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using battle_enemy_testing::BossBodyFixture;

// Drives the cancel mark from both ends: three tests call the port directly, and one lets a
// running action script reach it through the installed global port. A test that needs a boss gets
// one from CancelBoss, adds the mark, advances frames with test.Step and then reads the mark's
// object through the effect's Ui(). The last test stands apart and checks only the component
// registry.
struct BossActionCancelEffectTest : BossBodyFixture {
    void TearDown() override {
        // The wait test installs a pointer to the member port, which dies with this fixture, so
        // the pointer is cleared before anything is torn down.
        SetBattleEnemyPort(nullptr);
        BossBodyFixture::TearDown();
    }
    /// The boss with the test skeleton held still, its cancel slot and offset set.
    CharacterBodySkeleton& CancelBoss(const std::string& slot) {
        BossBody(1000, true);
        auto* body = bossBody->GetComponent<CharacterBodySkeleton>();
        // A moving skeleton would shift the slot between the mark's placement and the test's own
        // reading of the slot position.
        body->SkeletonAnimation()->SetEnabled(false);
        bossStatus->SetActionCancelSlot(slot);
        // Different x and y values expose swapped axes, and a zero z leaves the depth to
        // DepthInFront alone.
        bossStatus->SetActionCancelOffset({5, 7, 0});
        return *body;
    }
    BattleEnemies port;
};

TEST_F(BossActionCancelEffectTest, TheMarkPlaysAtTheCancelSlotInFrontOfThePopUpsAndGoesWithItsSection) {
    if (IsSkipped()) return;
    CharacterBodySkeleton& body = CancelBoss("a");
    EXPECT_FALSE(port.HasBossActionCancelEffect(*bossBody));
    port.AddBossActionCancelEffect(*bossBody);
    ASSERT_TRUE(port.HasBossActionCancelEffect(*bossBody));
    test.Step();
    const auto* effect = bossBody->GetComponent<BossActionCancelEffect>();
    ASSERT_NE(effect, nullptr);
    // A Ref turns false once its object is destroyed, which the check after the section's end
    // relies on; a raw pointer would dangle there.
    const engine::Ref<engine::Object> mark(effect->Ui());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Name(), BossActionCancelEffect::Script);
    EXPECT_EQ(mark->Parent(), popupRoot);
    const auto* script = mark->GetComponent<TvActionScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->CurrentAction(), BossActionCancelEffect::Section);
    const engine::Vector3 slot = body.GetSlotWorldPosition("a", false);
    EXPECT_NEAR(mark->Position().x, slot.x + 5, 1e-3);
    EXPECT_NEAR(mark->Position().y, slot.y + 7, 1e-3);
    EXPECT_NEAR(mark->Position().z, slot.z - BossActionCancelEffect::DepthInFront, 1e-3);
    for (const std::string& line : logged) EXPECT_EQ(line.find("BossActionCancelEffect"), std::string::npos) << line;

    // A new child is appended behind the mark, so the mark has to move itself back to the last
    // index during the next step.
    test.Create("number", popupRoot);
    test.Step();
    EXPECT_EQ(mark->SiblingIndex(), static_cast<int>(popupRoot->ChildCount()) - 1) << "kept in front";
    // Two seconds is only an upper bound for the section; its exact length is not checked.
    test.Step(2 * FramesPerSecond);
    EXPECT_FALSE(mark) << "it goes at its section's end";
    EXPECT_FALSE(port.HasBossActionCancelEffect(*bossBody)) << "and the behaviour with it";
}

TEST_F(BossActionCancelEffectTest, WithoutTheSlotShownTheMarkStandsOnTheBossAndItIsLogged) {
    if (IsSkipped()) return;
    for (const char* slot : {"ghost", ""}) {
        SCOPED_TRACE(slot);
        CancelBoss(slot);
        // Drops whatever building the boss logged, so the count of one below covers just the add
        // and the step.
        logged.clear();
        port.AddBossActionCancelEffect(*bossBody);
        test.Step();
        const engine::Object* mark = bossBody->GetComponent<BossActionCancelEffect>()->Ui();
        ASSERT_NE(mark, nullptr);
        // The offset of 5 and 7 must not show up here: the fallback position is the boss's own.
        EXPECT_NEAR(mark->Position().x, bossBody->Position().x, 1e-3);
        EXPECT_NEAR(mark->Position().y, bossBody->Position().y, 1e-3);
        EXPECT_EQ(logged.size(), 1u);
        // The next pass builds another boss, so this one has to go at once, along with the battle
        // data's monster list.
        test.runtime.DestroyImmediate(*bossBody);
        TemporaryData::BattleData().monsterBaseList.clear();
    }
}

TEST_F(BossActionCancelEffectTest, OnlyABossTakesTheMark) {
    if (IsSkipped()) return;
    engine::Object& plain = test.Create("plain");
    port.AddBossActionCancelEffect(plain);
    EXPECT_FALSE(port.HasBossActionCancelEffect(plain));
}

TEST_F(BossActionCancelEffectTest, ACancellableWaitThatFindsTheActionCancelledAddsOneMarkAndEndsTheSection) {
    if (IsSkipped()) return;
    CancelBoss("a");
    SetBattleEnemyPort(&port);
    bossStatus->SetCullentAction(BossBodyAction("", 0, "100"));
    // The wait is the section's sole command, so the script can end only when the wait does.
    LoadScriptText("BossCancelTest", "[SETUP]\n[ATK]\n0 self wait_cancel boss_damage 5\n");
    auto& script = bossBody->AddComponent<TvActionScript>();
    script.Setup("BossCancelTest", bossBody);
    script.LoadAction("ATK");
    test.Step(3);
    EXPECT_FALSE(script.IsEnd()) << "not cancelled yet";
    EXPECT_FALSE(port.HasBossActionCancelEffect(*bossBody));
    // 120 lies above the 100 given to the action; the three steps before it show that the wait
    // holds without damage.
    bossStatus->ModeAddDamage(120);
    test.Step(2);
    EXPECT_TRUE(script.IsEnd());
    // Counts components because HasBossActionCancelEffect would be true for two marks as well.
    EXPECT_EQ(bossBody->GetComponents<BossActionCancelEffect>().size(), 1u);
    EXPECT_NE(popupRoot->Find(BossActionCancelEffect::Script), nullptr);
}

TEST_F(BossActionCancelEffectTest, TheBossComponentsAreRegisteredUnderTheirClassNames) {
    if (IsSkipped()) return;
    for (const char* name : {"BossActionNormal", "BossDamage", "BossDeath", "BossPartsDeath", "BossActionView",
                             "BossChildGauge", "TimeAutoRecover", "DeathPrevention", "BossActionCancelEffect", "BossData",
                             "BossApparentDeath", "BossPartsDeathEffect", "BossPartsBreak", "BossVoiceBehaviour"}) {
        SCOPED_TRACE(name);
        // Checks both directions: the name must create a component, and that component must map
        // back to the same name, which catches a class registered under another's name.
        const auto component = test.runtime.Registry().Create(name);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(test.runtime.Registry().NameOf(*component), name);
    }
}

}  // namespace

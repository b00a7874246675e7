/*
 * Checks the follow-up attacks and shock waves that are added to an attacker as components. A test
 * fills the component's fields before the first step, then steps until a one-shot script player
 * for the expected script and section appears, and reads the targets and the attack record handed
 * to that player. When the script ends, the component has to remove itself and leave the attacker
 * standing. Enemies and bosses get their HP through battle status objects, and the static battle
 * data behind the bosses is reset around each test.
 */
#include "battle/flow/AdditionalAttack.h"

#include "HitEffectFixture.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/ShockAttack.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using battle_flow_testing::HitEffectFixture;

// The boss's row is stored and then looked up under this same id.
constexpr int32_t FollowUpBossId = 700;

struct AdditionalAttackTest : HitEffectFixture {
    void SetUp() override {
        HitEffectFixture::SetUp();
        // The monster rows a boss needs are static, so they are cleared on both sides of a test to
        // keep one test's row out of the next.
        TemporaryData::Reset();
    }
    void TearDown() override {
        TemporaryData::Reset();
        HitEffectFixture::TearDown();
    }

    static TemporaryMonsterBase FollowUpRow(int32_t id, int32_t hp) {
        // The values are matched to the members of TemporaryMonsterBase by position, so a change
        // in that struct's member order changes what they mean. Only the id and the HP differ
        // between callers.
        return {id, 1, "target", 1, "m1", 1, "target_ai", hp, 100, 10, 80, 0, 1, 2, 0, 0, 0, 1, 0};
    }
    engine::Object& FollowUpEnemy(const std::string& name, int32_t hp) {
        engine::Object& enemy = test.Create(name);
        auto status = std::make_shared<TemporaryBattleMonster>(FollowUpRow(31, 100));
        // The row gives 100 HP and the current HP is set afterwards, so an HP of 0 makes a dead
        // enemy that still has its data.
        status->SetHp(hp);
        enemy.AddComponent<EnemyData>().Data = status;
        return enemy;
    }
    engine::Object& FollowUpBoss(const std::string& name, int32_t hp) {
        // The row has to be in the list before the status is created, since only the id is passed.
        // The assignment replaces the whole list, not just one row.
        TemporaryData::BattleData().monsterBaseList = {FollowUpRow(FollowUpBossId, 1000)};
        auto status = TemporaryBattleBoss::Create(FollowUpBossId);
        EXPECT_TRUE(status);
        if (status) status->SetHp(hp);
        engine::Object& boss = test.Create(name);
        boss.AddComponent<BossData>().mainData = status;
        return boss;
    }
    /// The one-shot player of the script and section under "ActionScriptPlayers", if any.
    TvActionScript* FollowUpPlayer(const std::string& file, const std::string& tag) const {
        // Players are told apart by the object name, which joins script and section with an
        // underscore, as in "<script>_after_fire".
        for (engine::Object* child : players->Children())
            if (child->Name() == file + "_" + tag) return child->GetComponent<TvActionScript>();
        return nullptr;
    }
    /// Steps until the player shows (at most the limit); the frames it took.
    int FollowUpFramesUntilPlayed(const std::string& file, const std::string& tag, int limit = 40) {
        // The result is 0 if the player is already there and equals the limit if it never appears,
        // so callers look the player up again and assert on it.
        int frames = 0;
        while (!FollowUpPlayer(file, tag) && frames < limit) {
            test.Step();
            ++frames;
        }
        return frames;
    }

    // This is created while the fixture is constructed, before SetUp runs. It can rely on the test
    // scene because base members are constructed first.
    engine::Object& attacker = test.Create("Attacker");
};

struct FollowUpSectionCase {
    Attribute attribute;
    const char* tag;
    const char* name;
};

class AdditionalAttackSection : public testing::TestWithParam<FollowUpSectionCase> {};

// The section is a static function of the attribute, so no scene is needed. Attribute None and the
// undefined value 9 both fall back to the fire section.
TEST_P(AdditionalAttackSection, ComesFromTheAttribute) {
    EXPECT_EQ(AdditionalAttack::SectionTag(GetParam().attribute), GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(Attributes, AdditionalAttackSection,
                         testing::Values(FollowUpSectionCase{Attribute::None, "after_fire", "None"},
                                         FollowUpSectionCase{Attribute::Fire, "after_fire", "Fire"},
                                         FollowUpSectionCase{Attribute::Water, "after_water", "Water"},
                                         FollowUpSectionCase{Attribute::Earth, "after_earth", "Earth"},
                                         FollowUpSectionCase{Attribute::Wind, "after_wind", "Wind"},
                                         FollowUpSectionCase{static_cast<Attribute>(9), "after_fire", "Unknown"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list goes in as dead, living, plain, gone, boss and must come out as living, boss. The dead
// enemy, the object without enemy data and the destroyed one are dropped, and the order of the
// rest is kept.
TEST_F(AdditionalAttackTest, OfNoAttributeHandsTheFireSectionTheLivingTargetsAndItsRecord) {
    engine::Object& living = FollowUpEnemy("Living", 40);
    engine::Object& dead = FollowUpEnemy("Dead", 0);
    engine::Object& boss = FollowUpBoss("Boss", 500);
    engine::Object& plain = test.Create("Plain");
    engine::Object& gone = FollowUpEnemy("Gone", 40);
    auto& attack = attacker.AddComponent<AdditionalAttack>();
    attack.TargetList = {engine::Ref<engine::Object>(dead), engine::Ref<engine::Object>(living),
                         engine::Ref<engine::Object>(plain), engine::Ref<engine::Object>(gone),
                         engine::Ref<engine::Object>(boss)};
    attack.AttackRate = 0.5f;
    // The enemy is destroyed after the list was filled, so the component meets a reference that
    // has become empty.
    test.runtime.DestroyImmediate(gone);
    FollowUpFramesUntilPlayed(AdditionalAttack::ScriptName, "after_fire");
    TvActionScript* script = FollowUpPlayer(AdditionalAttack::ScriptName, "after_fire");
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->HitTargetList.size(), 2u);
    EXPECT_EQ(script->HitTargetList[0].Get(), &living);
    EXPECT_EQ(script->HitTargetList[1].Get(), &boss);
    ASSERT_TRUE(script->AdditionalAttack);
    // The record keeps the attribute None even though the fire section is played, so the fallback
    // touches only the choice of section.
    EXPECT_EQ(script->AdditionalAttack->ActionAttribute, Attribute::None);
    EXPECT_FLOAT_EQ(script->AdditionalAttack->BaseAttackRate, 0.5f);
    EXPECT_EQ(script->SelfObject(), &attacker);
}

// Losing all targets does not cancel the attack: the script of the attribute's section is still
// played, with nothing to hit.
TEST_F(AdditionalAttackTest, WhoseTargetsDiedStillPlaysOnAnEmptyList) {
    engine::Object& dead = FollowUpEnemy("Dead", 0);
    engine::Object& boss = FollowUpBoss("Boss", 0);
    auto& attack = attacker.AddComponent<AdditionalAttack>();
    attack.TargetList = {engine::Ref<engine::Object>(dead), engine::Ref<engine::Object>(boss)};
    attack.ActionAttribute = Attribute::Wind;
    FollowUpFramesUntilPlayed(AdditionalAttack::ScriptName, "after_wind");
    TvActionScript* script = FollowUpPlayer(AdditionalAttack::ScriptName, "after_wind");
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(script->HitTargetList.empty());
}

TEST_F(AdditionalAttackTest, EachWaitsItsDelayAndGoesWhenItsScriptEnds) {
    auto& first = attacker.AddComponent<AdditionalAttack>();
    first.ActionAttribute = Attribute::Fire;
    auto& second = attacker.AddComponent<AdditionalAttack>();
    second.ActionAttribute = Attribute::Water;
    second.DelayTime = 0.2f;
    const int firstFrames = FollowUpFramesUntilPlayed(AdditionalAttack::ScriptName, "after_fire");
    // The second count goes on from the frame where the first player appeared, so the first count
    // is added to make both run from the start.
    const int secondFrames = FollowUpFramesUntilPlayed(AdditionalAttack::ScriptName, "after_water") + firstFrames;
    // Four steps of 0.05 s count the 0.2 s down; a wait goes on at the step after its count-down.
    EXPECT_EQ(secondFrames - firstFrames, 5);
    int frames = 0;
    // Each component goes on its own when its script ends; at 0.05 s a step, 100 steps allow five
    // seconds for both.
    while (!attacker.GetComponents<AdditionalAttack>().empty() && frames < 100) {
        test.Step();
        ++frames;
    }
    EXPECT_TRUE(attacker.GetComponents<AdditionalAttack>().empty());
    EXPECT_EQ(FollowUpPlayer(AdditionalAttack::ScriptName, "after_water"), nullptr);
    // Only the components go. The attacker they were attached to has to stay in the scene.
    EXPECT_EQ(test.runtime.Find("Attacker"), &attacker);
}

// Unlike the follow-up attack, the shock wave passes a dead target on unfiltered, and it gives its
// script no attack record.
TEST_F(AdditionalAttackTest, AShockWaveHandsItsScriptItsTargetsAndGoesWhenItEnds) {
    engine::Object& dead = FollowUpEnemy("Dead", 0);
    auto& shock = attacker.AddComponent<ShockAttack>();
    shock.TargetList = {engine::Ref<engine::Object>(dead)};
    FollowUpFramesUntilPlayed(ShockAttack::ScriptName, ShockAttack::SectionTag);
    TvActionScript* script = FollowUpPlayer(ShockAttack::ScriptName, ShockAttack::SectionTag);
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->HitTargetList.size(), 1u);
    EXPECT_EQ(script->HitTargetList[0].Get(), &dead);
    EXPECT_FALSE(script->AdditionalAttack);
    int frames = 0;
    while (attacker.GetComponent<ShockAttack>() && frames < 100) {
        test.Step();
        ++frames;
    }
    EXPECT_EQ(attacker.GetComponent<ShockAttack>(), nullptr);
    EXPECT_EQ(FollowUpPlayer(ShockAttack::ScriptName, ShockAttack::SectionTag), nullptr);
    // The slash ran through its target.
    EXPECT_GT(frames, 4);
}

}  // namespace

// The battle's rules as the assembled client registers them: the action-script player's damage lines
// reach the combat formulas, whose draws come from the runtime's generator that "--seed" seeds.
#include "ClientProcess.h"
#include "ClientRoadFixture.h"

#include "battle/rules/BattleRandom.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "script/BattleRulesPort.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A combatant of the enemy side for the registered rules to hit.
struct InClientEnemy final : TemporaryBattleStatusBase {
    int32_t BaseMaxHp() const override { return 1000; }
    int32_t BaseAttack() const override { return 100; }
    int32_t BaseDefense() const override { return 40; }
    int32_t BaseCriticalProb() const override { return 0; }
    int32_t BaseStunProb() const override { return 0; }
    int32_t BaseStunAtkProb() const override { return 0; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return Attribute::None; }
};

class BattleRulesInClientTest : public app_test::ClientRoadFixture {
protected:
    /// Ten normal attacks and ten skill hits (without a skill: the floor of 20..39) of a member of
    /// attack 1000 through the registered rules.
    std::vector<int32_t> HitsOfTheRegisteredRules() const {
        TemporaryBattleCharacter member;
        member.m_BaseAttack = 1000;
        member.m_BaseMaxHp = 1000;
        const InClientEnemy enemy;
        const BattleRulesPort& rules = GetBattleRulesPort();
        std::vector<int32_t> hits;
        for (int i = 0; i < 10; ++i) {
            const DamageData hit = rules.BattleDamage(member, CharaActionData{}, enemy, true);
            EXPECT_TRUE(hit.AttackerIsPc);
            hits.push_back(hit.Damage);
            hits.push_back(rules.PcToEnemyDamage(nullptr, member, enemy, false, false, 1).Damage);
        }
        return hits;
    }
};

TEST_F(BattleRulesInClientTest, TheRegisteredRulesDrawFromTheSeededGeneratorAndReplay) {
    seed = 5601;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    // The battle's source is the runtime's generator as seeded.
    engine::Random expected(5601);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BattleRandom::Range(0, 1'000'000), expected.Range(0, 1'000'000));

    StartClient();
    const std::vector<int32_t> first = HitsOfTheRegisteredRules();
    for (std::size_t i = 0; i < first.size(); i += 2) {
        // Attack 1000 less half the defence 40 is 980, halved 490: 490..513 (no critical: chance 0).
        EXPECT_GE(first[i], 490);
        EXPECT_LT(first[i], 514);
        EXPECT_GE(first[i + 1], 20);
        EXPECT_LT(first[i + 1], 42);
    }
    StartClient();
    EXPECT_EQ(HitsOfTheRegisteredRules(), first) << "the same seed replays the same hits";
    StopClient();
    EXPECT_EQ(GetBattleRulesPort().BattleDamage(TemporaryBattleCharacter{}, CharaActionData{}, InClientEnemy{}, true).Damage,
              0)
        << "the client takes its rules back";
}

TEST_F(BattleRulesInClientTest, TheStunsAndTheMembersDeathAreFoundByTheirClassNames) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    const engine::ComponentRegistry& registry = app->Runtime().Registry();
    for (const char* name : {"StunCondition", "DisableStunTimeCondition", "PcActionDeathBehaviour",
                             "PcActionDamageBehaviour", "PcNoDamage"})
        EXPECT_TRUE(registry.Has(name)) << name;
    StopClient();
}

TEST(BattleRulesInClientProcess, RefusesASeedThatIsNoUnsignedNumber) {
    EXPECT_EQ(app_test::RunClientProcess({"--headless", "--frames", "1", "--seed", "12"}), 0);
    EXPECT_NE(app_test::RunClientProcess({"--headless", "--frames", "1", "--seed", "-3"}), 0);
    EXPECT_NE(app_test::RunClientProcess({"--headless", "--frames", "1", "--seed", "seven"}), 0);
}

}  // namespace

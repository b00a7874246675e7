// An ordinary enemy's row attack on the party on its panels (2, 4 and 8): each attack line costs the
// member on a struck panel HP through its damage entry; the others and members without damage keep
// theirs.

#include "EnemyActionWalkFixture.h"

#include "battle/party/PcNoDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct EnemyAttackDamageRow {
    int lane;
    bool shielded;  ///< every member carries a PcNoDamage
};

class EnemyAttackDamage : public battle_enemy_testing::EnemyActionWalkFixture,
                          public testing::WithParamInterface<EnemyAttackDamageRow> {};

TEST_P(EnemyAttackDamage, CostsTheStruckMembersHpUnlessTheyTakeNoDamage) {
    if (IsSkipped()) return;
    const EnemyAttackDamageRow& row = GetParam();
    if (row.shielded)
        for (engine::Object* member : party->GetMainMemberList()) member->AddComponent<PcNoDamage>().Setup(100);
    // A sure hit: the fixture's row misses every time.
    TemporaryData::BattleData().monsterBaseList[0].hit_prob = 1000;
    engine::Object& enemy = Walker(579.9f, row.lane, 0);
    Status(enemy).SetAttackType(2);
    Action(enemy).SetFrontLine(true);
    const auto hurt = [this] {
        for (engine::Object* member : party->GetMainMemberList())
            if (member->GetComponent<PcData>()->Data->Hp() < 100) return true;
        return false;
    };
    int frame = 0;
    while (frame++ < 60 && !hurt()) test.Step();
    // The panels of the attack that struck: the next one aims after its wait.
    const std::vector<int32_t> panels = Status(enemy).TargetPanelIdList();
    ASSERT_EQ(panels.size(), 3u);
    int struck = 0;
    for (engine::Object* member : party->GetMainMemberList()) {
        const int32_t hp = member->GetComponent<PcData>()->Data->Hp();
        const bool aimed = std::find(panels.begin(), panels.end(), LastPanel(member)) != panels.end();
        struck += aimed;
        if (aimed && !row.shielded) EXPECT_LT(hp, 100) << LastPanel(member);
        else EXPECT_EQ(hp, 100) << LastPanel(member);
    }
    EXPECT_EQ(struck, 1) << "one member in the struck row";
}

INSTANTIATE_TEST_SUITE_P(Lanes, EnemyAttackDamage,
                         testing::Values(EnemyAttackDamageRow{1, false}, EnemyAttackDamageRow{2, false},
                                         EnemyAttackDamageRow{3, false}, EnemyAttackDamageRow{3, true}));

}  // namespace

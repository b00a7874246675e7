// The flash of a hit boss: its slots turn red at once and fade back to white over 0.4 s, then nothing
// of the flash stays, hit after hit, whether the hit part's own slots flash or the whole body.

#include "BossBodyFixture.h"

#include "battle/enemies/BossDamage.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::BossBodyFixture;

struct BossFlashCase {
    const char* what;
    /// The lane hit: a part's lane flashes the part's colour slots, the main lane the whole body.
    BossDamage::Line line;
    const char* part;
    std::vector<std::string> flashed;
    friend void PrintTo(const BossFlashCase& c, std::ostream* os) { *os << c.what; }
};

struct BossDamageFlash : BossBodyFixture, testing::WithParamInterface<BossFlashCase> {};

TEST_P(BossDamageFlash, TurnsRedAndFadesBackToWhiteLeavingNothingBehind) {
    if (IsSkipped()) return;
    if (GetParam().part[0]) BossBodyPart(GetParam().part, 1);
    BossBody(100000, true);
    test.Create("CanvasBeforeUI");
    auto& lane = HitArea("lane", 900, static_cast<int>(GetParam().line)).AddComponent<BossDamage>();
    lane.SetBossObject(bossBody);
    lane.SetLineNo(GetParam().line);
    lane.SetBossStatus(bossStatus);
    if (GetParam().part[0]) {
        lane.SetBossPartsLabel(GetParam().part);
        ASSERT_TRUE(lane.BossPartsStatus());
        lane.BossPartsStatus()->DamageColorSlotList = {"a"};
    }
    test.Step();
    auto* skeleton = bossBody->GetComponent<CharacterBodySkeleton>();
    ASSERT_NE(skeleton, nullptr);
    DamageData hit;
    hit.Damage = 10;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("hit " + std::to_string(round));
        lane.SetDamage(hit, false);
        for (const std::string& slot : GetParam().flashed) {
            EXPECT_FLOAT_EQ(skeleton->GetSlotColor(slot).g, 0) << slot << " red at once";
        }
        test.Step(30);
        for (const std::string& slot : GetParam().flashed) {
            const engine::Color colour = skeleton->GetSlotColor(slot);
            EXPECT_FLOAT_EQ(colour.r, 1) << slot;
            EXPECT_FLOAT_EQ(colour.g, 1) << slot << " white again";
            EXPECT_FLOAT_EQ(colour.b, 1) << slot;
        }
        auto* colours = bossBody->GetComponent<SkeletonSlotColorAnimation>();
        ASSERT_NE(colours, nullptr);
        EXPECT_TRUE(colours->ColorAnimInfo().empty()) << "no record outlasts the fade";
    }
}

INSTANTIATE_TEST_SUITE_P(Lanes, BossDamageFlash,
                         testing::Values(BossFlashCase{"APartsOwnSlots", BossDamage::Line::PARTS_1, "arm_r", {"a"}},
                                         BossFlashCase{"TheWholeBody", BossDamage::Line::MAIN, "", {"a", "b"}}),
                         testing_support::NameFromWhat{});

}  // namespace

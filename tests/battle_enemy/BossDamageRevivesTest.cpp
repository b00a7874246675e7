// A broken boss part brought back through its lane: the heal on the lane's own node reaches the part at
// 0 HP, its revive count rises, its break slots show again in white and its broken look fades out.

#include "BossBodyFixture.h"

#include "battle/enemies/BossDamage.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossBodyFixture;

// Lanes are added to a body and status that the base fixture holds, so BossBody() has to run
// before RevivesLane(). The line's integer value serves both the object name and the hit area. An
// empty label leaves the parts label unset, which gives a lane without a part.
struct BossDamageRevivesTest : BossBodyFixture {
    BossDamage& RevivesLane(BossDamage::Line line, const std::string& label) {
        auto& damage = HitArea("lane" + std::to_string(static_cast<int>(line)), 900, static_cast<int>(line))
                           .AddComponent<BossDamage>();
        damage.SetBossObject(bossBody);
        damage.SetLineNo(line);
        damage.SetBossStatus(bossStatus);
        if (!label.empty()) damage.SetBossPartsLabel(label);
        return damage;
    }
};

TEST_F(BossDamageRevivesTest, ABrokenPartComesBackWithItsSlotsInWhiteAndItsBrokenLookFadingOut) {
    if (IsSkipped()) return;
    BossBodyPart("arm_r", 1);
    BossBody();
    test.Create("CanvasBeforeUI");
    BossDamage& lane = RevivesLane(BossDamage::Line::PARTS_1, "arm_r");
    const auto part = lane.BossPartsStatus();
    ASSERT_TRUE(part);
    // The broken state is written by hand, not reached through damage. RepopCount starts at 1, so
    // the 2 expected later proves one increment and not a plain assignment of 1.
    part->SetHp(0);
    part->IsDeathEffect = true;
    part->RepopCount = 1;
    part->BreakPartsSlotList = std::vector<std::string>{"arm_back", "arm_front"};
    part->BreakSwitchPartsSlotDic = {"line1_on"};
    // Two fades are already pending: arm_back is in the part's break list, tail is not. Clearing
    // the whole list would pass for the first and fail for the second.
    auto& alphas = bossBody->AddComponent<SkeletonSlotAlphaAnimation>();
    alphas.setData("arm_back", 0, 0.3f);
    alphas.setData("tail", 0, 0.3f);
    auto& colours = bossBody->AddComponent<SkeletonSlotColorAnimation>();
    colours.setData("arm_back", {0.5f, 0.2f, 0.2f, 1}, 0.3f, false);
    // Read after the part went to 0 HP, so this baseline holds nothing of the part and the heal of
    // 40 must show up as exactly bodyHp + 40.
    const int32_t bodyHp = bossStatus->Hp();

    lane.Revives(40, 9);
    EXPECT_EQ(part->Hp(), 40) << "the heal reaches the part at 0 HP";
    EXPECT_EQ(bossStatus->Hp(), bodyHp + 40) << "the body's own HP stays; the carved part counts again";
    EXPECT_EQ(part->RepopCount, 2);
    EXPECT_FALSE(part->IsDeathEffect);
    EXPECT_NE(test.runtime.Find("CanvasBeforeUI/boss_damage1"), nullptr) << "its number on the lane's own node";

    // The comparison is ordered: the surviving tail fade, then the break slots to 1, then the
    // switch slot to 0. arm_back may appear only once, without its old fade to 0.
    std::vector<std::pair<std::string, float>> fades;
    for (const AlphaAnimInfo& info : alphas.AlphaAnimInfo()) fades.emplace_back(info.m_name, info.m_endAlpha);
    EXPECT_EQ(fades, (std::vector<std::pair<std::string, float>>{
                         {"tail", 0.0f}, {"arm_back", 1.0f}, {"arm_front", 1.0f}, {"line1_on", 0.0f}}))
        << "the part's pending fades dropped, others kept";
    for (const AlphaAnimInfo& info : alphas.AlphaAnimInfo()) {
        EXPECT_FLOAT_EQ(info.m_endTime, info.m_name == "tail" ? 0.3f : BossDamage::FadeTime);
    }
    // arm_back had a pending tint with green 0.2; only the new entry with green 1 and end time 0
    // may remain for it.
    std::vector<std::string> tinted;
    for (const ColorAnimInfo& info : colours.ColorAnimInfo()) {
        tinted.push_back(info.m_name);
        EXPECT_FLOAT_EQ(info.m_endColor.g, 1) << "white at once";
        EXPECT_FLOAT_EQ(info.m_endTime, 0);
        EXPECT_FALSE(info.m_EndDestroy);
    }
    EXPECT_EQ(tinted, (std::vector<std::string>{"arm_back", "arm_front"})) << "the break tint dropped";
}

// The missing alpha component shows that the call touches nothing on the body, besides leaving the
// HP at 500.
TEST_F(BossDamageRevivesTest, ALaneWithoutPartRevivesNothing) {
    if (IsSkipped()) return;
    BossBody();
    BossDamage& lane = RevivesLane(BossDamage::Line::MAIN, "");
    bossStatus->SetHp(500);
    lane.Revives(40, 0);
    EXPECT_EQ(bossStatus->Hp(), 500);
    EXPECT_EQ(bossBody->GetComponent<SkeletonSlotAlphaAnimation>(), nullptr);
}

}  // namespace

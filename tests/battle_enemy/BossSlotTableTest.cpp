// The boss controller's slot tables on a skeleton of its own: the slot-follow keys by name, the break
// lists of the part lanes, the broken look hidden on the first frame, the body frozen by a killing hit
// while deaths are held, and the body's flash around its living parts.

#include "BossControllerFixture.h"
#include "../platform/SkeletonFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossDeath.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "platform/SkeletonAnimation.h"
#include "script/BattleCalcRecords.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "script/SkeletonSlotFollow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One point slot per name, all on the root bone.
std::string BossSlotSkeletonJson(const std::vector<std::string>& slots) {
    // Builds the JSON by hand: this opening leaves the slots array open, the loop adds one object
    // per name in the order given, and the return closes the array and adds a single one-second
    // animation. An empty list still gives valid JSON with an empty slots array.
    std::string json = R"({"atlas": "atlas.png", "bones": [{"name": "root"}], "slots": [)";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The comma goes before each entry but the first, since JSON allows none after the last.
        if (i) json += ", ";
        // The name is pasted in unescaped, so a slot name must hold no quote or backslash.
        json += R"({"name": ")" + slots[i] +
                R"(", "bone": "root", "attachment": "p", "attachments": {"p": {"type": "point"}}})";
    }
    return json + R"(], "animations": [{"name": "wait", "duration": 1}]})";
}

struct BossSlotTableTest : battle_enemy_testing::BossControllerFixture {
    // The boss is built with a Body/Image child that carries the skeleton. The skeleton data is
    // set before CharacterBodySkeleton is added to the body, so the slots are there by then.
    BossActionNormal& SkeletonBoss(const std::vector<std::string>& slots) {
        return Boss([&slots](engine::Object& body) {
            engine::Object& image = body.CreateChild("Body").CreateChild("Image");
            image.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(
                skeleton_fixture::Data(BossSlotSkeletonJson(slots)));
            body.AddComponent<CharacterBodySkeleton>();
        });
    }
    // Keeps the order of the follow list, so a test can check the order as well as the names.
    std::vector<std::string> Followed(const std::string& key) const {
        std::vector<std::string> names;
        for (const auto& entry : boss->GetComponent<SkeletonSlotFollow>()->GetSlotFollowList(key, ""))
            names.push_back(entry.SlotName);
        return names;
    }
};

TEST_F(BossSlotTableTest, EachKeyTakesItsSlotsAndALane1PartGetsItsBreakListsWithoutALane1HitSlot) {
    if (IsSkipped()) return;
    // The part is registered before the boss is built, so lane 1 already has one when the slot
    // tables are made.
    Part("arm_l", 1);
    SkeletonBoss({"hit_null", "hit_null_line3", "hit_null_b", "head_null_line1", "line1_off_arm", "line1_on_arm",
                  "line3_off_tail", "line1_off_hand"});
    ASSERT_NE(boss->GetComponent<SkeletonSlotFollow>(), nullptr);
    using testing::ElementsAre;
    // No slot has this name, and the lane key does not fall back to the plain hit_null slots.
    EXPECT_TRUE(Followed("hit_null_line1").empty());
    // A suffix such as _b stays under the plain key, while hit_null_line3 is left to its own lane
    // key.
    EXPECT_THAT(Followed("hit_null"), ElementsAre("hit_null", "hit_null_b"));
    EXPECT_THAT(Followed("hit_null_line3"), ElementsAre("hit_null_line3"));
    EXPECT_THAT(Followed("head_null_line1"), ElementsAre("head_null_line1"));
    // The reverse direction: a head slot of lane 1 does not serve the key without a lane.
    EXPECT_TRUE(Followed("head_null").empty());
    TemporaryBattleBossParts* part = status->GetPartsInLine(1);
    ASSERT_NE(part, nullptr);
    // The list is optional; value_or turns a missing one into an empty list, which fails the match
    // instead of throwing. The lane 3 slot in the skeleton must not turn up here.
    EXPECT_THAT(part->BreakPartsSlotList.value_or(std::vector<std::string>{}),
                ElementsAre("line1_off_arm", "line1_off_hand"));
    EXPECT_THAT(part->BreakSwitchPartsSlotDic, ElementsAre("line1_on_arm"));
    EXPECT_THAT(part->DamageColorSlotList, ElementsAre("line1_off_arm", "line1_off_hand"));

    test.Step();
    auto* alphas = boss->GetComponent<SkeletonSlotAlphaAnimation>();
    ASSERT_NE(alphas, nullptr);
    // Just the "on" slot is faded: the two "off" slots belong to the unbroken look and must stay
    // visible.
    ASSERT_EQ(alphas->AlphaAnimInfo().size(), 1u);
    EXPECT_EQ(alphas->AlphaAnimInfo()[0].m_name, "line1_on_arm");
    EXPECT_FLOAT_EQ(alphas->AlphaAnimInfo()[0].m_endAlpha, 0);
    EXPECT_FLOAT_EQ(alphas->AlphaAnimInfo()[0].m_endTime, 0.3f);
}

TEST_F(BossSlotTableTest, AKillingHitWhileDeathsAreHeldFreezesTheBodyAtOnceAndTheDeathWaitsForTheHold) {
    if (IsSkipped()) return;
    BossActionNormal& controller = SkeletonBoss({"hit_null"});
    ASSERT_LT(StepToStart(controller), 400);
    auto* body = boss->GetComponent<CharacterBodySkeleton>();
    ASSERT_GT(body->MotionSpeed(), 0);
    // Deaths are held on each lane object, and the controller then reports the hold as its own.
    for (const auto& lane : controller.PartsDamage()) lane->SetLockDied(true);
    EXPECT_TRUE(controller.IsLockDied());
    DamageData hit;
    hit.Damage = 5000;
    controller.MainDamage()->SetDamage(hit, false);
    // Checked before any step, so the freeze has to happen inside SetDamage and not in a later
    // update.
    EXPECT_FLOAT_EQ(body->MotionSpeed(), 0);
    test.Step();
    EXPECT_EQ(boss->GetComponent<BossDeath>(), nullptr);
    // Releasing the hold is enough: no second hit is dealt, and the pending death starts on the
    // next step.
    for (const auto& lane : controller.PartsDamage()) lane->SetLockDied(false);
    test.Step();
    EXPECT_NE(boss->GetComponent<BossDeath>(), nullptr);
}

TEST_F(BossSlotTableTest, TheBodysFlashLeavesOutTheColourSlotsOfALivingPartAndTakesThemOnceItBroke) {
    if (IsSkipped()) return;
    Part("arm_l", 1);
    BossActionNormal& controller = SkeletonBoss({"torso", "line1_off_arm"});
    ASSERT_LT(StepToStart(controller), 400);
    // Returns the slots coloured by one flash. Entries of an earlier flash are cleared first, or
    // the second call would also report the names of the first.
    const auto flashed = [this, &controller] {
        auto* colours = boss->GetComponent<SkeletonSlotColorAnimation>();
        if (colours) colours->ColorAnimInfo().clear();
        controller.MainDamage()->FlashBody();
        std::set<std::string> names;
        // The colour component may not exist until the first flash, so it is looked up again after
        // FlashBody.
        if (!colours) colours = boss->GetComponent<SkeletonSlotColorAnimation>();
        for (const ColorAnimInfo& info : colours->ColorAnimInfo()) names.insert(info.m_name);
        return names;
    };
    EXPECT_EQ(flashed(), (std::set<std::string>{"torso"}));
    // Setting the part's hit points to zero is all it takes to count as broken; the next flash
    // then covers its slot too.
    status->GetPartsInLine(1)->SetHp(0);
    EXPECT_EQ(flashed(), (std::set<std::string>{"torso", "line1_off_arm"}));
}

}  // namespace

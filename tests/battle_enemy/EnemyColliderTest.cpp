// An enemy's collider: which object is its stop line by action id, the front-line flag and hit effect
// of a contact, a party member's block, the self-removing collider and the end line's callback.

#include "EnemyHitFixture.h"

#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyFlontBehaviour.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/LineCollider.h"
#include "battle/party/PcActionNormal.h"
#include "engine/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enemy_hit_testing::EnemyHitFixture;

// Calls EnemyCollider's contact handlers and its line check directly with hand-built lines, and
// reads most results from the enemy's action component. Each test starts from a fresh enemy with
// the collider added in SetUp, so flags and callbacks begin untouched. The stop-line suite asks
// LineHitCheck alone, while the other tests pass contacts through the enter, stay and exit
// handlers. Effects that belong to a frame, such as the party block and the collider's own
// removal, show only after test.Step().
class EnemyColliderContacts : public EnemyHitFixture {
protected:
    void SetUp() override {
        EnemyHitFixture::SetUp();
        AddEnemy();
        collider = &enemy->AddComponent<EnemyCollider>();
    }
    /// A line with its collider kind: "front" for the party's front line, "stop" for a stop line.
    engine::BoxCollider2D& Line(const std::string& name, const std::string& kind) {
        // A kind other than "front" or "stop" adds no line component, so "none" gives a bare box
        // that can be recognised by its name only.
        engine::Object& line = test.Create(name);
        if (kind == "front") line.AddComponent<FrontLineCollider>();
        if (kind == "stop") line.AddComponent<LineCollider>();
        return line.AddComponent<engine::BoxCollider2D>();
    }

    EnemyCollider* collider = nullptr;
};

struct EnemyColliderLineRow {
    int32_t actionId;
    float x;
    const char* line;
    const char* kind;
    bool stops;
};

class EnemyColliderStopLine : public EnemyColliderContacts,
                              public testing::WithParamInterface<EnemyColliderLineRow> {};

TEST_P(EnemyColliderStopLine, IsItsLineForActionIdsThreeToEightAndTheFrontLineOtherwise) {
    const EnemyColliderLineRow& row = GetParam();
    action->ActionId = row.actionId;
    // The position matters for ids 7 and 8: at x 437 the sum is 497 and Line500 stops the enemy,
    // while at 438 it is 498, no longer below the limit.
    enemy->SetLocalPosition({row.x, 0, 0});
    EXPECT_EQ(collider->LineHitCheck(Line(row.line, row.kind).GetObject()), row.stops)
        << row.actionId << " at " << row.x << " on " << row.line;
}

// The body image is 120 wide: an enemy of ids 7 and 8 stops only while x + 60 < 498.
INSTANTIATE_TEST_SUITE_P(
    ActionIds, EnemyColliderStopLine,
    testing::Values(EnemyColliderLineRow{0, 0, "FlontLine", "front", true},
                    EnemyColliderLineRow{1, 0, "FlontLine", "front", true},
                    EnemyColliderLineRow{2, 0, "FlontLine", "front", true},
                    EnemyColliderLineRow{0, 0, "Line300", "stop", false},
                    EnemyColliderLineRow{5, 0, "Line300", "stop", true},
                    EnemyColliderLineRow{5, 0, "FlontLine", "front", false},
                    EnemyColliderLineRow{5, 0, "Line400", "stop", false},
                    EnemyColliderLineRow{3, 0, "Line100", "none", false},
                    EnemyColliderLineRow{6, 0, "Line400", "stop", true},
                    EnemyColliderLineRow{7, 437, "Line500", "stop", true},
                    EnemyColliderLineRow{7, 438, "Line500", "stop", false},
                    EnemyColliderLineRow{8, 100, "Line600", "stop", true},
                    EnemyColliderLineRow{8, 500, "Line600", "stop", false}));

TEST_F(EnemyColliderContacts, TheFrontLineStopsTheEnemyResetsItsHitEffectAndLetsItGoWhenTheContactEnds) {
    engine::BoxCollider2D& front = Line("FlontLine", "front");
    action->DamageEffectId = 10006;
    collider->OnTriggerEnter2D(front);
    // Entering alone does not raise the flag; it takes the stay call that follows.
    EXPECT_FALSE(action->FrontLine());
    collider->OnTriggerStay2D(front);
    EXPECT_TRUE(action->FrontLine());
    EXPECT_EQ(action->DamageEffectId, EnemyActionNormal::DEFAULT_EFFECT);
    collider->OnTriggerExit2D(front);
    EXPECT_FALSE(action->FrontLine());
}

TEST_F(EnemyColliderContacts, WithoutCheckFrontTheStopLineLeavesTheFlagAlone) {
    // The previous test's stay call raises the flag with this check at its default, so the switch
    // is the only difference here.
    collider->SetCheckFront(false);
    engine::BoxCollider2D& front = Line("FlontLine", "front");
    collider->OnTriggerStay2D(front);
    EXPECT_FALSE(action->FrontLine());
}

TEST_F(EnemyColliderContacts, APartyMemberBlocksTheEnemyForTheFramesAContactStepReportedIt) {
    engine::Object& member = test.Create("Member");
    member.AddComponent<PcActionNormal>();
    auto& memberCollider = member.AddComponent<engine::BoxCollider2D>();
    // One reported contact lasts one frame: the first step shows the block, and the second clears
    // it because no new contact came in between.
    collider->OnTriggerStay2D(memberCollider);
    test.Step();
    EXPECT_TRUE(action->IsPcCollHit());
    test.Step();
    EXPECT_FALSE(action->IsPcCollHit());
}

TEST_F(EnemyColliderContacts, ASelfRemovingColliderRunsItsCallbackOnceAndGoesAtTheFirstStopLineContact) {
    int hits = 0, outs = 0;
    collider->IsHitFrontDelete = true;
    collider->SetOnHitFrontLine([&] { ++hits; });
    collider->OnOutofEndLine = [&] { ++outs; };
    // The block is raised by hand so that the stop-line contact further down has something to
    // clear.
    action->SetIsPcCollHit(true);
    engine::BoxCollider2D& end = Line(EnemyCollider::EndLineName, "none");
    collider->OnTriggerExit2D(end);
    // A second exit from the same line must not run the callback again, so outs stays at 1.
    collider->OnTriggerExit2D(end);
    EXPECT_EQ(outs, 1);
    // Touching an object that is no stop line neither runs the hit callback nor uses up its single
    // run.
    collider->OnTriggerEnter2D(Line("Plain", "none"));
    EXPECT_EQ(hits, 0);
    collider->OnTriggerEnter2D(Line("FlontLine", "front"));
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(action->IsPcCollHit());
    // The callback and the cleared block are visible at once, but the component's absence is
    // checked only after a frame.
    test.Step();
    EXPECT_EQ(enemy->GetComponent<EnemyCollider>(), nullptr);
}

TEST_F(EnemyColliderContacts, TheLinePriorityIsTheHeightOfTheBodyImage) {
    auto& front = enemy->AddComponent<EnemyFlontBehaviour>();
    test.Step();
    EXPECT_EQ(front.LinePriority(), 80);
}

}  // namespace

// An ordinary enemy created on a lane of the hand-built field: its body, place, collider, status marks,
// pop-up receiver, attack interval and record; rows, resources and lanes that do not resolve create none.

#include "EnemyFieldFixture.h"

#include "battle/hud/BattleDamagePopUp.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "engine/BoxCollider2D.h"
#include "engine/Random.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterStatus.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class EnemiesCreateTest : public battle_enemy_testing::EnemyFieldFixture {
protected:
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The list is replaced, not extended. Row 1 is the usable one; rows 2 and 3 have resource
        // names without a usable number and serve the refused cases.
        TemporaryData::BattleData().monsterBaseList = {Row(1, "m00001", 300), Row(2, "mX2", 100), Row(3, "m", 100)};
        // A fixed seed makes the random attack intervals the same on each run.
        BattleRandom::Use(&seeded);
    }
    void TearDown() override {
        // The battle code must stop using the seeded source before the fixture, which owns it, is
        // destroyed.
        BattleRandom::Reset();
        EnemyFieldFixture::TearDown();
    }
    // The body must have a collider, as the pointer is used unchecked.
    static float BodyWidth(const engine::Object& body) { return body.GetComponent<engine::BoxCollider2D>()->Size().x; }

    engine::Random seeded{65};
};

TEST_F(EnemiesCreateTest, PlacesTheBodyOnItsLaneWithAndWithoutTheStartLine) {
    if (IsSkipped()) return;
    engine::Object* fromStart = registry->CreateEnemyAtLine(1, 1, 20, 60, true);
    engine::Object* atOffset = registry->CreateEnemyAtLine(1, 3, 450, 60, false);
    ASSERT_NE(fromStart, nullptr);
    ASSERT_NE(atOffset, nullptr);
    EXPECT_EQ(fromStart->Parent(), enemiesObject);
    EXPECT_EQ(fromStart->Name(), "m00001");
    const float width = BodyWidth(*fromStart);
    EXPECT_GT(width, 0);
    EXPECT_EQ(fromStart->GetComponent<engine::BoxCollider2D>()->Size(), (engine::Vector2{width, 30}));
    // With the start line, the body's left edge stands at 700 plus the offset, and the position is
    // its centre: a width of 100 would give 20 + 700 + 50 = 770. Without it, the offset itself is
    // the position, as in the next check, and the width plays no part. Lanes count from 1, the
    // LaneY array from 0.
    EXPECT_EQ(fromStart->LocalPosition(), (engine::Vector3{20 + 700 + width / 2, LaneY[0], 0}));
    EXPECT_EQ(atOffset->LocalPosition(), (engine::Vector3{450, LaneY[2], 0}));
    EXPECT_EQ(NamesOf(registry->getCreatedEnemyList()), (EnemyNames{"m00001", "m00001"}));
    // The list of created enemies holds both, but the lane's list just the one placed there.
    EXPECT_EQ(NamesOf(registry->getEnemyListInLine(3)), EnemyNames{"m00001"});
}

TEST_F(EnemiesCreateTest, CarriesTheRecordTheWalkAndAnIntervalWithinTheRowsBounds) {
    if (IsSkipped()) return;
    // The interval is drawn anew for each enemy, so several are made to try the bounds of 2 and
    // 3.5 seconds with different draws.
    for (int i = 0; i < 8; ++i) {
        engine::Object* body = registry->CreateEnemyAtLine(1, 2, 100, 60, false);
        ASSERT_NE(body, nullptr);
        const auto* action = body->GetComponent<EnemyActionNormal>();
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->m_SpeedX, 2);
        EXPECT_FLOAT_EQ(action->m_DefaultSpeed, 2);
        EXPECT_GE(action->m_AttackInterval, 2.0f);
        EXPECT_LE(action->m_AttackInterval, 3.5f);
        const auto* data = body->GetComponent<EnemyData>();
        ASSERT_TRUE(data && data->Data);
        // The newest entry of the battle's monster list is the very record the body carries, and
        // the status and buff components below refer to it too, so all of them work on one set of
        // hit points.
        EXPECT_EQ(TemporaryData::BattleData().MonsterList().back(), data->Data);
        EXPECT_EQ(data->Data->Hp(), 300);
        EXPECT_TRUE(data->IsEnableTarget());
        EXPECT_EQ(body->GetComponent<CharacterStatus>()->ReferenceDataObject(), data->Data);
        EXPECT_EQ(body->GetComponent<CharacterBuffStatus>()->ReferenceDataObject(), data->Data);
    }
    // One record for each enemy: none is shared between bodies made from the same row.
    EXPECT_EQ(TemporaryData::BattleData().MonsterList().size(), 8u);
}

TEST_F(EnemiesCreateTest, PutsTheStatusMarksAroundTheBodyAndThePopUpAboveTheHit) {
    if (IsSkipped()) return;
    engine::Object* body = registry->CreateEnemyAtLine(1, 2, 100, 60, false);
    ASSERT_NE(body, nullptr);
    engine::Object* bodyPart = body->Find("Body");
    engine::Object* buff = body->Find("Buff");
    engine::Object* debuff = body->Find("Debuff");
    ASSERT_TRUE(bodyPart && buff && debuff);
    // Buff comes directly before the body among its siblings and Debuff directly after it. Both
    // start inactive, each with its mark already in place as an only child.
    EXPECT_EQ(buff->SiblingIndex() + 1, bodyPart->SiblingIndex());
    EXPECT_EQ(debuff->SiblingIndex(), bodyPart->SiblingIndex() + 1);
    EXPECT_FALSE(buff->ActiveSelf());
    EXPECT_FALSE(debuff->ActiveSelf());
    ASSERT_EQ(buff->ChildCount(), 1u);
    ASSERT_EQ(debuff->ChildCount(), 1u);
    EXPECT_EQ(buff->Child(0).Name(), "e10071");
    // The buff mark is twice the scale of the debuff mark, compared as a ratio so that the base
    // scale may change.
    EXPECT_EQ(buff->Child(0).LocalScale().x, 2 * debuff->Child(0).LocalScale().x);

    engine::Object* damage = body->Find("damage");
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->LocalScale(), (engine::Vector3{0.8f, 0.8f, 1}));
    const auto* popUp = damage->GetComponent<BattleDamagePopUp>();
    ASSERT_NE(popUp, nullptr);
    const engine::Vector3 hit = body->GetComponent<CharacterBodyImage>()->GetHitLocalOffset();
    // The height is taken from the body's hit point: with hit.y at 50 the offset is 80. The
    // sideways 10 is fixed and does not depend on hit.x.
    EXPECT_EQ(popUp->DamageOffset(), (engine::Vector3{10, hit.y + 30, hit.z}));
    EXPECT_EQ(popUp->RecoveryOffset(), (engine::Vector3{10, hit.y + 30, hit.z}));
}

struct EnemiesRefusedCase {
    const char* label;
    int32_t statusId;
    int32_t lineId;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the label and not the raw bytes.
void PrintTo(const EnemiesRefusedCase& row, std::ostream* out) { *out << row.label; }

class EnemiesRefusedTest : public EnemiesCreateTest, public testing::WithParamInterface<EnemiesRefusedCase> {};

TEST_P(EnemiesRefusedTest, CreatesNothingAndLogs) {
    if (IsSkipped()) return;
    const EnemiesRefusedCase& row = GetParam();
    // Lines logged during setup are dropped, so the message found below must come from this call.
    logged.clear();
    EXPECT_EQ(registry->CreateEnemyAtLine(row.statusId, row.lineId, 100, 60, true), nullptr);
    // A refusal must leave nothing half made: no child object, no registry entry and no monster
    // record.
    EXPECT_EQ(enemiesObject->ChildCount(), 0u);
    EXPECT_TRUE(registry->IsEnemyEmpty());
    EXPECT_TRUE(TemporaryData::BattleData().MonsterList().empty());
    bool mentioned = false;
    for (const std::string& line : logged) mentioned = mentioned || line.find("CreateEnemyAtLine") != std::string::npos;
    EXPECT_TRUE(mentioned);
}

// Id 99 has no row, rows 2 and 3 carry the unusable resource names, and lanes 0 and 4 lie just
// outside the valid 1 to 3. The labels become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EnemiesRefusedTest,
                         testing::Values(EnemiesRefusedCase{"no_row", 99, 1}, EnemiesRefusedCase{"letters", 2, 1},
                                         EnemiesRefusedCase{"no_digits", 3, 1}, EnemiesRefusedCase{"lane_0", 1, 0},
                                         EnemiesRefusedCase{"lane_4", 1, 4}),
                         [](const testing::TestParamInfo<EnemiesRefusedCase>& info) { return std::string(info.param.label); });

}  // namespace

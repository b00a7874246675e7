// The registry's target queries over a hand-built field: lanes, HP and target flags, destroyed entries,
// boss lane objects, the boss holder and the pop-up root.

#include "EnemyFieldFixture.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using battle_enemy_testing::EnemyFieldFixture;

// Puts named enemies and hit areas on the lanes, asks the registry its questions and compares the
// answers by name. The parameterised suite takes rows of placed enemies for the front and back
// picks; the other tests build their field in the body and cover lists, radii, nearest picks,
// emptiness and drawing order. They share the fixture's registry, enemy parent, boss holder and
// pop-up root. Placing order is registry order, which the expected lists and the ties rest on. A
// query may also prune destroyed entries, so the order of the assertions can matter.
struct EnemiesPlaced {
    std::string name;
    float x;
    // Counted from 1 at the top: lane 1 has the largest y, and lane n stands at LaneY[n - 1].
    int lane;
};

struct EnemiesFrontCase {
    std::string label;
    std::vector<EnemiesPlaced> enemies;
    int callerLane;
    // Expected names; "none" stands for no enemy found.
    std::string front;
    std::string back;
};

// googletest finds this overload by argument type and prints the label for a failing row instead
// of the bytes of the struct.
void PrintTo(const EnemiesFrontCase& row, std::ostream* out) { *out << row.label; }

class EnemiesFrontBackTest : public EnemyFieldFixture, public testing::WithParamInterface<EnemiesFrontCase> {};

TEST_P(EnemiesFrontBackTest, PicksByXThenLane) {
    if (IsSkipped()) return;
    const EnemiesFrontCase& row = GetParam();
    // Placed in row order, which becomes the registry order that ties_by_order depends on.
    for (const EnemiesPlaced& enemy : row.enemies) Enemy(enemy.name, enemy.x, enemy.lane);
    engine::Object& caller = Caller(row.callerLane);
    EXPECT_EQ(NameOf(registry->GetMostFrontEnemy(caller)), row.front);
    EXPECT_EQ(NameOf(registry->GetMostBackEnemy(caller)), row.back);
}

// Front and back each take the extreme x, gather the enemies within 1 of it, then prefer the
// smallest lane difference, then the higher one, then the earlier one. In back_window the front is
// 99, so b and c at 100.5 are 1.5 away and "a" wins from two lanes off; the back is 100.5, where b
// and c tie and b came first. The labels become test names, so they must be unique and hold
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemiesFrontBackTest,
    testing::Values(
        EnemiesFrontCase{"empty", {}, 2, "none", "none"},
        // 0.5 apart: the farther one in the caller's lane wins over the nearer one a lane away.
        EnemiesFrontCase{"own_lane_within_1", {{"near", 100, 3}, {"own", 100.5f, 2}}, 2, "own", "own"},
        // Same x in lanes 1 and 3 for a caller in lane 2: the higher one (larger y).
        EnemiesFrontCase{"neighbours_higher", {{"low", 100, 3}, {"high", 100, 1}}, 2, "high", "high"},
        // Only a lane two away within 1 of the front: the smallest lane difference.
        EnemiesFrontCase{"two_lanes_away", {{"far", 100, 3}, {"back", 300, 1}}, 1, "far", "back"},
        EnemiesFrontCase{"outside_1_ignored", {{"front", 100, 3}, {"own", 101.5f, 1}}, 1, "front", "own"},
        // Equal x in the same lane: the first in registry order either way.
        EnemiesFrontCase{"ties_by_order", {{"first", 100, 2}, {"second", 100, 2}}, 2, "first", "first"},
        // The back's window is around the last of the hindmost ties.
        EnemiesFrontCase{"back_window", {{"a", 99, 1}, {"b", 100.5f, 3}, {"c", 100.5f, 3}}, 3, "a", "b"}),
    [](const testing::TestParamInfo<EnemiesFrontCase>& info) { return info.param.label; });

// The five entries differ in one property each, so every list shows which property it filters on:
// HP above 0, the target flag, or being an enemy rather than a hit area.
TEST_F(EnemyFieldFixture, ListsByHpTargetAndKind) {
    if (IsSkipped()) return;
    Enemy("alive", 100, 1);
    Enemy("dying", 200, 2, 0);
    Enemy("beyond", 800, 2, 100, false);
    HitArea("area", 300, 2);
    HitArea("hiddenArea", 300, 3, false);
    // HP alone decides here: "beyond" is listed although it is no target, and hit areas are left
    // out.
    EXPECT_EQ(NamesOf(registry->getAllAliveList()), (EnemyNames{"alive", "beyond"}));
    // Needs the target flag and, for an enemy, HP as well; "dying" and "beyond" each fail one of
    // the two.
    EXPECT_EQ(NamesOf(registry->getAllEnemyList()), (EnemyNames{"alive", "area"}));
    EXPECT_EQ(NamesOf(registry->getCreatedEnemyList()), (EnemyNames{"alive", "beyond", "area", "hiddenArea"}));
    EXPECT_EQ(registry->getAllEnemyListInDeath().size(), 5u);
    // The lane list asks for the target flag but not for HP, so "dying" stays and "beyond" goes;
    // the InDeath variant below takes both.
    EXPECT_EQ(NamesOf(registry->getEnemyListInLine(2)), (EnemyNames{"dying", "area"}));
    EXPECT_EQ(NamesOf(registry->getEnemyListInLineInDeath(2)), (EnemyNames{"dying", "beyond", "area"}));
    EXPECT_TRUE(registry->IsEnemyAlive());
}

TEST_F(EnemyFieldFixture, DestroyedEntriesNeverAnswer) {
    if (IsSkipped()) return;
    test.runtime.DestroyImmediate(Enemy("gone", 50, 2));
    // Has to come before the other queries, since one of them prunes the entry and the same call
    // then answers true.
    EXPECT_FALSE(registry->IsEnemyEmpty()) << "counted until a query prunes it";
    EXPECT_FALSE(registry->IsEnemyAlive());
    EXPECT_EQ(NamesOf(registry->getAllAliveList()), EnemyNames{});
    EXPECT_TRUE(registry->IsEnemyEmpty());

    // Both destroyed entries would win if they were still counted: goneFront has the smallest x in
    // lane 2, and goneMover is in lane 3 heading up into lane 2.
    test.runtime.DestroyImmediate(Enemy("goneFront", 10, 2));
    engine::Object& mover = Enemy("goneMover", 10, 3);
    mover.AddComponent<EnemyActionLineMoveByDot>().m_Add = 2;
    test.runtime.DestroyImmediate(mover);
    Enemy("stays", 100, 2);
    engine::Object& caller = Caller(2);
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInMoveEnemy(2, false)), "none");
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(2, false)), "stays");
    EXPECT_EQ(NameOf(registry->GetMostFrontEnemy(caller)), "stays");
    // The radius covers the whole field, so an entry can be missing only because it was destroyed.
    EXPECT_EQ(NamesOf(registry->GetEnemyPurlieus(&caller, 10000)), EnemyNames{"stays"});
    EXPECT_EQ(registry->getAllEnemyListInDeath().size(), 1u);
}

TEST_F(EnemyFieldFixture, PurlieusAreStrictlyWithinRadius) {
    if (IsSkipped()) return;
    Enemy("front", 100, 2);
    Enemy("at30", 130, 2);
    // Made on lane 2 and then raised by 29, so its distance from the point is purely vertical.
    Enemy("at29", 100, 2).SetLocalPosition({100, LaneY[1] + 29, 0});
    Enemy("back", 400, 2);
    engine::Object& caller = Caller(2);
    engine::Object& point = test.Create("point", enemiesObject);
    point.SetLocalPosition({100, LaneY[1], 0});
    // at30 is exactly 30 away and drops out, at29 is 29 away and stays.
    EXPECT_EQ(NamesOf(registry->GetEnemyPurlieus(&point, 30)), (EnemyNames{"front", "at29"}));
    EXPECT_EQ(NamesOf(registry->GetEnemyPurlieus(nullptr, 30)), EnemyNames{});
    // front and at29 share x 100, and either one as the centre gives this list: from at29, at30 is
    // about 41 away.
    EXPECT_EQ(NamesOf(registry->GetMostFrontEnemyPurlieus(caller, 30)), (EnemyNames{"front", "at29"}));
    // With radius 0 even the centre enemy fails, because its distance 0 is not below 0.
    EXPECT_EQ(NamesOf(registry->GetMostFrontEnemyPurlieus(caller, 0)), EnemyNames{});
    EXPECT_EQ(NamesOf(registry->GetMostBackEnemyPurlieus(caller, 1)), (EnemyNames{"back"}));
}

// A positive m_Add moves up towards lane 1 and a negative one down, so "up" and "down" both head
// for lane 2. The closer "still" and "away" must lose: one does not move, the other leaves lane 1
// upwards.
TEST_F(EnemyFieldFixture, NearestInLaneAndMovingIntoIt) {
    if (IsSkipped()) return;
    Enemy("deadNear", 50, 2, 0);
    Enemy("hidden", 60, 2, 100, false);
    Enemy("far", 300, 2);
    Enemy("up", 200, 3).AddComponent<EnemyActionLineMoveByDot>().m_Add = 2;
    Enemy("down", 100, 1).AddComponent<EnemyActionLineMoveByDot>().m_Add = -2;
    Enemy("still", 10, 3).AddComponent<EnemyActionLineMoveByDot>().m_Add = 0;
    Enemy("away", 20, 1).AddComponent<EnemyActionLineMoveByDot>().m_Add = 2;
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(2, false)), "deadNear");
    // With true the pick needs HP and the target flag, which rules out deadNear at 50 and hidden
    // at 60 and leaves far at 300.
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(2, true)), "far");
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(1, true)), "away");
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInMoveEnemy(2, true)), "down");
    // "up" starts in lane 3, so its next lane is 2, not 1.
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInMoveEnemy(1, true)), "none");
}

TEST_F(EnemyFieldFixture, ABossLaneCountsAsLivingOnlyWhileItsReceiverTakesTargets) {
    if (IsSkipped()) return;
    engine::Object& lane = HitArea("bossLane", 50, 2);
    auto& area = lane.AddComponent<BossDamage>();
    // Its receiver takes targets but the hit area's own flag is off; at x 20 it would beat
    // bossLane in every pick below if the receiver alone decided.
    HitArea("hiddenLane", 20, 2, false).AddComponent<BossDamage>().SetIsTarget(true);
    Enemy("far", 300, 2);
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(2, true)), "far") << "before its first frame";
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(2, false)), "bossLane");
    // Stands in for the receiver becoming a target; the same query now prefers the lane at 50 to
    // the enemy at 300.
    area.SetIsTarget(true);
    EXPECT_EQ(NameOf(registry->GetNearestEnemyInSameLine(2, true)), "bossLane");
    EXPECT_EQ(NamesOf(registry->getAllEnemyList()), (EnemyNames{"bossLane", "far"})) << "a lane has no HP of its own";
    EXPECT_EQ(NamesOf(registry->getEnemyListInLine(2)), (EnemyNames{"bossLane", "far"}));
}

TEST_F(EnemyFieldFixture, BossAndPopupsKeepTheFieldBusy) {
    if (IsSkipped()) return;
    EXPECT_TRUE(registry->IsEnemyEmpty());
    EXPECT_TRUE(registry->IsEnemyAndItemEmpty());
    EXPECT_FALSE(registry->IsEnemyAlive());
    engine::Object& number = test.Create("number", popupRoot);
    EXPECT_TRUE(registry->IsEnemyEmpty());
    EXPECT_FALSE(registry->IsEnemyAndItemEmpty());
    // Removed before the boss arrives, so that the boss alone accounts for the next answers.
    test.runtime.DestroyImmediate(number);
    engine::Object& boss = test.Create("b00025", bossHolder);
    EXPECT_EQ(registry->GetBossMain(), &boss);
    EXPECT_FALSE(registry->IsEnemyEmpty());
    EXPECT_FALSE(registry->IsEnemyAndItemEmpty());
    // The row with id 9 is in place before Create(9) asks for a record, and the assertion ends the
    // test if none comes back.
    TemporaryData::BattleData().monsterBaseList = {Row(9, "b00025")};
    auto record = TemporaryBattleBoss::Create(9);
    ASSERT_TRUE(record);
    TemporaryData::BattleData().BossList() = {record};
    record->SetHp(10);
    // A boss object in the holder makes the field not empty, but being alive is read from the HP
    // of the records in BossList.
    EXPECT_TRUE(registry->IsEnemyAlive());
    record->SetHp(0);
    EXPECT_FALSE(registry->IsEnemyAlive());
}

TEST_F(EnemyFieldFixture, ClearEnemyEmptiesListAndChildren) {
    if (IsSkipped()) return;
    Enemy("a", 100, 1);
    // A child that was never registered as an enemy; clearing must take it as well.
    test.Create("loose", enemiesObject);
    registry->ClearEnemy();
    EXPECT_TRUE(registry->IsEnemyEmpty());
    // The list is empty at once, while the children are checked only after a frame has run.
    test.Step();
    EXPECT_EQ(enemiesObject->ChildCount(), 0u);
}

TEST_F(EnemyFieldFixture, DrawingOrderByHeightFrontLineStable) {
    if (IsSkipped()) return;
    engine::Object& top = Enemy("top", 100, 1);
    engine::Object& lowA = Enemy("lowA", 100, 3);
    engine::Object& lowFront = Enemy("lowFront", 100, 3);
    engine::Object& lowB = Enemy("lowB", 100, 3);
    engine::Object& midLow = Enemy("midLow", 100, 3);
    // 4 above its lane, just under the 5 that the front line flag adds, so lowFront must still
    // come first.
    midLow.SetLocalPosition({100, LaneY[2] + 4, 0});
    lowFront.GetComponent<EnemyActionNormal>()->SetFrontLine(true);
    // Not an enemy, and put first on purpose: the sort has to move it behind the five enemies,
    // which then hold indices 0 to 4.
    test.Create("plain", enemiesObject).SetAsFirstSibling();
    test.Step();
    // Higher keys first: top, lowFront (+5), midLow (+4), then lowA and lowB in registry order.
    EXPECT_EQ(top.SiblingIndex(), 0);
    EXPECT_EQ(lowFront.SiblingIndex(), 1);
    EXPECT_EQ(midLow.SiblingIndex(), 2);
    EXPECT_EQ(lowA.SiblingIndex(), 3);
    EXPECT_EQ(lowB.SiblingIndex(), 4);
}

}  // namespace

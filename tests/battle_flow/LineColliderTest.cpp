/*
 * Lays trigger boxes along the x axis, puts enemies on them and follows how contacts decide
 * whether the battle marches. A contact with the front line or with the stop line that fits the
 * enemy's action id adds the enemy to the front's list, and leaving takes that entry out again.
 * The front line looks at the list when it steps, which comes before the contacts of the same
 * frame, so ground speed and party walk follow one frame later. With the list empty, the march
 * goes on only if something is left to meet, such as a boss, a living enemy, a wave or a treasure
 * box.
 */
#include "BattleSceneFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/LineCollider.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "engine/BoxCollider2D.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

/// A field with its front line at x 0 and the stop lines "Line100" ... "Line600" at x 100 ... 600,
/// each a trigger 8 units wide; the party, the enemy registry with its ended wave creator, an empty
/// boss group and "gimmick_middle".
class LineField : public testing::Test {
protected:
    void SetUp() override {
        TimeUtil::Reset();
        test.Create("ScrollBgManager").AddComponent<ScrollBgManager>();
        party = &test.Create("Party").AddComponent<BattlePartyBehaviour>();
        engine::Object& enemies = test.Create("Enemies");
        enemies.AddComponent<EnemiesBehaviour>();
        enemies.AddComponent<EnemyWaveCreator>();
        bosses = &test.Create("BossGroup").CreateChild("Default");
        gimmicks = &test.Create("gimmick_middle");
        // The front line is a trigger built like the stop lines and differs only in its component,
        // so it covers x from -4 to 4.
        front = &Line(FrontLineCollider::ObjectName, 0).AddComponent<FrontLineCollider>();
        for (int line = 1; line <= 6; ++line)
            Line("Line" + std::to_string(line * 100), line * 100.0f).AddComponent<LineCollider>();
    }
    void TearDown() override { TimeUtil::Reset(); }

    engine::Object& Line(std::string name, float x) {
        engine::Object& line = test.Create(std::move(name));
        line.SetPosition({x, 0, 0});
        auto& box = line.AddComponent<engine::BoxCollider2D>();
        box.SetSize({8, 200});
        box.SetIsTrigger(true);
        return line;
    }
    /// An enemy 4 units wide at x (width wide when given).
    engine::Object& Enemy(int actionId, float x, float width = 4) {
        // At the default width an enemy at x 300 covers 298 to 302, well inside Line300 (296 to
        // 304) and clear of its neighbours.
        engine::Object& enemy = test.Create("m00001");
        enemy.SetPosition({x, 0, 0});
        enemy.AddComponent<engine::BoxCollider2D>().SetSize({width, 4});
        enemy.AddComponent<EnemyCollider>();
        enemy.AddComponent<EnemyActionNormal>().ActionId = actionId;
        return enemy;
    }
    /// A boss on the field keeps the march going while the front is free.
    void BossOnField() { bosses->CreateChild("b50001"); }
    // Counts entries instead of asking whether there is one, since an enemy touching both the
    // front and its own line is listed twice.
    std::size_t Listed(const engine::Object& enemy) const {
        const auto& list = front->GetEnemys();
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), &enemy));
    }
    static float Ground() { return ScrollBgManager::GroundScrollSpeed(); }

    testing_support::TestRuntime test;
    BattlePartyBehaviour* party = nullptr;
    engine::Object* bosses = nullptr;
    engine::Object* gimmicks = nullptr;
    FrontLineCollider* front = nullptr;
};

TEST_F(LineField, EachActionIdStopsAtItsOwnLineOnly) {
    // The line number in hundreds plus 2 is the action id that stops there: Line100 takes 3,
    // Line300 takes 5 and Line600 takes 8. With an enemy on every line at once, exactly one of the
    // six may be listed.
    for (int actionId = 3; actionId <= 8; ++actionId) {
        std::vector<engine::Object*> enemies;
        for (int line = 1; line <= 6; ++line) enemies.push_back(&Enemy(actionId, line * 100.0f));
        test.Step();
        for (int line = 1; line <= 6; ++line)
            EXPECT_EQ(Listed(*enemies[line - 1]), line + 2 == actionId ? 1u : 0u)
                << "action id " << actionId << " at Line" << line * 100;
        for (engine::Object* enemy : enemies) test.runtime.Destroy(*enemy);
        // The destroyed enemies leave the list during this frame; without it they would still be
        // there when the next action id is tried.
        test.Step();
        EXPECT_TRUE(front->GetEnemys().empty());
    }
    // These ids lie outside 3 to 8 and belong to no stop line, so standing on Line300 does not
    // list them.
    for (int other : {0, 1, 2, 9}) {
        engine::Object& enemy = Enemy(other, 300);
        test.Step(2);
        EXPECT_EQ(Listed(enemy), 0u) << "action id " << other;
        test.runtime.Destroy(enemy);
    }
    EXPECT_EQ(LineCollider::ActionIdOf("Line300"), 5);
    EXPECT_EQ(LineCollider::ActionIdOf("Line700"), std::nullopt);
}

TEST_F(LineField, AnEnemyHeldAtItsLineStopsTheGroundInTheNextFrame) {
    BossOnField();
    engine::Object& enemy = Enemy(5, 200);
    test.Step(2);
    EXPECT_EQ(Listed(enemy), 0u) << "5 does not stop at Line200";
    EXPECT_EQ(Ground(), ScrollBgManager::DefaultGroundScrollSpeed);
    EXPECT_TRUE(party->IsPartyMove());
    // The move puts the enemy on the line of its action id. This frame lists it, but the front
    // line has already stepped with an empty list, so the ground stops one frame later.
    enemy.SetPosition({300, 0, 0});
    test.Step();
    EXPECT_EQ(Listed(enemy), 1u);
    EXPECT_EQ(Ground(), ScrollBgManager::DefaultGroundScrollSpeed) << "the front line stepped before the contact";
    test.Step();
    EXPECT_EQ(Ground(), 0);
    EXPECT_FALSE(party->IsPartyMove());
}

TEST_F(LineField, AnEnemyOnItsLineAndTheFrontIsListedTwiceAndLeavesAfterBoth) {
    BossOnField();
    engine::Object& enemy = Enemy(5, 150, 320);  // from -10 to 310: the front and Line100 to Line300
    test.Step();
    // The box touches four triggers, but Line100 and Line200 do not take action id 5. The two
    // entries come from the front and from Line300.
    EXPECT_EQ(Listed(enemy), 2u);
    enemy.SetPosition({300, 0, 0});
    // Now the box covers 298 to 302: it has left the front, Line100 and Line200. Only the front's
    // entry may go, because the other two lines never added one.
    enemy.GetComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    test.Step(2);
    EXPECT_EQ(Listed(enemy), 1u) << "it left the front only";
    EXPECT_EQ(Ground(), 0);
    enemy.SetPosition({1000, 0, 0});
    // Leaving Line300 empties the list in this frame, and the front line sees that in the next
    // one, when the boss lets the march resume.
    test.Step();
    EXPECT_EQ(Listed(enemy), 0u);
    test.Step();
    EXPECT_EQ(Ground(), ScrollBgManager::DefaultGroundScrollSpeed);
}

TEST_F(LineField, AnEnemyThatCannotHoldTheFrontIsListedOnlyOnceItCan) {
    engine::Object& enemy = Enemy(5, 150, 320);
    auto& collider = *enemy.GetComponent<EnemyCollider>();
    // While this is false, neither the first contact nor staying in contact lists the enemy,
    // although it lies across the front and Line300.
    collider.IsHitFront = false;
    test.Step(3);
    EXPECT_EQ(Listed(enemy), 0u);
    // The contacts began long before, so only staying can add the enemy now. That path checks the
    // list first, which gives one entry here and not the two that entering both triggers gives.
    collider.IsHitFront = true;
    test.Step(3);
    EXPECT_EQ(Listed(enemy), 1u) << "staying adds it only when it is not listed, whatever it touches";
}

TEST_F(LineField, CollidersOfOtherObjectsAreIgnored) {
    engine::Object& rock = test.Create("rock");
    rock.SetPosition({150, 0, 0});
    rock.AddComponent<engine::BoxCollider2D>().SetSize({320, 4});
    // The rock has the action id of Line300 and a box across the front as well, but not the
    // EnemyCollider that Enemy() adds, so neither entering nor leaving touches the list.
    rock.AddComponent<EnemyActionNormal>().ActionId = 5;
    test.Step(2);
    EXPECT_TRUE(front->GetEnemys().empty());
    rock.SetPosition({1000, 0, 0});
    test.Step();
    EXPECT_TRUE(front->GetEnemys().empty());
}

TEST_F(LineField, ADestroyedEnemyStopsBlockingInTheNextFrame) {
    BossOnField();
    engine::Object& enemy = Enemy(2, 0);
    test.Step(2);
    ASSERT_EQ(Ground(), 0);
    // No move takes the enemy off the front here; destroying it has to clear its entry, or the
    // ground would stand for good.
    test.runtime.Destroy(enemy);
    test.Step();
    EXPECT_TRUE(front->GetEnemys().empty());
    test.Step();
    EXPECT_EQ(Ground(), ScrollBgManager::DefaultGroundScrollSpeed);
}

// One row of the march decision: the flags set the scene, while ground and walk are the values
// expected after two frames.
struct FrontLineCase {
    const char* name;
    bool held;
    bool boss;
    bool box;
    bool plainGimmick;
    bool disabled;
    float ground;
    bool walk;
    /// The HP of an enemy registered away from every line; none when negative.
    int32_t enemyHp = -1;
    /// A group left in the record's wave list.
    bool waveLeft = false;
    /// A released group waiting for its warning.
    bool warningPending = false;
};
void PrintTo(const FrontLineCase& c, std::ostream* out) { *out << c.name; }

class FrontLineTable : public LineField, public testing::WithParamInterface<FrontLineCase> {};

TEST_P(FrontLineTable, DecidesTheMarch) {
    const FrontLineCase& c = GetParam();
    if (c.held) Enemy(1, 0);
    if (c.boss) BossOnField();
    if (c.box) gimmicks->CreateChild("box").AddComponent<TreasureBox>();
    if (c.plainGimmick) gimmicks->CreateChild("rock");
    if (c.disabled) front->SetEnabled(false);
    if (c.enemyHp >= 0) {
        engine::Object& enemy = test.Create("m00002", test.runtime.Find("Enemies"));
        auto& data = enemy.AddComponent<EnemyData>();
        TemporaryMonsterBase row;
        row.hp = 100;
        // The monster starts from a row with 100 HP and is then set to the HP of the case. With 10
        // it keeps the march going; with 0 it is still registered but no longer counts.
        data.Data = std::make_shared<TemporaryBattleMonster>(row);
        data.Data->SetHp(c.enemyHp);
        EnemiesBehaviour::Instance()->AddEnemy(enemy);
    }
    auto* waves = test.runtime.Find("Enemies")->GetComponent<EnemyWaveCreator>();
    if (c.waveLeft) TemporaryData::BattleData().m_Waves.push_back({false, StagePlacements{}});
    waves->endLock = c.warningPending;
    ScrollBgManager::SetGroundScrollSpeed(60);
    // The walk starts opposite to the expected value, so a row passes only if the front line
    // really sets it. A disabled front line must change nothing, so there the walk starts as
    // expected and the ground keeps its 60.
    party->PartyMove(c.disabled ? c.walk : !c.walk);
    // The first frame makes the contact of a held row, and the second lets the front line act on
    // it.
    test.Step(2);
    EXPECT_EQ(Ground(), c.ground);
    EXPECT_EQ(party->IsPartyMove(), c.walk);
    // The record is reached through a static call and not owned by the fixture, so a wave left in
    // it would count as remaining in later rows.
    TemporaryData::BattleData().m_Waves.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrontLineTable,
    testing::Values(FrontLineCase{"held", true, true, true, false, false, 0, false},
                    FrontLineCase{"free_boss", false, true, false, false, false, 150, true},
                    FrontLineCase{"free_nothing_left", false, false, false, false, false, 0, false},
                    FrontLineCase{"free_nothing_left_box", false, false, true, false, false, 150, true},
                    FrontLineCase{"free_nothing_left_other_gimmick", false, false, false, true, false, 0, false},
                    FrontLineCase{"disabled", true, false, false, false, true, 60, true},
                    FrontLineCase{"free_live_enemy", false, false, false, false, false, 150, true, 10},
                    FrontLineCase{"free_dying_enemy_only", false, false, false, false, false, 0, false, 0},
                    FrontLineCase{"free_wave_left", false, false, false, false, false, 150, true, -1, true},
                    FrontLineCase{"free_warning_pending", false, false, false, false, false, 150, true, -1, false, true},
                    FrontLineCase{"held_wave_left", true, false, false, false, false, 0, false, -1, true}),
    [](const testing::TestParamInfo<FrontLineCase>& info) { return std::string(info.param.name); });

/// The sample battle scene's field.
class LineFieldSample : public battle_flow_testing::BattleSceneTest {};

TEST_F(LineFieldSample, TheBattleCarriesTheLinesAndInClearTheGroundStandsWhileTheWalkIsLeft) {
    ASSERT_NE(EnterBattle(), nullptr);
    for (const char* name : {"Line100", "Line200", "Line300", "Line400", "Line500", "Line600"}) {
        engine::Object* line = Find(name);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_NE(line->GetComponent<LineCollider>(), nullptr) << name;
        EXPECT_TRUE(line->GetComponent<engine::BoxCollider2D>()->IsTrigger()) << name;
    }
    ASSERT_NE(Find("FlontLine"), nullptr);
    EXPECT_TRUE(Find("FlontLine")->GetComponent<engine::BoxCollider2D>()->IsTrigger());
    EXPECT_NE(Find("BossGroup/Default"), nullptr);
    EXPECT_NE(Find("gimmick_middle"), nullptr);
    EXPECT_NE(Find("CanvasCharaShadow"), nullptr);
    ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Clear; }));
    auto* party = Find("BattleParty")->GetComponent<BattlePartyBehaviour>();
    // Both are switched on by hand after the battle is cleared. One frame later the ground is back
    // at 0 while the walk is still on, so in this state the two are not handled together as they
    // are during the march.
    party->PartyMove(true);
    ScrollBgManager::SetGroundScrollSpeed(ScrollBgManager::DefaultGroundScrollSpeed);
    test.Step();
    EXPECT_EQ(ScrollBgManager::GroundScrollSpeed(), 0);
    EXPECT_TRUE(party->IsPartyMove());
}

}  // namespace

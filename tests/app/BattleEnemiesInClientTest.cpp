// The enemies as the assembled client registers them for the script engine: an enemy object is known
// by its actor, holds the front line with it, is made targetable through its collider, answers its
// record's status, gets its hit receiver added once, takes its attack effect and is listed by the
// registry; other objects are none of these. Summon nodes and treasure boxes answer through it too, and
// a boss through its controller, its status and its lane objects' BossData.
#include "ClientRoadFixture.h"

#include "battle/enemies/BossActionCancelEffect.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattleEnemyPort.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

namespace {

// Each test starts the assembled client, builds its enemy objects by hand in the client's runtime
// and then questions them through the port from GetBattleEnemyPort. The answers are compared with
// the components and records the test attached itself, so a wrong answer points at the port's
// lookup. Objects that lack the needed component supply the negative cases. The port is fetched
// after StartClient and questioned before StopClient.
class BattleEnemiesInClientTest : public app_test::ClientRoadFixture {};

TEST_F(BattleEnemiesInClientTest, TheRegisteredEnemiesAnswerForEnemiesOnly) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& field = runtime.CreateObject(EnemiesBehaviour::ObjectName);
    auto& registry = field.AddComponent<EnemiesBehaviour>();
    engine::Object& enemy = runtime.CreateObject("m00001", &field);
    TemporaryMonsterBase row;
    row.hp = 100;
    auto record = std::make_shared<TemporaryBattleMonster>(row);
    auto& data = enemy.AddComponent<EnemyData>();
    data.Data = record;
    // Targeting starts switched off, so the later check can pass only if EnableTarget really
    // turned it on.
    data.SetIsEnableTarget(false);
    auto& action = enemy.AddComponent<EnemyActionNormal>();
    enemy.AddComponent<EnemyCollider>();
    registry.AddEnemy(enemy);
    engine::Object& stranger = runtime.CreateObject("c10001");

    BattleEnemyPort& enemies = GetBattleEnemyPort();
    EXPECT_TRUE(enemies.IsEnemy(enemy));
    EXPECT_FALSE(enemies.IsEnemy(stranger));
    EXPECT_TRUE(enemies.IsEnemyCollider(enemy));
    EXPECT_FALSE(enemies.IsEnemyCollider(stranger));
    // The same object answers false before SetFrontLine and true after it, so the port has to read
    // the actor's current flag; having the actor is not enough.
    EXPECT_FALSE(enemies.IsFrontLineEnemy(enemy));
    action.SetFrontLine(true);
    EXPECT_TRUE(enemies.IsFrontLineEnemy(enemy));
    EXPECT_FALSE(enemies.IsFrontLineEnemy(stranger));

    enemies.EnableTarget(enemy);
    EXPECT_TRUE(data.IsEnableTarget());
    // Pointers are compared here: the port must hand out the very record set in EnemyData, and an
    // equal copy would fail.
    EXPECT_EQ(enemies.TargetStatus(enemy), record);
    EXPECT_EQ(enemies.TargetStatus(stranger), nullptr);

    CharaDamage* receiver = enemies.AddEnemyDamage(enemy);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver, enemy.GetComponent<EnemyDamageBehavior>());
    // A repeated call must return the receiver that is already there, so a script may ask for it
    // more than once.
    EXPECT_EQ(enemies.AddEnemyDamage(enemy), receiver);
    EXPECT_EQ(enemies.AddEnemyDamage(stranger), nullptr);

    enemies.SetDamageEffectId(enemy, 10006);
    EXPECT_EQ(action.DamageEffectId, 10006);
    // There is no expectation on this line; an object without enemy components just has to get
    // through the call without trouble.
    enemies.PlayEnemyVoice(stranger, EnemyVoiceType::Dying);

    const auto listed = enemies.getAllEnemyListInDeath();
    // The size is asserted first because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().Get(), &enemy);
    StopClient();
}

TEST_F(BattleEnemiesInClientTest, TheRegisteredEnemiesReachSummonNodesAndTreasureBoxes) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& summoner = runtime.CreateObject("m00004");
    TemporaryMonsterBase row;
    row.hp = 100;
    auto record = std::make_shared<TemporaryBattleMonster>(row);
    // Level 2 differs from the 1 that an object without a status answers, so the two cases can be
    // told apart.
    record->SummonLevel = 2;
    summoner.AddComponent<EnemyData>().Data = record;
    // Both nodes are children of the summoner, which is the object the level questions below are
    // put to.
    auto& low = runtime.CreateObject("summon0", &summoner).AddComponent<EnemySummon>();
    auto& high = runtime.CreateObject("summon1", &summoner).AddComponent<EnemySummon>();
    engine::Object& stranger = runtime.CreateObject("c10001");

    BattleEnemyPort& enemies = GetBattleEnemyPort();
    EXPECT_EQ(enemies.StatusSummonLevel(summoner), 2);
    EXPECT_EQ(enemies.StatusSummonLevel(stranger), 1);
    EXPECT_TRUE(enemies.SetSummonLevel(low.GetObject(), 1));
    EXPECT_TRUE(enemies.SetSummonLevel(high.GetObject(), 2));
    EXPECT_FALSE(enemies.SetSummonLevel(stranger, 1));
    EXPECT_EQ(enemies.ActiveSummonLevels(summoner), (std::vector<int32_t>{1, 2}));
    // Given level 1, the script lands on the node of level 2 and the node of level 1 stays without
    // one.
    enemies.SetLevelupActionScript(summoner, 1, "LvUp");
    EXPECT_EQ(high.LevelupActionScript(), "LvUp");
    EXPECT_TRUE(low.LevelupActionScript().empty());

    auto& box = runtime.CreateObject("m00005").AddComponent<TreasureBox>();
    box.IsMimmick = true;
    // A contained 0 means a box that drops nothing, while an empty optional means the object is no
    // box at all.
    EXPECT_EQ(enemies.TreasureBoxDropCount(box.GetObject()), std::optional<int32_t>(0));
    EXPECT_EQ(enemies.TreasureBoxDropCount(stranger), std::nullopt);
    StopClient();
}

TEST_F(BattleEnemiesInClientTest, TheRegisteredEnemiesAnswerForABoss) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& field = runtime.CreateObject(EnemiesBehaviour::ObjectName);
    field.AddComponent<EnemiesBehaviour>();
    engine::Object& holder = runtime.CreateObject("Default", &runtime.CreateObject("BossGroup"));
    TemporaryMonsterBase row;
    row.id = 990;
    row.hp = 800;
    row.ai_label = "client_boss";
    auto& bases = TemporaryData::BattleData().monsterBaseList;
    // Create is handed just the id 990, so the row goes into the session's list beforehand.
    bases.push_back(row);
    const auto status = TemporaryBattleBoss::Create(row.id);
    ASSERT_TRUE(status);
    engine::Object& boss = runtime.CreateObject("b50001", &holder);
    boss.AddComponent<BossData>().mainData = status;
    auto& controller = boss.AddComponent<BossActionNormal>();
    // The controller stays disabled throughout, so the port's answers for the boss must not depend
    // on it being enabled.
    controller.SetEnabled(false);
    controller.SetStatus(status);
    engine::Object& lane = runtime.CreateObject("boss lane");
    // The lane object shares the boss's status but has no controller: it answers TargetStatus, yet
    // IsBoss is false for it.
    lane.AddComponent<BossData>().mainData = status;

    BattleEnemyPort& enemies = GetBattleEnemyPort();
    EXPECT_TRUE(enemies.IsBoss(boss));
    EXPECT_FALSE(enemies.IsBoss(lane));
    EXPECT_EQ(enemies.GetBossMain(), &boss);
    EXPECT_FALSE(enemies.IsStart(boss));
    controller.IsStart = true;
    EXPECT_TRUE(enemies.IsStart(boss));
    // Addresses are compared, so the port must give access to the controller's own CreateEffects
    // and not to a copy.
    EXPECT_EQ(enemies.CreateEffects(boss), &controller.CreateEffects);
    EXPECT_TRUE(enemies.BossParts(boss).empty());
    EXPECT_EQ(enemies.TargetStatus(lane), status);
    EXPECT_FALSE(enemies.IsActionCancel(boss));
    enemies.AddBossActionCancelEffect(boss);
    EXPECT_TRUE(enemies.HasBossActionCancelEffect(boss));
    // Looking for the component directly keeps the check from resting on the port's own word.
    EXPECT_NE(boss.GetComponent<BossActionCancelEffect>(), nullptr);
    StopClient();
}

}  // namespace

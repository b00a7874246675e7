// An enemy's death from its killing hit to its destruction, the kill record, the drops, the last death
// closing the party's trace, an enemy whose content lacks its body, and the attack flash.

#include "EnemyHitFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyAttackFlash.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyDrop.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/party/FormationPanelTraceController.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDropItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using enemy_hit_testing::EnemyHitFixture;

// Times an enemy's death frame by frame and checks what it leaves behind: the kill record, the
// collected drops and the closed party trace. Most deaths begin with a killing hit, others by
// adding the death behaviour directly. The stages are recognised by the components that appear on
// the enemy, first the drop and then the fade, until the object itself is destroyed.
// FramesUntilDestroyed does the waiting for that last stage.
class EnemyDeath : public EnemyHitFixture {
protected:
    /// Frames until the object is gone, at most limit.
    int FramesUntilDestroyed(engine::Object& object, int limit = 90) {
        const engine::Ref<engine::Object> watched(object);
        int frames = 0;
        while (watched && frames < limit) {
            test.Step();
            ++frames;
        }
        // A result equal to the limit means that the object did not go earlier, which is how a
        // test can show that an enemy stays.
        return frames;
    }
};

TEST_F(EnemyDeath, RunsFromTheKillingHitToTheEnemysDestructionInAboutASecond) {
    // The coin is shared with the record's drop list, so the test can see the very object that the
    // death collects.
    const auto coin = std::make_shared<TemporaryDropItem>(0);
    record->DropList = {coin};
    AddEnemy();
    EnemyDamageBehavior::Hit(*enemy, EnemyHitOf(500), true);
    test.Step();
    EXPECT_FALSE(action->Enabled());
    EXPECT_EQ(body->motion, "dmg");
    EXPECT_EQ(TemporaryData::BattleData().KilledMonsterMasterIds, std::vector<int32_t>{7});
    // The count starts at 1 for the step already made after the hit and runs on through the later
    // loops, so each expected number is measured from the hit and not from the previous stage.
    int frames = 1;
    for (; !enemy->GetComponent<EnemyDrop>() && frames < 30; ++frames) test.Step();
    EXPECT_NEAR(frames, 8, 1) << "the drops fly out 0.15 s after the routine's first step";
    test.Step();
    EXPECT_TRUE(coin->IsGet()) << "the record's own drop is collected";
    for (; !enemy->GetComponent<CharaAlphaAnimationBehaviour>() && frames < 60; ++frames) test.Step();
    EXPECT_NEAR(frames, 19, 2) << "the fade follows the 0.6 s of the flash and the shake";
    const engine::Ref<engine::Object> watched(*enemy);
    frames += FramesUntilDestroyed(*enemy);
    EXPECT_FALSE(watched);
    EXPECT_NEAR(frames, 31, 3) << "then 0.35 s of fade and a frame: about a second";
    // The kill was recorded at the first step; the rest of the death must not add it a second
    // time.
    EXPECT_EQ(TemporaryData::BattleData().KilledMonsterMasterIds.size(), 1u);
}

TEST_F(EnemyDeath, DataThatGoesDuringTheDropWaitLeavesTheDropsEmptyAndTheDeathGoesOn) {
    record->DropList = {std::make_shared<TemporaryDropItem>(0)};
    AddEnemy();
    data->Label = "B";
    enemy->AddComponent<EnemyActionDeathBehaviour>();
    test.Step();
    // The data goes after the death has started but before the drops fly out. The drop component
    // still appears, but with an empty list although the record held one item.
    test.runtime.Destroy(*data);
    int frames = 1;
    for (; !enemy->GetComponent<EnemyDrop>() && frames < 30; ++frames) test.Step();
    const auto* drop = enemy->GetComponent<EnemyDrop>();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->DropList.empty());
    EXPECT_LT(FramesUntilDestroyed(*enemy), 60);
}

TEST_F(EnemyDeath, AnEnemyWithoutABodyStaysAndIsLoggedOnce) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    AddEnemy(false);
    enemy->AddComponent<EnemyActionDeathBehaviour>();
    const int frames = FramesUntilDestroyed(*enemy, 60);
    // The sink refers to the local vector, so it is removed before an assertion can leave the
    // function.
    engine::SetLogSink({});
    EXPECT_EQ(frames, 60);
    // No filter is applied here: one line in total over 60 frames means that the missing body is
    // not reported again every frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Body"), std::string::npos);
}

TEST_F(EnemyDeath, OnlyTheLastDeathWithNoWaveLeftClosesThePartysTrace) {
    engine::Object& holder = test.Create(EnemiesBehaviour::ObjectName);
    auto& registry = holder.AddComponent<EnemiesBehaviour>();
    holder.AddComponent<EnemyWaveCreator>();
    auto& trace = test.Create("Trace").AddComponent<FormationPanelTraceController>();
    // The trace is opened first so that its closing by the last death can be seen.
    trace.SetInteractable(true);
    engine::Object& first = AddEnemy();
    registry.AddEnemy(first);
    // The second enemy needs a record of its own; with a shared one, the hit that kills the first
    // would take the second's HP as well.
    record = enemy_hit_testing::EnemyHitRecord();
    engine::Object& second = AddEnemy();
    registry.AddEnemy(second);
    EnemyDamageBehavior::Hit(first, EnemyHitOf(500), true);
    FramesUntilDestroyed(first);
    EXPECT_TRUE(trace.Interactable()) << "one enemy is still alive";
    EnemyDamageBehavior::Hit(second, EnemyHitOf(500), true);
    FramesUntilDestroyed(second);
    EXPECT_FALSE(trace.Interactable());
}

TEST_F(EnemyDeath, TheAttackFlashBlinksOrangeAndGoesAfterAboutAFifthOfASecond) {
    AddEnemy();
    enemy->AddComponent<EnemyAttackFlash>();
    test.Step();
    EXPECT_EQ(body->addive, EnemyAttackFlash::Orange);
    int frames = 1;
    while (enemy->GetComponent<EnemyAttackFlash>() && frames < 30) {
        test.Step();
        ++frames;
    }
    // 0.19 s * 30 is 5.7, so the flash is gone by about the sixth frame.
    EXPECT_NEAR(frames, 6, 1) << "0.19 s at 30 frames a second";
    // The colour is still fading when the component goes, so two more frames pass before it is
    // compared with clear.
    test.Step(2);
    EXPECT_EQ(body->addive, engine::Color::Clear()) << "the last fade has ended";
}

}  // namespace

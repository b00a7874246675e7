// A boss's danger gauge under the pause menu: the animator of its view stops with the battle and runs
// again when the menu closes.

#include "BossBodyFixture.h"

#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossChildGauge.h"
#include "battle/flow/PauseManager.h"
#include "content/AssetBundleCache.h"
#include "engine/Animator.h"

#include <gtest/gtest.h>

namespace {

using battle_enemy_testing::BossBodyFixture;

// Puts a boss on the field, has the enemy port hang a "danger" gauge on it, and checks an animator
// on the gauge's view before the pause, during it and after it. PauseManager is cleared in SetUp
// and again in TearDown, so a pause left by a failed case does not reach the next one. The battle
// bundle and the RootBossGauge object under CanvasUI are in place before the gauge is added.
struct BossChildGaugePauseTest : BossBodyFixture {
    void SetUp() override {
        BossBodyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PauseManager::ClearAll();
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        test.Create("RootBossGauge", test.runtime.Find("CanvasUI"));
    }
    void TearDown() override {
        PauseManager::ClearAll();
        BossBodyFixture::TearDown();
    }
};

TEST_F(BossChildGaugePauseTest, ThePauseMenuStopsTheDangerGaugesAnimatorUntilItCloses) {
    if (IsSkipped()) return;
    BossBody();
    BattleEnemies port;
    port.AddBossChildGauge(*bossBody, "danger", 0, "head", 0, 0);
    const auto* gauge = bossBody->GetComponent<BossChildGauge>();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->GaugeUI(), nullptr);
    // The test adds the animator itself, after the gauge has its view and before the pause begins.
    auto& animator = gauge->GaugeUI()->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator.Enabled());
    PauseManager::PauseForPauseMenuStart();
    EXPECT_FALSE(animator.Enabled());
    PauseManager::ResumeForPauseMenuEnd();
    EXPECT_TRUE(animator.Enabled());
}

}  // namespace

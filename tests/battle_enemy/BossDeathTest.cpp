// A boss's death: the field enemies stop hurting at once and die on the 30th frame, the kill and the
// backup are recorded once (not in the battle tutorial, which opens its help popup instead), a failed
// backup is logged, and the boss group is emptied while its holder stays.

#include "BossControllerFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDeath.h"
#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "shell/DescriptionOfFunctionPopups.h"
#include "shell/TutorialSteps.h"
#include "state/GameConfig.h"
#include "state/session/BattleBackupFile.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Answers true for one step only, so code asking about another tutorial still sees it as not
// playing.
struct BossDeathTutorial : TutorialSteps {
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

// Stands in for the real popups: it records the id and runs the end action within the same call,
// so nothing waits for a player to close it. An empty std::function would throw when called, hence
// the check.
struct BossDeathPopups : DescriptionOfFunctionPopups {
    void Open(DescriptionOfFunctionType id, std::function<void()> endAction) override {
        opened.push_back(static_cast<int32_t>(id));
        if (endAction) endAction();
    }
    std::vector<int32_t> opened;
};

// Gives each test its own storage folder and popup recorder on top of the boss field. Both are
// reached through global settings, so TearDown has to undo them before the next test.
struct BossDeathTest : battle_enemy_testing::BossControllerFixture {
    void SetUp() override {
        BossControllerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        // Named after the running test, so tests do not share a backup. The folder is deleted
        // first because a run that was cut short may have left a backup that
        // BattleBackupFile::Exists() would find.
        folder = std::filesystem::temp_directory_path() /
                 ("boss_death_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        GameConfig::SetPersistentDataPath((folder / "data").string());
        std::filesystem::create_directories(GameConfig::GameCachePath());
        SetDescriptionOfFunctionPopups(&popups);
    }
    void TearDown() override {
        // The tutorial object is a local of the test body and is gone by now, so the global
        // pointer is cleared before the base fixture is torn down.
        SetTutorialSteps(nullptr);
        SetDescriptionOfFunctionPopups(nullptr);
        GameConfig::Reset();
        std::filesystem::remove_all(folder);
        BossControllerFixture::TearDown();
    }
    /// The boss dying with a field enemy beside it; the frames until the holder is empty.
    int Die(int limit = 200) {
        Boss();
        boss->AddComponent<BossDeath>();
        int frames = 0;
        // The limit keeps a death that never finishes from hanging the run. Such a death returns
        // the limit itself, which is why callers expect less than 200.
        while (!bossHolder->Children().empty() && frames < limit) {
            test.Step();
            ++frames;
        }
        return frames;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::filesystem::path folder;
    BossDeathPopups popups;
};

TEST_F(BossDeathTest, FieldEnemiesStopHurtingAtOnceAndDieOnTheThirtiethFrame) {
    if (IsSkipped()) return;
    engine::Object& enemy = Enemy("field", 400, 2);
    Boss();
    boss->AddComponent<BossDeath>();
    test.Step();
    EXPECT_TRUE(enemy.GetComponent<EnemyActionNormal>()->IsIgnoreAttackDamage);
    // The step above was frame 1, and each pass checks before it steps. With a count of 30 the
    // loop adds 29 steps: no death behaviour after frames 1 to 29, and one after frame 30.
    for (int frame = 1; frame < BossDeath::FieldEnemiesDeathCount; ++frame) {
        EXPECT_EQ(enemy.GetComponent<EnemyActionDeathBehaviour>(), nullptr) << frame;
        test.Step();
    }
    EXPECT_NE(enemy.GetComponent<EnemyActionDeathBehaviour>(), nullptr);
}

TEST_F(BossDeathTest, TheKillAndTheBackupAreRecordedOnceAndTheGroupIsEmptied) {
    if (IsSkipped()) return;
    EXPECT_LT(Die(), 200);
    // Comparing the whole list also catches a kill recorded twice. The backup below is read back
    // from disk, so it must have been written after the kill was noted.
    EXPECT_EQ(TemporaryData::BattleData().KilledBossMasterIds, std::vector<int32_t>{BossControllerId});
    ASSERT_TRUE(BattleBackupFile::Exists());
    const auto stored = BattleBackupFile::Load();
    ASSERT_TRUE(stored) << stored.Error();
    EXPECT_EQ(stored.Value().KilledBossMasterIds, std::vector<int32_t>{BossControllerId});
    test.Step();
    EXPECT_NE(test.runtime.Find("BossGroup/Default"), nullptr) << "the holder stays";
    EXPECT_TRUE(bossHolder->Children().empty());
    EXPECT_TRUE(popups.opened.empty());
}

TEST_F(BossDeathTest, TheGroupIsEmptiedWhenTheScriptPlayerGoesDuringTheDeathSection) {
    if (IsSkipped()) return;
    Boss(WithScript("[SETUP]\n[DEATH]\n0 self wait time 5.0\n"));
    boss->AddComponent<BossDeath>();
    // The player may only be removed once the death section is running; earlier, the test would
    // cover a boss that never started it.
    ASSERT_TRUE(StepToSection("DEATH"));
    test.runtime.Destroy(*boss->GetComponent<TvActionScript>());
    // The section alone would hold it 100 frames.
    int frames = 0;
    // The cap of 40 lies well below the section's 100 frames, so an empty holder here cannot come
    // from the wait running out.
    for (; !bossHolder->Children().empty() && frames < 40; ++frames) test.Step();
    EXPECT_TRUE(bossHolder->Children().empty());
    EXPECT_EQ(TemporaryData::BattleData().KilledBossMasterIds, std::vector<int32_t>{BossControllerId});
}

TEST_F(BossDeathTest, InTheBattleTutorialNoBackupIsWrittenAndTheHelpPopupOpens) {
    if (IsSkipped()) return;
    BossDeathTutorial tutorial;
    SetTutorialSteps(&tutorial);
    EXPECT_LT(Die(), 200);
    EXPECT_FALSE(BattleBackupFile::Exists());
    // The vector comparison demands exactly one popup, while the normal death above demands none.
    EXPECT_EQ(popups.opened, std::vector<int32_t>{static_cast<int32_t>(DescriptionOfFunctionType::BattleEnd)});
}

TEST_F(BossDeathTest, AFailedBackupIsLoggedAndTheDeathGoesOn) {
    if (IsSkipped()) return;
    // A file where the cache folder belongs.
    const std::filesystem::path cache = std::filesystem::path(GameConfig::GameCachePath()).parent_path();
    // The directory made in SetUp has to go first, since a file cannot be opened for writing over
    // a directory. With a plain file in its place, no backup can be created beneath it.
    std::filesystem::remove_all(cache);
    { std::ofstream blocker(cache); }
    EXPECT_LT(Die(), 200);
    EXPECT_TRUE(Logged("the battle backup was not saved"));
    EXPECT_TRUE(bossHolder->Children().empty());
}

}  // namespace

// The server's fighter through the client's development start of the sample quest, on automatic play at
// double speed: the two ordinary waves, the largest one and the warning up to the boss's meeting with
// the party, a new backup each time the field empties.
#include "BattleRoadFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/SpeedButton.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

class BattleClearRoadInClientTest : public app_test::BattleRoadFixture {};

TEST_F(BattleClearRoadInClientTest, TheFighterBeatsTheSampleQuestsWavesAtDoubleSpeedUpToTheBoss) {
    ASSERT_NO_FATAL_FAILURE(DevelopmentStartAs("fighter"));
    auto* speed = app->Runtime().FindObjectOfType<SpeedButton>();
    ASSERT_NE(speed, nullptr);
    app->Step(15);
    TapOn(speed->GetObject());
    app->Step(2);
    ASSERT_EQ(PlayerCaches::GetInt("BattleSystemSpeed", 1), 2);

    std::size_t largest = 0;
    bool warned = false;
    std::set<std::string> backups;
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            largest = std::max(largest, FieldCount());
            warned = warned || State() == Battle::Status::Warning;
            if (BattleBackupFile::Exists()) backups.insert(PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()));
            const auto* boss = app->Runtime().FindObjectOfType<BossActionNormal>();
            return boss && boss->IsStart;
        },
        FightFrames))
        << "waves left " << TemporaryData::BattleData().m_Waves.size() << "; " << FieldDescription();
    EXPECT_GE(largest, 10u) << "the largest wave";
    EXPECT_TRUE(warned) << "the boss's warning";
    EXPECT_GE(backups.size(), 4u) << "a new backup each time the field empties";
    EXPECT_TRUE(TemporaryData::BattleData().m_Waves.empty());
    EXPECT_GT(TemporaryData::BattleData().KilledMonsterMasterIds.size(), 0u);
    EXPECT_EQ(State(), Battle::Status::Battle);
}

}  // namespace

// The development server's sample quest restarted at login in the whole client: its groups come onto the
// field in order, the warning plays before its group, the boxes stand among them, and the empty field
// between groups is backed up.
#include "ClientLoginFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/Battle.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

class EnemyWavesInClientTest : public app_test::ClientLoginFixture {
protected:
    static std::vector<std::string> FieldLabels() {
        std::vector<std::string> labels;
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
            for (const engine::Ref<engine::Object>& entry : registry->getAllEnemyListInDeath()) {
                engine::Object* enemy = entry.Get();
                if (!enemy) continue;
                const auto* data = enemy->GetComponent<EnemyData>();
                labels.push_back(enemy->GetComponent<TreasureBox>() ? "box" : data ? data->Label : "");
            }
        std::sort(labels.begin(), labels.end());
        return labels;
    }
    void ClearField() {
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
            for (const engine::Ref<engine::Object>& enemy : registry->getAllEnemyListInDeath())
                if (enemy) app->Runtime().Destroy(*enemy.Get());
    }
};

TEST_F(EnemyWavesInClientTest, TheRestartedSampleQuestReleasesItsGroupsInOrder) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    Control("/control/quest", {{"searchId", searchId}, {"questId", "8"}});
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }));
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 8);
    EXPECT_EQ(TemporaryData::BattleData().m_Waves.size(), 9u);

    const std::vector<std::vector<std::string>> groups = {{"m00001", "m00002"}, {"m00001_bag", "m00003"},
                                                          {"m00001", "rare"}, {"box", "box"}, {"summoner"}};
    std::size_t left = 9;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        bool warned = false;
        ASSERT_TRUE(StepUntil([&] {
            if (Battle* battle = Battle::Instance(); battle && battle->State() == Battle::Status::Warning) warned = true;
            return !FieldLabels().empty();
        })) << "group " << group + 1;
        EXPECT_EQ(FieldLabels(), groups[group]) << "group " << group + 1;
        EXPECT_EQ(warned, group == 2) << "group " << group + 1;
        left -= groups[group].size();
        EXPECT_EQ(TemporaryData::BattleData().m_Waves.size(), left) << "group " << group + 1;
        ASSERT_TRUE(BattleBackupFile::Delete());
        ClearField();
        ASSERT_TRUE(StepUntil([] { return BattleBackupFile::Exists(); })) << "the empty field after group " << group + 1;
        auto restored = BattleBackupFile::Load();
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored.Value().m_Waves.size(), TemporaryData::BattleData().m_Waves.size());
    }
    EXPECT_TRUE(EnemyWaveCreator::GetInstance()->IsEnd());
    StopClient();
}

}  // namespace

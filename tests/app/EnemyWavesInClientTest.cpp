// The development server's sample quest restarted at login in the whole client: its groups come onto the
// field in order, the warning plays before its group, the enemies stop at the front line and attack, the
// boxes open, and the empty field between groups is backed up.
#include "ClientLoginFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/Battle.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

/// Frames of 1/30 s a group may take to come onto the field, or its enemies to reach the front line.
constexpr int EnemyWavesFrameCap = 1800;

// Reads the enemies from the battle's own registry and steps the client until the field has the
// expected content. The waits are capped at 1800 frames, which is 60 s of game time.
class EnemyWavesInClientTest : public app_test::ClientLoginFixture {
protected:
    static std::vector<engine::Object*> Field() {
        std::vector<engine::Object*> field;
        // Without a registry the field counts as empty, and entries whose object is already gone
        // are left out.
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
            for (const engine::Ref<engine::Object>& entry : registry->getAllEnemyListInDeath())
                if (engine::Object* enemy = entry.Get()) field.push_back(enemy);
        return field;
    }
    static std::vector<std::string> FieldLabels() {
        std::vector<std::string> labels;
        for (engine::Object* enemy : Field()) {
            const auto* data = enemy->GetComponent<EnemyData>();
            // The treasure box test comes before the label, so both kinds of box read "box" until
            // they open. An enemy without data gives an empty text but still counts as being on
            // the field.
            labels.push_back(enemy->GetComponent<TreasureBox>() ? "box" : data ? data->Label : "");
        }
        // Sorting makes the comparison independent of the order in which the enemies were
        // registered.
        std::sort(labels.begin(), labels.end());
        return labels;
    }
    void ClearField() {
        // Field() returns its own list, so destroying the enemies cannot disturb the loop even if
        // the registry changes.
        for (engine::Object* enemy : Field()) app->Runtime().Destroy(*enemy);
    }
    /// A walker of the field stands at its stop line and attacks: its attack wait runs out and starts over.
    void ExpectTheFrontLineAttacks(const std::string& group) {
        // Holds the attack wait seen on the previous sample and is empty until an enemy stands at
        // the front line. The wait counts down, so a rise of more than 0.5 s means that it ran out
        // and was set anew: 0.1 followed by 2.0 counts, 0.10 followed by 0.07 does not.
        std::optional<float> waitLeft;
        EXPECT_TRUE(StepFramesUntil(
            [&] {
                for (engine::Object* enemy : Field()) {
                    const auto* action = enemy->GetComponent<EnemyActionNormal>();
                    if (!action || !action->FrontLine()) continue;
                    if (waitLeft && action->timeDuration > *waitLeft + 0.5f) return true;
                    waitLeft = action->timeDuration;
                    return false;
                }
                return false;
            },
            EnemyWavesFrameCap))
            << group << ": an enemy stands at the front line and attacks";
    }
    /// Empties the boxes of the field; a plain box opens and goes, a mimic box turns into the mimic.
    void OpenTheBoxes() {
        for (engine::Object* enemy : Field())
            if (enemy->GetComponent<TreasureBox>())
                if (auto* data = enemy->GetComponent<EnemyData>(); data && data->Data) data->Data->SetHp(0);
        // The field must hold the mimic and nothing else, which covers both boxes: the plain one
        // has left and the other no longer reads as "box".
        EXPECT_TRUE(StepFramesUntil([] { return FieldLabels() == std::vector<std::string>{"mimic"}; }, EnemyWavesFrameCap))
            << "the box opened and the mimic joined the fight";
    }
    void SaveScreenshot(const std::filesystem::path& path) {
        // This method hides the base fixture's one of the same name, so the call is qualified;
        // without that it would call itself. The path is recorded in the test report only if
        // saving succeeded.
        ASSERT_NO_FATAL_FAILURE(ClientRoadFixture::SaveScreenshot(path));
        RecordProperty("first_wave_screenshot", path.string());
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

    // The labels within each group are in sorted order, as FieldLabels returns them. The sizes 2,
    // 2, 2, 2 and 1 add up to the 9 waves checked above.
    const std::vector<std::vector<std::string>> groups = {{"m00001", "m00002"}, {"m00001_bag", "m00003"},
                                                          {"m00001", "rare"}, {"box", "box"}, {"summoner"}};
    std::size_t left = 9;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const std::string name = "group " + std::to_string(group + 1);
        bool warned = false;
        ASSERT_TRUE(StepFramesUntil(
            [&] {
                // The warning is noted during the wait because it comes before the group and may
                // be over once the enemies are there. Only the third group, index 2, may have one.
                if (Battle* battle = Battle::Instance(); battle && battle->State() == Battle::Status::Warning) warned = true;
                return !FieldLabels().empty();
            },
            EnemyWavesFrameCap))
            << name;
        EXPECT_EQ(FieldLabels(), groups[group]) << name;
        EXPECT_EQ(warned, group == 2) << name;
        // The waiting waves go from 9 to 7, 5, 3, 1 and 0, so a group leaves the list once it is
        // on the field.
        left -= groups[group].size();
        EXPECT_EQ(TemporaryData::BattleData().m_Waves.size(), left) << name;
        if (group == 0) {
            ASSERT_NO_FATAL_FAILURE(ExpectTheFrontLineAttacks(name));
            ASSERT_NO_FATAL_FAILURE(SaveScreenshot(std::filesystem::path(testing::TempDir()) / "enemy_waves_first_wave.png"));
        }
        if (group == 3) {
            ASSERT_NO_FATAL_FAILURE(OpenTheBoxes());
        }
        // The old backup is removed before the field is emptied, so a file found afterwards must
        // have been written for the empty field.
        ASSERT_TRUE(BattleBackupFile::Delete());
        ClearField();
        ASSERT_TRUE(StepFramesUntil([] { return BattleBackupFile::Exists(); }, EnemyWavesFrameCap)) << "the empty field after " << name;
        auto restored = BattleBackupFile::Load();
        ASSERT_TRUE(restored);
        // The saved battle must have the same number of waves left as the running one, so a
        // restart would go on with the next group.
        EXPECT_EQ(restored.Value().m_Waves.size(), TemporaryData::BattleData().m_Waves.size());
        ASSERT_TRUE(BattleBackupFile::Delete());
        // Two more frames pass with the field still empty; a backup repeated on each frame would
        // bring the file back.
        StepFramesUntil([] { return false; }, 2);
        EXPECT_FALSE(BattleBackupFile::Exists()) << "one backup for the empty field after " << name;
    }
    EXPECT_TRUE(EnemyWaveCreator::GetInstance()->IsEnd());
    StopClient();
}

}  // namespace

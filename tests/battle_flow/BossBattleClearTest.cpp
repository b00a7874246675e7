// The development server's sample boss quest in the battle scene, on the sample master set: the boss walks
// in and starts its loop, and a killing hit ends it. As the quest's last enemy its death slides the pause,
// auto and all-front buttons out and clears the panel trace; with a group still to come it leaves them and
// switches the front line on again after its "DEATH" section. Either way the emptied boss group lets the
// battle clear.
#include "BattleSceneFixture.h"
#include "MasterArchiveInstaller.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossDeath.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "net/ResponseData.h"
#include "platform/SkeletonAnimation.h"
#include "net/WireCodec.h"
#include "state/GameConfig.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Status = Battle::Status;

constexpr int32_t BossBattleQuest = 3;
/// Frames of 1/30 s the boss may take to walk in and end its encounter, or to play its death.
constexpr int BossBattleFrameCap = 1800;

class BossBattleClearTest : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The client's start-up registers the skeletal bodies' animator.
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        folder = std::filesystem::temp_directory_path() /
                 ("boss_battle_clear_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        GameConfig::SetPersistentDataPath((folder / "data").string());
        std::filesystem::create_directories(GameConfig::GameCachePath());
        MasterArchiveInstaller().InstallSampleSet();
        const auto read = MasterData::ReadMasterData();
        ASSERT_TRUE(read.Ok()) << read.Error();
    }
    void TearDown() override {
        MasterData::Reset();
        GameConfig::Reset();
        std::filesystem::remove_all(folder);
        BattleSceneTest::TearDown();
    }

    /// The quest's stage as the server answers it; with a group of nothing after the boss when asked.
    void StageTheQuest(bool groupAfter) {
        std::ifstream in(DEVSERVER_QUEST_START "/" + std::to_string(BossBattleQuest) + ".json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto answer = net::ReadRecord<net::wire::ResponseData>(text.str());
        ASSERT_TRUE(answer) << answer.Error();
        if (groupAfter) {
            net::wire::StagePlacement after = answer->StagePlacementList.front();
            after.id = "2";
            after.creation_type = "3";
            after.wave_group = "2";
            answer->StagePlacementList.push_back(after);
        }
        TemporaryData::CreateStagePlacement(answer->MonsterBaseList, answer->StagePlacementList);
        TemporaryData::BattleData().SetRawQuestId(BossBattleQuest);
    }
    static BossActionNormal* Controller() {
        Battle* battle = Battle::Instance();
        return battle ? battle->GetObject().GetRuntime().FindObjectOfType<BossActionNormal>() : nullptr;
    }
    /// Into the fight up to the boss's action loop.
    void FightTheBoss() {
        ASSERT_NE(EnterBattle(), nullptr);
        ASSERT_TRUE(StepUntil([] { return Controller() && Controller()->IsStart; }, BossBattleFrameCap))
            << "the boss walked in and met the party";
        EXPECT_EQ(Battle::Instance()->State(), Status::Battle);
    }
    /// Killing hits on every lane, broken parts first, until the boss dies.
    void KillTheBoss() {
        for (int round = 0; round < 4 && !Controller()->GetObject().GetComponent<BossDeath>(); ++round) {
            for (int32_t lane = 1; lane <= 3; ++lane) {
                BossDamage* damage = Controller()->DamageInLine(lane);
                if (!damage) continue;
                DamageData hit;
                hit.Damage = 10000000;
                damage->SetDamage(hit, false);
            }
            test.Step();
        }
        ASSERT_LE(Controller()->Status()->BodyHp(), 0);
        ASSERT_NE(Controller()->GetObject().GetComponent<BossDeath>(), nullptr);
        test.Step(2);
    }
    bool Interactable(const char* name) const {
        engine::Object* object = Battle::Instance()->GetObject().FindDescendant(name);
        const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->Interactable();
    }
    static FormationPanelTraceController* Trace() {
        return Battle::Instance()->GetObject().GetComponentInChildren<FormationPanelTraceController>(true);
    }
    engine::Object* BossHolder() const { return Find("BossGroup/Default"); }

    std::filesystem::path folder;
};

TEST_F(BossBattleClearTest, TheLastBossFallingSlidesTheButtonsOutAndTheEmptiedGroupClearsTheBattle) {
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(StageTheQuest(false));
    ASSERT_NO_FATAL_FAILURE(FightTheBoss());
    EXPECT_TRUE(Interactable("PauseButton"));
    EXPECT_TRUE(Interactable("AutoButton"));
    ASSERT_NO_FATAL_FAILURE(KillTheBoss());
    EXPECT_FALSE(Interactable("PauseButton"));
    EXPECT_FALSE(Interactable("AutoButton"));
    EXPECT_NE(Find("ActionScriptPlayers/OutAnimAllFront"), nullptr) << "the all-front button slides out";
    ASSERT_NE(Trace(), nullptr);
    EXPECT_FALSE(Trace()->Interactable());
    EXPECT_EQ(TemporaryData::BattleData().KilledBossMasterIds, std::vector<int32_t>{31});
    ASSERT_TRUE(BattleBackupFile::Exists()) << "backed up with the kill";
    const auto stored = BattleBackupFile::Load();
    ASSERT_TRUE(stored) << stored.Error();
    EXPECT_EQ(stored.Value().KilledBossMasterIds, std::vector<int32_t>{31});
    EXPECT_EQ(Battle::Instance()->State(), Status::Battle) << "the death plays first";

    ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Status::Clear; }, BossBattleFrameCap));
    ASSERT_NE(BossHolder(), nullptr) << "the holder stays";
    EXPECT_TRUE(BossHolder()->Children().empty());
    EXPECT_EQ(Controller(), nullptr);
}

TEST_F(BossBattleClearTest, ABossFallingBeforeTheLastGroupKeepsTheButtonsAndSwitchesTheFrontLineOnAfterItsDeath) {
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(StageTheQuest(true));
    ASSERT_NO_FATAL_FAILURE(FightTheBoss());
    ASSERT_NO_FATAL_FAILURE(KillTheBoss());
    EXPECT_TRUE(Interactable("PauseButton"));
    EXPECT_TRUE(Interactable("AutoButton"));
    EXPECT_EQ(Find("ActionScriptPlayers/OutAnimAllFront"), nullptr);
    auto* front = Battle::Instance()->GetObject().GetRuntime().FindObjectOfType<FrontLineCollider>();
    ASSERT_NE(front, nullptr);
    front->SetEnabled(false);

    ASSERT_TRUE(StepUntil([&] { return BossHolder() && BossHolder()->Children().empty(); }, BossBattleFrameCap));
    EXPECT_TRUE(front->Enabled()) << "switched on after the DEATH section";
    EXPECT_TRUE(StepUntil([] { return Battle::Instance()->State() == Status::Clear; }, BossBattleFrameCap))
        << "the last group, which brings nothing, is released and the battle clears";
}

}  // namespace

// The server's fighter through the client's development start of the sample quest, on automatic play:
// the two ordinary waves, the largest one, the warning and the boss to the clear, a new backup each time
// the field empties and at the boss's defeat, "quest/end" with the kills and the collected drops, the
// results and the quest map; the same seeded battle at normal speed.
#include "BattleRoadFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/SpeedButton.h"
#include "content/MasterQuestReward.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// What one fight of the sample quest to its clear showed.
struct ClearRoadRun {
    int frames = 0;
    std::size_t largest = 0;
    bool warned = false;
    bool bossMet = false;
    /// The stored backup names in the order they came.
    std::vector<std::string> backups;
    /// The name stored before and at the boss's defeat.
    std::string beforeBossDefeat;
    std::string atBossDefeat;
    /// The reward ids of the drops the battle collected, at the clear.
    std::vector<int32_t> collected;
    int32_t bags = 0;
    int32_t boxes = 0;
    nlohmann::json end;
};

/// What a fight of the seeded sample quest must give: the frames to the clear and the body of
/// "quest/end" without the party's highest damage, which follows the frames.
struct ClearRoadFigures {
    const ClearRoadRun* run;
    int frames;
    const char* end;
};

class BattleClearRoadInClientTest : public app_test::BattleRoadFixture {
protected:
    static std::string BackupName() { return PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()); }

    /// Switches the battle to the speed (1 or 2) with its button.
    void SetSpeed(int speed) {
        auto* button = app->Runtime().FindObjectOfType<SpeedButton>();
        ASSERT_NE(button, nullptr);
        app->Step(15);
        if (PlayerCaches::GetInt("BattleSystemSpeed", 1) != speed) TapOn(button->GetObject());
        app->Step(2);
        ASSERT_EQ(PlayerCaches::GetInt("BattleSystemSpeed", 1), speed);
    }

    /// Fights the battle on the screen to its clear, then on to the quest map.
    void FightToTheClear(ClearRoadRun& run) {
        ClearRequests();
        const TemporaryBattleData& record = TemporaryData::BattleData();
        ASSERT_TRUE(StepFramesUntil(
            [&] {
                ++run.frames;
                run.largest = std::max(run.largest, FieldCount());
                run.warned = run.warned || State() == Battle::Status::Warning;
                const auto* boss = app->Runtime().FindObjectOfType<BossActionNormal>();
                run.bossMet = run.bossMet || (boss && boss->IsStart);
                if (BattleBackupFile::Exists() && (run.backups.empty() || run.backups.back() != BackupName()))
                    run.backups.push_back(BackupName());
                if (record.KilledBossMasterIds.empty()) run.beforeBossDefeat = BackupName();
                else if (run.atBossDefeat.empty()) run.atBossDefeat = BackupName();
                return State() == Battle::Status::Clear;
            },
            FightFrames))
            << "waves left " << record.m_Waves.size() << "; " << FieldDescription();
        for (const auto& reward : record.GetBattleRewardList())
            if (reward) run.collected.push_back(reward->id());
        run.bags = record.GetDropItemBagCount();
        run.boxes = record.GetDropItemBoxCount();
        ASSERT_TRUE(AcceptQuestResults()) << "the results of the clear";
        ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::QuestMap && !app->SwitchingScene(); }))
            << "the quest map after the clear";
        for (const auto& request : Requests())
            if (request["path"] == "quest/end") run.end = nlohmann::json::parse(request["body"].get<std::string>());
        ASSERT_FALSE(run.end.is_null()) << "quest/end was sent";
    }

    static std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int32_t> KilledIds(const ClearRoadRun& run) {
        return Sorted(run.end["KilledIdList"].get<std::vector<int32_t>>());
    }
};

TEST_F(BattleClearRoadInClientTest, TheFighterClearsTheSampleQuestAtDoubleSpeedAndItsEndCarriesTheKillsAndDrops) {
    ASSERT_NO_FATAL_FAILURE(DevelopmentStartAs("fighter"));
    ASSERT_NO_FATAL_FAILURE(SetSpeed(2));
    ClearRoadRun run;
    ASSERT_NO_FATAL_FAILURE(FightToTheClear(run));

    EXPECT_GE(run.largest, 10u) << "the largest wave";
    EXPECT_TRUE(run.warned) << "the boss's warning";
    EXPECT_TRUE(run.bossMet);
    EXPECT_GE(run.backups.size(), 5u) << "a new backup each time the field empties and at the boss's defeat";
    EXPECT_FALSE(run.atBossDefeat.empty());
    EXPECT_NE(run.atBossDefeat, run.beforeBossDefeat) << "the boss's defeat is backed up under a new name";
    EXPECT_FALSE(BattleBackupFile::Exists()) << "the accepted end removes the backup";

    const nlohmann::json& end = run.end;
    // Three ordinary waves of three, three and ten, the box and the boss's helpers; the boss apart.
    EXPECT_GE(end["KilledMonsterCnt"].get<int>(), 16);
    EXPECT_EQ(end["KilledBossCnt"], 1);
    int paired = 0;
    std::set<int> types;
    for (const auto& pair : end["KilledMonsterTypeCntList"]) {
        types.insert(pair["type"].get<int>());
        paired += pair["cnt"].get<int>();
    }
    EXPECT_EQ(paired, end["KilledMonsterCnt"].get<int>() + end["KilledBossCnt"].get<int>()) << end.dump();
    EXPECT_EQ(types, (std::set<int>{1, 2, 3})) << "monsters, the boss and the box";
    // The bag and the box were collected; every drop's reward is one the quest start named.
    EXPECT_GE(run.bags, 1);
    EXPECT_GE(run.boxes, 1);
    EXPECT_FALSE(run.collected.empty());
    EXPECT_EQ(KilledIds(run), Sorted(run.collected)) << "the collected drops' rewards";
    for (const int32_t id : run.collected) EXPECT_TRUE(id == 1 || id == 2 || id == 10) << id;
}

TEST_F(BattleClearRoadInClientTest, TheSameSeededBattleAtNormalSpeedTakesMoreFramesForTheSameKillsAndDrops) {
    ASSERT_NO_FATAL_FAILURE(DevelopmentStartAs("fighter"));
    ASSERT_NO_FATAL_FAILURE(SetSpeed(2));
    ClearRoadRun fast;
    ASSERT_NO_FATAL_FAILURE(FightToTheClear(fast));

    // The same player starts the quest again through the development start, with the same seed.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_TRUE(ReachScene(Scene::Battle)) << "the development start enters the quest again";
    ASSERT_NO_FATAL_FAILURE(Automatic());
    ASSERT_NO_FATAL_FAILURE(SetSpeed(1));
    ClearRoadRun normal;
    ASSERT_NO_FATAL_FAILURE(FightToTheClear(normal));

    RecordProperty("clear_frames_speed_2", fast.frames);
    RecordProperty("clear_frames_speed_1", normal.frames);
    EXPECT_GT(normal.frames, fast.frames);
    EXPECT_EQ(normal.end["KilledMonsterCnt"], fast.end["KilledMonsterCnt"]);
    EXPECT_EQ(normal.end["KilledBossCnt"], fast.end["KilledBossCnt"]);
    EXPECT_EQ(KilledIds(normal), KilledIds(fast));

    // The figures this seeded fight gives, so that a cheaper frame that changes what the battle does
    // shows. They are exact: the fight steps fixed frames, and each bundle it loads on a worker thread
    // ends within the frame that started it, however busy the machine.
    const char* kills = R"({"KilledBossCnt":1,"KilledIdList":[2,10],"KilledMonsterCnt":19,
        "KilledMonsterTypeCntList":[{"cnt":18,"type":1},{"cnt":1,"type":3},{"cnt":1,"type":2}],
        "UseActiveSkillCnt":0,"UseFormationCnt":0,"UseFullBurstCnt":0,"UsePrismBurstCnt":0})";
    const ClearRoadFigures expected[] = {{&fast, 1321, kills}, {&normal, 2117, kills}};
    for (const ClearRoadFigures& figures : expected) {
        nlohmann::json end = figures.run->end;
        end.erase("PcMaxDamage");
        EXPECT_EQ(end, nlohmann::json::parse(figures.end)) << "the kills quest/end sends";
        EXPECT_EQ(figures.run->frames, figures.frames) << "the frames to the clear";
        EXPECT_EQ(figures.run->collected, (std::vector<int32_t>{2, 10})) << "the rewards of the collected drops";
        EXPECT_EQ(figures.run->bags, 1);
        EXPECT_EQ(figures.run->boxes, 1);
    }
}

}  // namespace

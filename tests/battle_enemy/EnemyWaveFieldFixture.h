#pragma once
// The sample battle scene with a wave list for the wave creator: quest 1 of a group whose battle music
// is bgm003, standing sample monsters under the labels the placements name, the sound service, and a
// scratch cache folder for the battle backup.

#include "../battle_flow/BattleSceneFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace battle_enemy_testing {

struct EnemyWaveFieldFixture : battle_flow_testing::BattleSceneTest {
    using Status = Battle::Status;
    static constexpr int32_t Quest = 1;
    static constexpr int32_t QuestBgm = 3;

    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SaveData::Reset();
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        cache = std::filesystem::temp_directory_path() / ("wave-field-" + std::to_string(getpid()));
        GameConfig::SetPersistentDataPath(cache.string());
        std::filesystem::create_directories(GameConfig::GameCachePath());
        engine::Object& service = test.runtime.CreateObject("SoundManager");
        test.runtime.DontDestroyOnLoad(service);
        service.AddComponent<SoundManager>();
        QuestInGroup(Quest);
        TemporaryData::BattleData().SetRawQuestId(Quest);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(cache, ignored);
        SaveData::Reset();
        GameConfig::Reset();
        BattleSceneTest::TearDown();
        SoundManager::UseAudio(nullptr);
    }

    static void QuestInGroup(int32_t questId) {
        auto group = std::make_shared<SaveQuestGroup>();
        group->master = std::make_shared<MasterQuestGroup>(10, 1, 1, "waves", 1, QuestBgm, RouteUnlockType::None);
        auto quest = std::make_shared<SaveQuest>();
        quest->parent = group;
        SaveData::QuestGroupList()[10] = group;
        SaveData::QuestList()[questId] = quest;
    }
    /// A monster row of the record's quest: the sample monster m00001 with HP no test uses up.
    static TemporaryMonsterBase MonsterRow(int32_t id, std::string label, int32_t rewardGroup = 0) {
        TemporaryMonsterBase row;
        row.id = id;
        row.quest_id = TemporaryData::BattleData().QuestId();
        row.label = std::move(label);
        row.resource_id = "m00001";
        row.hp = 100000;
        row.attribute = 1;
        row.interval_min = 2;
        row.interval_max = 3;
        row.reward_group_no = rewardGroup;
        return row;
    }
    /// A standing placement on lane 2 at the start line.
    static StagePlacements Placement(int32_t id, int32_t type, int32_t group, std::string label = "walker",
                                     int32_t pre = 0, std::string music = "") {
        StagePlacements placement;
        placement.id = id;
        placement.creation_type = type;
        placement.wave_group = group;
        placement.label = std::move(label);
        placement.pre_performance = pre;
        placement.bgm_switch = std::move(music);
        placement.line_y = 2;
        placement.action_id = 1;
        return placement;
    }
    /// Placements and rows in the record; the battle entered and fighting; the creator found.
    bool Fighting(std::vector<StagePlacements> placements, std::vector<TemporaryMonsterBase> rows) {
        TemporaryData::BattleData().stagePlacementList = std::move(placements);
        TemporaryData::BattleData().monsterBaseList = std::move(rows);
        if (!EnterBattle() || !Reach(Status::Battle)) return false;
        creator = EnemyWaveCreator::GetInstance();
        registry = EnemiesBehaviour::Instance();
        return creator && registry;
    }
    bool Reach(Status status, int maxFrames = LoadFrames) {
        return StepUntil([status] { return Battle::Instance() && Battle::Instance()->State() == status; }, maxFrames);
    }
    /// Lets the ground have moved just past the next release's scroll, then steps the release frame.
    void Release() {
        creator->ScrollLength = creator->ScrollNext + 1;
        test.Step();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (engine::Object* enemy : registry->getAllEnemyList())
            if (const auto* data = enemy->GetComponent<EnemyData>()) labels.push_back(data->Label);
        return labels;
    }
    /// Destroys every enemy and steps the frame in which the field is empty again.
    void ClearField() {
        for (engine::Object* enemy : registry->getAllEnemyList()) test.runtime.Destroy(*enemy);
        test.Step(2);
    }
    static std::size_t WavesLeft() { return TemporaryData::BattleData().m_Waves.size(); }

    std::filesystem::path cache;
    EnemyWaveCreator* creator = nullptr;
    EnemiesBehaviour* registry = nullptr;
};

}  // namespace battle_enemy_testing

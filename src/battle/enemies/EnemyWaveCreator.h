#pragma once
// The releaser of the quest's enemy waves: builds the battle record's wave list from the stage
// placements, releases one group at a time once the field is empty and the ground has moved on, plays
// the warning and switches the music per group, and backs the battle up once per empty field.

#include "engine/Component.h"
#include "state/session/StagePlacements.h"
#include "state/session/TemporaryBattleData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class EnemyWaveCreator final : public engine::Component {
public:
    using MonsterWave = TemporaryBattleData::MonsterWave;
    using PlacementType = StagePlacements::CreationType;
    using PrePerformanceType = StagePlacements::PrePerformance;
    using Action = std::function<void()>;

    static constexpr float FirstScrollNext = 100;
    static constexpr float ReleaseScrollNext = 150;
    /// The plain switch's fade into a group's own music, in seconds.
    static constexpr float WaveBgmFadeTime = 1.5f;

    /// The creator on the scene object "Enemies"; nullptr while none exists.
    static EnemyWaveCreator* GetInstance();

    /// The id of the one monster row of the battle's quest with the placement's label, for creation
    /// types 1, 2, 6 and 7; 0 for other types and for a label without such a row.
    static int32_t StatusId(const MonsterWave& wave);
    /// 0 for the standing actions 18 and 1, else minus move_speed.
    static float GetWaveSpeed(const MonsterWave& wave);
    /// The first non-zero pre_performance of the list; None for none and for any value other than 1.
    static PrePerformanceType GetPrePerformanceType(const std::vector<MonsterWave>& waves);
    /// The first non-empty bgm_switch of the list; empty for none.
    static std::string GetBgmSwitch(const std::vector<MonsterWave>& waves);
    /// The record's wave list becomes one entry per placement, in order, untested.
    static void SetStart(const std::vector<StagePlacements>& placements);

    /// No released group waits for its warning and the record's wave list is empty.
    bool IsEnd() const;
    /// Runs the last released group's music switch once.
    void InvokeSwitchBgmAction();
    /// Creates the entries in order: enemies (types 1 and 7), bosses (2), treasure boxes (6); every
    /// other type creates nothing.
    void Create(const std::vector<MonsterWave>& waves, bool last);
    /// An ordinary or rare enemy of the entry with its drops, head gauge and lane mover; nullptr, logged,
    /// when the entry's monster does not resolve.
    engine::Object* CreateEnemy(const MonsterWave& wave, bool isLast);
    /// The boss of the entry: clears the controller's DebugEnd, then as CreateBoss(int32_t).
    engine::Object* CreateBoss(const MonsterWave& wave);
    /// The boss's body of the monster row: the battle's only boss record, the body under
    /// "BossGroup/Default" at 0 with its controller, holders and voice; nullptr, logged, when the row
    /// or the body cannot be had.
    engine::Object* CreateBoss(int32_t statusId);
    /// A treasure box of the entry with its head gauge; nullptr, logged, when its monster does not resolve.
    engine::Object* CreateTreasureBox(const MonsterWave& wave);

    float ScrollLength = 0;
    float ScrollNext = FirstScrollNext;
    bool endLock = false;
    bool AutoSave = false;
    bool RestartBgm = false;
    int64_t stopBGMTime = 0;
    /// The resource of every enemy made so far, duplicates kept.
    std::vector<std::string> monsters;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void BuildWaveList();
    void AssignUngroupedDrops(const std::vector<const StagePlacements*>& ordinary) const;
    void Backup();
    std::vector<MonsterWave> ReleaseTest();
    void StartGroup(std::vector<MonsterWave> group);
    void EnableTouchInputs() const;
    /// The group's own music, or the quest's battle music once a group chose its own.
    std::string GroupMusic(const std::vector<MonsterWave>& group);
    Action PlainSwitch(const std::string& music);
    Action WarningSwitch(const std::string& music);
    Action ReturnToBattleBgm() const;

    bool built_ = false;
    Action m_SwitchBgmAction;
    Action m_DefeatedCurrentEnemiesAction;
};

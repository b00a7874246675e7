// Quest-start answers that someone changed, taken up as the battle's stage: the placements, monster
// rows, reward and gimmick ids become the record's wave list, and every group of it is released and
// created on a small field without monster bodies. Bad rows are skipped with a log line.

#include "SampleMasterTables.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "content/MasterData.h"
#include "content/MasterQuestReward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Runs once per process, ahead of the inputs, each of which reads the reward table anew.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    fuzz_sample::LoadSampleQuestRewards();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto answer = net::ReadRecord<net::wire::ResponseData>(std::string_view(reinterpret_cast<const char*>(data), size));
    // Bytes that do not decode leave before any shared session state is touched.
    if (!answer) return 0;
    TemporaryData::Reset();
    TemporaryData::QuestData().StageReward.assign(MasterData::questReward().begin(), MasterData::questReward().end());
    // The session was reset just above, so the wave list drained below comes from this answer
    // alone and not from an earlier input.
    TemporaryData::CreateStagePlacement(answer->MonsterBaseList, answer->StagePlacementList);
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.SetRawQuestId(8);
    record.questRewardIdList.assign(answer->QuestRewardIdList.begin(), answer->QuestRewardIdList.end());
    record.GimmickIdList.assign(answer->GimmickIdList.begin(), answer->GimmickIdList.end());
    for (const std::string& id : record.questRewardIdList) {
        int32_t value = 0;
        // Only the error code is tested, not where parsing stopped: "12x" gives a drop item for
        // 12, while "", "x" and a number too large for 32 bits give none. The id itself stays in
        // the record's list either way.
        if (std::from_chars(id.data(), id.data() + id.size(), value).ec == std::errc())
            record.DropItemList.push_back(std::make_shared<TemporaryDropItem>(value));
    }

    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    // The scene objects are made by name before the enemy components are added, so the field is
    // already there when these start.
    for (const char* lane : {"LineA", "LineB", "LineC"}) runtime.CreateObject(lane);
    runtime.CreateObject(EnemiesBehaviour::StartLineName);
    runtime.CreateObject("Default", &runtime.CreateObject("BossGroup"));
    runtime.CreateObject(EnemiesBehaviour::PopupRootName, &runtime.CreateObject("CanvasUI"));
    runtime.CreateObject("gimmick_middle");
    engine::Object& enemies = runtime.CreateObject(EnemiesBehaviour::ObjectName);
    enemies.AddComponent<EnemiesBehaviour>();
    auto& creator = enemies.AddComponent<EnemyWaveCreator>();

    // The groups in the order the creator releases them: by the first remaining entry.
    auto& waves = record.m_Waves;
    // Each pass takes out at least the front wave, whose own group number is the one selected, so
    // the loop ends.
    while (!waves.empty()) {
        const int32_t number = waves.front().m_Data.wave_group;
        std::vector<EnemyWaveCreator::MonsterWave> group;
        std::vector<EnemyWaveCreator::MonsterWave> rest;
        // Splits the list without changing the order inside either half. With groups 2, 1, 2 the
        // first pass releases both waves of group 2 and leaves 1 for the second pass, even though
        // the entries were not adjacent.
        for (auto& wave : waves) (wave.m_Data.wave_group == number ? group : rest).push_back(std::move(wave));
        // The remainder goes back into the record before the creator runs, so during Create the
        // record holds just the waves not yet released.
        waves = std::move(rest);
        // The group counts as the last one by its performance type, not by whether the list is now
        // empty.
        const bool last = EnemyWaveCreator::GetPrePerformanceType(group) == EnemyWaveCreator::PrePerformanceType::Warning;
        (void)EnemyWaveCreator::GetBgmSwitch(group);
        creator.Create(group, last);
        runtime.Step();
    }
    // The runtime is a local and is destroyed after this reset, on return. The record reference
    // above must not be used past this point.
    TemporaryData::Reset();
    return 0;
}

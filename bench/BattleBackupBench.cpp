// The battle backup written at each wave start, for a record of the size the sample battles leave: five
// members with their equipment, skills and buffs, 30 stage placements and their waves, eight monster
// rows and a page of party rows. The record's JSON text alone, then the whole save (digest, cipher, the
// durable file and the store) with a changed record each time, in a temporary folder.

#include "net/RosterRecords.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDropItem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

// The id and the time left vary by call; the level of 2 and the rate of 1.15 are the same for each
// buff in the record.
TemporaryBattleBuff Buff(int32_t activeId, float timeLeft) {
    TemporaryBattleBuff buff;
    buff.m_ActiveId = activeId;
    buff.m_TimeLeft = timeLeft;
    buff.m_Level = 2;
    buff.m_Rate = 1.15f;
    return buff;
}

// Numbers grow with the index, so the members' texts differ: index 0 has 1800 hp at level 40,
// index 4 has 1948 hp at level 44. The user character ids run from 500 in step with the index,
// which is what the party rows in Record refer to.
std::shared_ptr<TemporaryBattleCharacter> Member(int32_t index) {
    auto member = std::make_shared<TemporaryBattleCharacter>();
    member->hp = 1800 + 37 * index;
    member->Level = 40 + index;
    member->stunTime = 0.35f * static_cast<float>(index);
    member->m_BaseMaxHp = 2400 + 11 * index;
    member->m_BaseAttack = 610 + index;
    member->m_BaseDefense = 420 + index;
    member->m_BaseCriticalProb = 5;
    member->m_BaseAvoidanceProb = 3.25f;
    member->m_MasterCharaId = 10001 + index;
    member->m_UserCharacterId = 500 + index;
    member->m_partyIndex = index;
    // Gives ids 31 and 32, with about 4.75 and 4.15 seconds left.
    for (int32_t buff = 0; buff < 2; ++buff) member->buffList.push_back(Buff(31 + buff, 4.75f - 0.6f * buff));
    // Id and time are zero here, but Buff still fills in the level and the rate.
    for (int32_t buff = 0; buff < 3; ++buff) member->staticEquipmentBuffList.push_back(Buff(0, 0));
    for (int32_t slot = 0; slot < 3; ++slot)
        member->m_Equipments.push_back(TemporaryBattleEquipment{5001 + slot, 40 + slot, 12, 8, 2, 1.5f, 0.25f});
    for (int32_t skill = 0; skill < 3; ++skill)
        member->m_ActiveSkills.push_back(
            TemporaryBattleCharaActiveSkill{2001 + skill, static_cast<ActiveSkillType>(skill), 3, 1});
    return member;
}

TemporaryBattleData Record() {
    TemporaryBattleData data;
    for (int32_t index = 0; index < 5; ++index) data.characterList.push_back(Member(index));
    // Integer division and remainder split the placements into five groups of six. Index 13 gets
    // wave_group 2, the label wave2_enemy1, offset_x 120 and line_y 1.
    for (int32_t index = 0; index < 30; ++index) {
        StagePlacements placement;
        placement.id = 9000 + index;
        placement.creation_type = 1;
        placement.wave_group = index / 6;
        placement.label = "wave" + std::to_string(index / 6) + "_enemy" + std::to_string(index % 6);
        placement.offset_x = 120 * (index % 6);
        placement.line_y = index % 3;
        placement.move_speed = 40;
        placement.line_change_interval = "3.5";
        data.stagePlacementList.push_back(placement);
        // The same placement goes into the record a second time inside its wave, whose flag starts
        // as false.
        data.m_Waves.push_back(TemporaryBattleData::MonsterWave{false, placement});
    }
    for (int32_t index = 0; index < 8; ++index)
        data.monsterBaseList.push_back(TemporaryMonsterBase(700 + index, 1, "slime" + std::to_string(index), 1,
                                                            "en0000" + std::to_string(index), index % 5, "normal",
                                                            900, 120, 80, 95, 5, 1.5f, 3.25f, 4, 10, 10, 0, 1));
    // Only the id is set; the other fields of a drop keep their defaults.
    for (int32_t index = 0; index < 6; ++index) {
        auto drop = std::make_shared<TemporaryDropItem>();
        drop->id = 300 + index;
        data.DropItemList.push_back(drop);
    }
    // Four rows make a party, so 24 rows fill parties 1 to 6, while the character ids cycle
    // through the five members. Index 13 becomes row 14 of party 4 with character 503. The wire
    // rows hold their numbers as strings.
    for (int32_t index = 0; index < 24; ++index) {
        net::wire::UserParty row;
        row.id = std::to_string(index + 1);
        row.party_number = std::to_string(index / 4 + 1);
        row.user_character_id = std::to_string(500 + index % 5);
        data.m_UserPartyList.push_back(row);
    }
    return data;
}

// The record is built once, outside the timing, so an iteration covers Write and the making and
// freeing of its string.
void BM_BattleRecordJsonWrite(benchmark::State& state) {
    const TemporaryBattleData data = Record();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = BattleRecordJson::Write(data);
        bytes = text.size();
        // Marks the text as used, so that the compiler cannot drop the work that made it.
        benchmark::DoNotOptimize(text.data());
    }
    // The size of one text, not a sum over the iterations.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BattleRecordJsonWrite)->Unit(benchmark::kMicrosecond);

// The folder, the settings and the record are prepared before the loop and so are not timed. The
// folder is emptied first, so that files of an earlier run cannot affect this one.
void BM_BattleBackupSave(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "battle-backup-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    GameConfig::Reset();
    PlayerCaches::Reset();
    if (const auto loaded = GameConfig::Load(CLIENT_DEV_SETTINGS); !loaded) {
        state.SkipWithError(loaded.Error().c_str());
        return;
    }
    // Has to come before the first save, which should land in the temporary folder.
    GameConfig::SetPersistentDataPath(folder.string());
    TemporaryBattleData data = Record();
    int32_t wave = 0;
    for (auto _ : state) {
        // A new wave each time, so that every save writes.
        data.UseActiveSkillCnt = ++wave;
        if (const auto saved = BattleBackupFile::Save(data); !saved) {
            // Leaves the loop with break, not return, so that the clean-up below still runs after
            // a failed save.
            state.SkipWithError(saved.Error().c_str());
            break;
        }
    }
    // The caches and the settings are shared by the process, so they are cleared for whatever runs
    // next.
    PlayerCaches::Reset();
    GameConfig::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BattleBackupSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

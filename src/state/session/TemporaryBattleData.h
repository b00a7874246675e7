#pragma once
// The record of the running battle: quest-start parameters, party, formation buffs, prism gauge,
// drops, counters, stage placements and waves. The battle backup stores it as JSON.

#include "net/RosterRecords.h"
#include "state/session/StagePlacements.h"
#include "state/session/TemporaryBattleAfterProcess.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryMonsterBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SaveParty;
struct TemporaryBattleCharacter;
struct TemporaryDropItem;

/// Fields keep their stored names and declaration order; those marked "not kept" are left out of the
/// backup and hold their defaults after a load.
struct TemporaryBattleData {
    static constexpr int32_t MAJOR_FORMAT_VERSION = 0;
    static constexpr int32_t MINOR_FORMAT_VERSION = 0;

    struct FormationBuffInfo {
        int32_t invokerIndex = 0;
        TemporaryBattleBuff buff;
    };
    struct MonsterWave {
        bool IsMimmick = false;
        StagePlacements m_Data;
    };

    /// The quest-start parameters; the quest id also goes to the persistent store's "CurrentQuestID",
    /// written to its file at once. friendParty may be null; friendSearchId is "0" without a friend.
    void SetRequestParam(int32_t questId, int32_t partyAttribute,
                         const std::vector<std::shared_ptr<SaveParty>>& userParties,
                         const std::shared_ptr<SaveParty>& friendParty, const std::string& friendSearchId);

    int32_t QuestId() const { return m_QuestId; }
    bool BackupLoad() const { return m_BackupLoad; }
    void SetBackupLoad(bool value) { m_BackupLoad = value; }

    int32_t m_MajorFormatVersion = MAJOR_FORMAT_VERSION;
    int32_t m_MinorFormatVersion = MINOR_FORMAT_VERSION;
    int32_t UseContinueCount = 0;
    /// Own members in party order, then the friend; the friend's record is shared with
    /// friendCharacterList in memory and stored twice.
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> characterList;
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> friendCharacterList;
    /// The selected parties of the quest; only their id fields are kept.
    std::vector<std::shared_ptr<SaveParty>> parties;
    std::vector<FormationBuffInfo> formationBuffInfoList;
    /// Not kept.
    std::vector<std::string> questRewardIdList;
    std::vector<std::string> GimmickIdList;
    float prism = 0;
    std::vector<std::shared_ptr<TemporaryDropItem>> DropItemList;
    int32_t PcMaxDamage = 0;
    int32_t UseFormationCnt = 0;
    int32_t UsePrismBurstCnt = 0;
    int32_t UseFullBurstCnt = 0;
    int32_t UseActiveSkillCnt = 0;
    std::vector<int32_t> KilledMonsterMasterIds;
    std::vector<int32_t> KilledBossMasterIds;
    std::vector<StagePlacements> stagePlacementList;
    std::vector<TemporaryMonsterBase> monsterBaseList;
    TemporaryBattleAfterProcess m_AfterProcess;
    std::vector<MonsterWave> m_Waves;
    /// Not kept.
    bool m_BackupLoad = false;
    bool m_BattleStart = false;
    int32_t m_QuestId = 0;
    int32_t m_PartyNumber = 0;
    std::vector<net::wire::UserParty> m_UserPartyList;
    std::optional<net::wire::UserParty> m_FriendParty;
    std::string m_FriendSearchId = "0";
};

#pragma once
// The record of the running battle: quest-start parameters, party, formation buffs, prism gauge,
// drops, counters, stage placements and waves. The battle backup stores it as JSON.

#include "engine/Result.h"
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

class MasterQuestReward;
class SaveParty;
class TemporaryBattleBoss;
class TemporaryBattleCharacter;
class TemporaryBattleMonster;
struct TemporaryDropItem;
namespace net::wire { struct QuestStartRequest; }

/// Fields keep their stored names and declaration order; those marked "not kept" are left out of the
/// backup and hold their defaults after a load. Lists of records hold no null entries.
struct TemporaryBattleData {
    static constexpr int32_t MAJOR_FORMAT_VERSION = 0;
    static constexpr int32_t MINOR_FORMAT_VERSION = 0;
    static constexpr float MAX_PRISM = 300;
    static constexpr float REQUIRED_PRISM_FOR_BURST = 100;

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

    /// The "quest/start" body: the friend's party as an object and the search id as a number, both
    /// null without a friend. Fails for a search id that is not digits.
    engine::Result<net::wire::QuestStartRequest> GetRequestParam() const;
    int32_t QuestId() const { return m_QuestId; }
    int32_t GetRawQuestId() const { return m_QuestId; }
    void SetRawQuestId(int32_t questId) { m_QuestId = questId; }
    const std::string& FriendSearchId() const { return m_FriendSearchId; }

    std::vector<std::shared_ptr<TemporaryBattleCharacter>>& CharacterList() { return characterList; }
    std::vector<FormationBuffInfo>& FormationBuffInfoList() { return formationBuffInfoList; }
    std::vector<std::shared_ptr<TemporaryBattleMonster>>& MonsterList() { return monsterList; }
    std::vector<std::shared_ptr<TemporaryBattleBoss>>& BossList() { return bossList; }
    std::vector<std::string>& QuestRewardIdList() { return questRewardIdList; }
    TemporaryBattleAfterProcess& AfterProcess() { return m_AfterProcess; }
    bool BackupLoad() const { return m_BackupLoad; }
    void SetBackupLoad(bool value) { m_BackupLoad = value; }
    bool IsBattleStart() const { return m_BattleStart; }
    void SetIsBattleStart(bool value) { m_BattleStart = value; }

    float Prism() const { return prism; }
    float MaxPrism() const { return MAX_PRISM; }
    /// Clamped to 0 .. MAX_PRISM.
    void SetPrism(float value);
    void AddPrism(float value) { SetPrism(prism + value); }
    void SubPrism(float value) { SetPrism(prism - value); }
    void ClearPrism() { prism = 0; }
    /// Whole bursts the gauge holds.
    int32_t PrismBurstStock() const;

    /// Entries 0 to 2 of the character list (fewer for a shorter list).
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> MainMember() const;
    /// Entries 3 and 4.
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> SubMember() const;
    /// Swaps two entries of the character list; the records keep their party indices. Indices outside
    /// the list change nothing.
    void SwitchMember(int32_t index1, int32_t index2);

    /// The reward rows of the got drops that have one, in drop order.
    std::vector<std::shared_ptr<const MasterQuestReward>> GetBattleRewardList() const;
    int32_t GetDropItemBagCount() const;
    int32_t GetDropItemBoxCount() const;

    /// A new battle on the quest session's parties and friend: fresh member records (a retry keeps the
    /// record's parties and, without a friend in the session, resets and reuses the stored friend), the
    /// stage selected, one drop per reward id, empty enemy, boss, formation and wave lists and zero
    /// counters. Fails, changing nothing, for a reward id that is not a decimal number or a member or
    /// friend record that cannot be built.
    engine::Result<void> Init(bool isRetry);
    void InitFormation() { formationBuffInfoList.clear(); }
    /// Empty gauge and no formation buff.
    void Reset();
    void QuestContinueCountClear() { UseContinueCount = 0; }
    /// After a load from the backup: selects the stage and binds the effect rows of every member's and
    /// formation buff from the stored ids. A buff cast by no skill on a member is a boss's and binds
    /// from the boss effect table; an id its table lacks leaves the buff without a row, logged.
    void Reload();

    int32_t m_MajorFormatVersion = MAJOR_FORMAT_VERSION;
    int32_t m_MinorFormatVersion = MINOR_FORMAT_VERSION;
    int32_t UseContinueCount = 0;
    /// Own members in party order, then the friend; the friend's record is shared with
    /// friendCharacterList in memory and stored twice.
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> characterList;
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> friendCharacterList;
    /// The selected parties of the quest; only their id fields are kept.
    std::vector<std::shared_ptr<SaveParty>> parties;
    /// Not kept.
    std::vector<std::shared_ptr<TemporaryBattleMonster>> monsterList;
    /// Not kept.
    std::vector<std::shared_ptr<TemporaryBattleBoss>> bossList;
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

#pragma once
// What the client keeps for the current run only: the chosen quest, the scenario to play, the running
// battle's record, the voice tables, the gacha catalogue with odds and history, the treasure-hunt period.

#include "content/MasterData.h"
#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace net::wire {
struct MonsterBase;
struct StagePlacement;
}  // namespace net::wire

class ScriptBattleBossVoice;
class ScriptBattleCharacterVoice;
class ScriptBattleMonsterVoice;
class ScriptMenuCharacterVoice;
class TemporaryGacha;
class TemporaryGachaOdds;
class TemporaryTreasureHunt;
struct TemporaryBattleData;
struct TemporaryGachaGroup;
struct TemporaryGachaGroupHistory;
struct TemporaryGachaHistory;
struct TemporaryQuestData;
class TemporaryScriptData;

/// Static holder, main thread only, never written to disk. A collection getter returns nullptr while
/// its holder is none: before its loader ran or after Clear.
class TemporaryData {
public:
    template <typename Voice>
    using VoiceMap = MasterData::Map<std::string, Voice>;

    /// Made at start-up and kept for the whole process; only their contents change.
    static TemporaryQuestData& QuestData();
    static TemporaryScriptData& ScriptData();
    static TemporaryBattleData& BattleData();
    /// The record restored from the battle backup takes the running record's place.
    static void SetBattleData(TemporaryBattleData data);

    static const VoiceMap<ScriptBattleCharacterVoice>* battleCharacerVoiceList();
    static const VoiceMap<ScriptBattleMonsterVoice>* battleMonsterVoiceList();
    /// Keyed by resource id, "_" and parts label.
    static const VoiceMap<ScriptBattleBossVoice>* battleBossVoiceList();
    static const VoiceMap<ScriptMenuCharacterVoice>* menuCharacerVoiceList();
    /// Replaces the menu voice holder by rows made elsewhere than by its loader.
    static void SetMenuCharacterVoiceList(VoiceMap<ScriptMenuCharacterVoice> list);
    static const MasterData::List<TemporaryGacha>* GachaList();
    static const MasterData::List<TemporaryGachaOdds>* GachaOddsList();
    static const std::vector<TemporaryGachaGroup>* GachaGroupList();
    static const std::vector<TemporaryGachaHistory>* GachaHistoryList();
    static const std::vector<TemporaryGachaGroupHistory>* GachaGroupHistoryList();
    static void SetGachaGroupList(std::vector<TemporaryGachaGroup> list);
    static void SetGachaHistoryList(std::vector<TemporaryGachaHistory> list);
    static void SetGachaGroupHistoryList(std::vector<TemporaryGachaGroupHistory> list);
    /// The gacha banner an in-app link asked for; 0 for none.
    static int32_t& GachaBannerLinkNumber();
    /// The main menu's current shop appeal text.
    static std::string& ShopAppealText();
    static const std::shared_ptr<const TemporaryTreasureHunt>& TreasureHunt();
    static void SetTreasureHuntList(std::shared_ptr<const TemporaryTreasureHunt> data);

    /// Sets the voice maps, the gacha lists and the treasure hunt to none and the quest record's
    /// episode_id, quest_group_id and prev_quest_group_id to 0. Called when the title screen is built.
    static void Clear();

    /// Each loader replaces its holder with a new empty collection, then fills it in file order. A
    /// failure (the table reader's message, or a key met twice) keeps the entries read so far.
    static engine::Result<void> CreateBattleCharacterVoiceList();
    static engine::Result<void> CreateBattleMonsterVoiceList();
    static engine::Result<void> CreateBattleBossVoiceList();
    static engine::Result<void> CreateMenuCharacterVoiceList();
    /// "gacha.csv".
    static engine::Result<void> CreateGachaList();
    /// "gacha_odds_" + id + ".csv" once for each odds group GachaList names: the ordinary groups in
    /// catalogue order, then the last-draw groups, each id at its first place; 0 names none.
    static engine::Result<void> CreateGachaOddsList();

    /// The battle record's monster base list and stage placements from a quest-start answer, in order.
    static void CreateStagePlacement(const std::vector<net::wire::MonsterBase>& monster,
                                     const std::vector<net::wire::StagePlacement>& list);
    /// Replaces the battle record's monster base list by the rows of "monster_base.csv", in file order.
    /// Nothing calls it: the quest start fills the list from its answer (CreateStagePlacement). A
    /// failure (the table reader's message) keeps the rows read so far.
    static engine::Result<void> createMasterMonsterStatuses();

    /// Tests only: a fresh process's state.
    static void Reset();
};

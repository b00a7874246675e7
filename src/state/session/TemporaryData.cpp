/*
 * Keeps the session's data in one process-wide object and gives access to it through static
 * functions. Getters hand out references or pointers into that object, setters and loaders replace
 * parts of it, and Clear and Reset empty it to different degrees. The voice and gacha table
 * loaders pass straight on to the TemporaryDataTables held inside, the same one that a finished
 * read-ahead replaces through Shared. The gacha list has to be loaded before the odds list, which
 * takes its group ids from it.
 */
#include "state/session/TemporaryData.h"

#include "content/MasterTableLoad.h"
#include "content/TableCsvReader.h"
#include "net/QuestRecords.h"
#include "state/session/ScriptBattleBossVoice.h"
#include "state/session/ScriptBattleCharacterVoice.h"
#include "state/session/ScriptBattleMonsterVoice.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDataReadAhead.h"
#include "state/session/TemporaryDataTables.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryGachaOdds.h"
#include "state/session/TemporaryMonsterBase.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryScriptData.h"

#include <optional>

namespace {

// The optional members tell a list that was never set from one that is set but empty; getters give
// nullptr for the first and a pointer to an empty list for the second.
struct Holders {
    TemporaryQuestData questData;
    TemporaryScriptData scriptData;
    TemporaryBattleData battleData;
    TemporaryDataTables tables;
    std::optional<std::vector<TemporaryGachaGroup>> gachaGroups;
    std::optional<std::vector<TemporaryGachaHistory>> gachaHistories;
    std::optional<std::vector<TemporaryGachaGroupHistory>> gachaGroupHistories;
    int32_t gachaBannerLinkNumber = 0;
    std::string shopAppealText;
    std::shared_ptr<const TemporaryTreasureHunt> treasureHunt;
};

// The object is built on the first call and keeps its address from then on. Code in this file
// reaches the state through here.
Holders& Current() {
    static Holders holders;
    return holders;
}

// The pointer leads into the holder and is no copy: it must not be used after the holder is reset,
// replaced or loaded again.
template <typename T>
const T* Get(const std::optional<T>& holder) {
    return holder ? &*holder : nullptr;
}

}  // namespace

TemporaryQuestData& TemporaryData::QuestData() { return Current().questData; }
TemporaryScriptData& TemporaryData::ScriptData() { return Current().scriptData; }
TemporaryBattleData& TemporaryData::BattleData() { return Current().battleData; }
// The assignment happens inside the existing object, so references obtained earlier from
// BattleData stay valid and now show the new record. Pointers to elements of its old lists do not.
void TemporaryData::SetBattleData(TemporaryBattleData data) { Current().battleData = std::move(data); }

const TemporaryData::VoiceMap<ScriptBattleCharacterVoice>* TemporaryData::battleCharacerVoiceList() {
    return Get(Current().tables.battleCharacterVoices);
}
const TemporaryData::VoiceMap<ScriptBattleMonsterVoice>* TemporaryData::battleMonsterVoiceList() {
    return Get(Current().tables.battleMonsterVoices);
}
const TemporaryData::VoiceMap<ScriptBattleBossVoice>* TemporaryData::battleBossVoiceList() {
    return Get(Current().tables.battleBossVoices);
}
const TemporaryData::VoiceMap<ScriptMenuCharacterVoice>* TemporaryData::menuCharacerVoiceList() {
    return Get(Current().tables.menuCharacterVoices);
}
const MasterData::List<TemporaryGacha>* TemporaryData::GachaList() { return Get(Current().tables.gachas); }
const MasterData::List<TemporaryGachaOdds>* TemporaryData::GachaOddsList() { return Get(Current().tables.gachaOdds); }
const std::vector<TemporaryGachaGroup>* TemporaryData::GachaGroupList() { return Get(Current().gachaGroups); }
const std::vector<TemporaryGachaHistory>* TemporaryData::GachaHistoryList() { return Get(Current().gachaHistories); }
const std::vector<TemporaryGachaGroupHistory>* TemporaryData::GachaGroupHistoryList() {
    return Get(Current().gachaGroupHistories);
}
void TemporaryData::SetMenuCharacterVoiceList(VoiceMap<ScriptMenuCharacterVoice> list) {
    Current().tables.menuCharacterVoices = std::move(list);
}
// Sets the holder even for an empty vector, after which the getter no longer gives nullptr.
void TemporaryData::SetGachaGroupList(std::vector<TemporaryGachaGroup> list) { Current().gachaGroups = std::move(list); }
void TemporaryData::SetGachaHistoryList(std::vector<TemporaryGachaHistory> list) {
    Current().gachaHistories = std::move(list);
}
void TemporaryData::SetGachaGroupHistoryList(std::vector<TemporaryGachaGroupHistory> list) {
    Current().gachaGroupHistories = std::move(list);
}
// Returned by reference, so callers both read and set the number through this one function. Clear
// leaves it as it is; Reset puts it back to 0.
int32_t& TemporaryData::GachaBannerLinkNumber() { return Current().gachaBannerLinkNumber; }
std::string& TemporaryData::ShopAppealText() { return Current().shopAppealText; }
const std::shared_ptr<const TemporaryTreasureHunt>& TemporaryData::TreasureHunt() { return Current().treasureHunt; }
void TemporaryData::SetTreasureHuntList(std::shared_ptr<const TemporaryTreasureHunt> data) {
    Current().treasureHunt = std::move(data);
}

// Narrower than Reset: the scenario data, the battle record, the banner link number and the shop
// appeal text survive.
void TemporaryData::Clear() {
    Holders& holders = Current();
    // Assigning a fresh object empties all six table holders at once, so a holder added to
    // TemporaryDataTables is covered here as well.
    holders.tables = {};
    holders.gachaGroups.reset();
    holders.gachaHistories.reset();
    holders.gachaGroupHistories.reset();
    // Gives up only this reference; a caller that copied the shared pointer keeps its period
    // alive.
    holders.treasureHunt.reset();
    holders.questData.Clear();
}

// This loader and those below pass no table source, so the file is read at once on the calling
// thread, which has to be the main one.
engine::Result<void> TemporaryData::CreateBattleCharacterVoiceList() {
    return Current().tables.ReadBattleCharacterVoices();
}
engine::Result<void> TemporaryData::CreateBattleMonsterVoiceList() { return Current().tables.ReadBattleMonsterVoices(); }
engine::Result<void> TemporaryData::CreateBattleBossVoiceList() { return Current().tables.ReadBattleBossVoices(); }
engine::Result<void> TemporaryData::CreateMenuCharacterVoiceList() { return Current().tables.ReadMenuCharacterVoices(); }
engine::Result<void> TemporaryData::CreateGachaList() { return Current().tables.ReadGachas(); }
// Needs the gacha list in place. Without it no group id is found, and the call succeeds with an
// empty odds list.
engine::Result<void> TemporaryData::CreateGachaOddsList() { return Current().tables.ReadGachaOdds(); }

// Both lists are built anew by converting each wire element, so nothing of an earlier quest start
// stays in them. The other fields of the battle record are not touched.
void TemporaryData::CreateStagePlacement(const std::vector<net::wire::MonsterBase>& monster,
                                         const std::vector<net::wire::StagePlacement>& list) {
    TemporaryBattleData& battle = BattleData();
    battle.monsterBaseList = std::vector<TemporaryMonsterBase>(monster.begin(), monster.end());
    battle.stagePlacementList = std::vector<StagePlacements>(list.begin(), list.end());
}

engine::Result<void> TemporaryData::createMasterMonsterStatuses() {
    std::vector<TemporaryMonsterBase>& list = BattleData().monsterBaseList;
    // Cleared before the read, so even a failure on the first row leaves none of the old entries
    // behind.
    list.clear();
    return TemporaryDataTables::Reported([&] {
        MasterTableLoad::ForEachRow("monster_base.csv", [&list](const TableCsvReader& reader, int32_t) {
            list.push_back(TemporaryMonsterBase::FromRow(reader));
        });
    });
}

// Defined in this file because the holders live in its unnamed namespace and cannot be reached
// from elsewhere.
TemporaryDataTables& TemporaryDataTables::Shared() { return Current().tables; }

void TemporaryData::Reset() {
    // Dropped before the state is replaced, so that a later Take cannot bring tables read for the
    // old state into the new one.
    TemporaryDataReadAhead::Drop();
    Current() = Holders{};
}

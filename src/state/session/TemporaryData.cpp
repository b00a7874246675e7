#include "state/session/TemporaryData.h"

#include "content/MasterTableLoad.h"
#include "content/TableCsvReader.h"
#include "net/QuestRecords.h"
#include "state/session/ScriptBattleBossVoice.h"
#include "state/session/ScriptBattleCharacterVoice.h"
#include "state/session/ScriptBattleMonsterVoice.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryGachaOdds.h"
#include "state/session/TemporaryMonsterBase.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryScriptData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

struct Holders {
    TemporaryQuestData questData;
    TemporaryScriptData scriptData;
    TemporaryBattleData battleData;
    std::optional<TemporaryData::VoiceMap<ScriptBattleCharacterVoice>> battleCharacterVoices;
    std::optional<TemporaryData::VoiceMap<ScriptBattleMonsterVoice>> battleMonsterVoices;
    std::optional<TemporaryData::VoiceMap<ScriptBattleBossVoice>> battleBossVoices;
    std::optional<TemporaryData::VoiceMap<ScriptMenuCharacterVoice>> menuCharacterVoices;
    std::optional<MasterData::List<TemporaryGacha>> gachas;
    std::optional<MasterData::List<TemporaryGachaOdds>> gachaOdds;
    std::optional<std::vector<TemporaryGachaGroup>> gachaGroups;
    std::optional<std::vector<TemporaryGachaHistory>> gachaHistories;
    std::optional<std::vector<TemporaryGachaGroupHistory>> gachaGroupHistories;
    int32_t gachaBannerLinkNumber = 0;
    std::string shopAppealText;
    std::shared_ptr<const TemporaryTreasureHunt> treasureHunt;
};

Holders& Current() {
    static Holders holders;
    return holders;
}

template <typename T>
const T* Get(const std::optional<T>& holder) {
    return holder ? &*holder : nullptr;
}

// The table load throws with the reader's message; the login procedure wants it as a result.
template <typename Load>
engine::Result<void> Run(Load load) {
    try {
        load();
    } catch (const std::runtime_error& error) {
        return engine::Fail(error.what());
    }
    return {};
}

template <typename Voice, typename KeyOf>
engine::Result<void> LoadVoices(const std::string& fileName, std::optional<TemporaryData::VoiceMap<Voice>>& holder,
                                KeyOf keyOf) {
    auto& map = holder.emplace();
    return Run([&] { MasterTableLoad::AddTo(fileName, map, keyOf); });
}

}  // namespace

TemporaryQuestData& TemporaryData::QuestData() { return Current().questData; }
TemporaryScriptData& TemporaryData::ScriptData() { return Current().scriptData; }
TemporaryBattleData& TemporaryData::BattleData() { return Current().battleData; }
void TemporaryData::SetBattleData(TemporaryBattleData data) { Current().battleData = std::move(data); }

const TemporaryData::VoiceMap<ScriptBattleCharacterVoice>* TemporaryData::battleCharacerVoiceList() {
    return Get(Current().battleCharacterVoices);
}
const TemporaryData::VoiceMap<ScriptBattleMonsterVoice>* TemporaryData::battleMonsterVoiceList() {
    return Get(Current().battleMonsterVoices);
}
const TemporaryData::VoiceMap<ScriptBattleBossVoice>* TemporaryData::battleBossVoiceList() {
    return Get(Current().battleBossVoices);
}
const TemporaryData::VoiceMap<ScriptMenuCharacterVoice>* TemporaryData::menuCharacerVoiceList() {
    return Get(Current().menuCharacterVoices);
}
const MasterData::List<TemporaryGacha>* TemporaryData::GachaList() { return Get(Current().gachas); }
const MasterData::List<TemporaryGachaOdds>* TemporaryData::GachaOddsList() { return Get(Current().gachaOdds); }
const std::vector<TemporaryGachaGroup>* TemporaryData::GachaGroupList() { return Get(Current().gachaGroups); }
const std::vector<TemporaryGachaHistory>* TemporaryData::GachaHistoryList() { return Get(Current().gachaHistories); }
const std::vector<TemporaryGachaGroupHistory>* TemporaryData::GachaGroupHistoryList() {
    return Get(Current().gachaGroupHistories);
}
void TemporaryData::SetMenuCharacterVoiceList(VoiceMap<ScriptMenuCharacterVoice> list) {
    Current().menuCharacterVoices = std::move(list);
}
void TemporaryData::SetGachaGroupList(std::vector<TemporaryGachaGroup> list) { Current().gachaGroups = std::move(list); }
void TemporaryData::SetGachaHistoryList(std::vector<TemporaryGachaHistory> list) {
    Current().gachaHistories = std::move(list);
}
void TemporaryData::SetGachaGroupHistoryList(std::vector<TemporaryGachaGroupHistory> list) {
    Current().gachaGroupHistories = std::move(list);
}
int32_t& TemporaryData::GachaBannerLinkNumber() { return Current().gachaBannerLinkNumber; }
std::string& TemporaryData::ShopAppealText() { return Current().shopAppealText; }
const std::shared_ptr<const TemporaryTreasureHunt>& TemporaryData::TreasureHunt() { return Current().treasureHunt; }
void TemporaryData::SetTreasureHuntList(std::shared_ptr<const TemporaryTreasureHunt> data) {
    Current().treasureHunt = std::move(data);
}

void TemporaryData::Clear() {
    Holders& holders = Current();
    holders.battleCharacterVoices.reset();
    holders.battleMonsterVoices.reset();
    holders.battleBossVoices.reset();
    holders.menuCharacterVoices.reset();
    holders.gachas.reset();
    holders.gachaOdds.reset();
    holders.gachaGroups.reset();
    holders.gachaHistories.reset();
    holders.gachaGroupHistories.reset();
    holders.treasureHunt.reset();
    holders.questData.Clear();
}

engine::Result<void> TemporaryData::CreateBattleCharacterVoiceList() {
    return LoadVoices("battle_character_voice.csv", Current().battleCharacterVoices,
                      [](const ScriptBattleCharacterVoice& voice) { return voice.ResourceId(); });
}

engine::Result<void> TemporaryData::CreateBattleMonsterVoiceList() {
    return LoadVoices("battle_monster_voice.csv", Current().battleMonsterVoices,
                      [](const ScriptBattleMonsterVoice& voice) { return voice.ResourceId(); });
}

engine::Result<void> TemporaryData::CreateBattleBossVoiceList() {
    return LoadVoices("battle_boss_voice.csv", Current().battleBossVoices,
                      [](const ScriptBattleBossVoice& voice) { return voice.Key(); });
}

engine::Result<void> TemporaryData::CreateMenuCharacterVoiceList() {
    return LoadVoices("menu_character_voice.csv", Current().menuCharacterVoices,
                      [](const ScriptMenuCharacterVoice& voice) { return voice.ResourceId(); });
}

engine::Result<void> TemporaryData::CreateGachaList() {
    auto& list = Current().gachas.emplace();
    return Run([&] { MasterTableLoad::AppendTo<TemporaryGacha>("gacha.csv", list); });
}

engine::Result<void> TemporaryData::CreateGachaOddsList() {
    auto& odds = Current().gachaOdds.emplace();
    std::vector<int32_t> groupIds;
    auto note = [&groupIds](int32_t id) {
        if (id != 0 && std::find(groupIds.begin(), groupIds.end(), id) == groupIds.end()) groupIds.push_back(id);
    };
    if (const auto* gachas = GachaList()) {
        for (const auto& gacha : *gachas) note(gacha->gacha_odd_group_id());
        for (const auto& gacha : *gachas) note(gacha->last_gacha_odds_group_id());
    }
    return Run([&] {
        for (const int32_t id : groupIds)
            MasterTableLoad::AppendTo<TemporaryGachaOdds>("gacha_odds_" + std::to_string(id) + ".csv", odds);
    });
}

void TemporaryData::CreateStagePlacement(const std::vector<net::wire::MonsterBase>& monster,
                                         const std::vector<net::wire::StagePlacement>& list) {
    TemporaryBattleData& battle = BattleData();
    battle.monsterBaseList = std::vector<TemporaryMonsterBase>(monster.begin(), monster.end());
    battle.stagePlacementList = std::vector<StagePlacements>(list.begin(), list.end());
}

engine::Result<void> TemporaryData::createMasterMonsterStatuses() {
    std::vector<TemporaryMonsterBase>& list = BattleData().monsterBaseList;
    list.clear();
    return Run([&] {
        MasterTableLoad::ForEachRow("monster_base.csv", [&list](const TableCsvReader& reader, int32_t) {
            list.push_back(TemporaryMonsterBase::FromRow(reader));
        });
    });
}

void TemporaryData::Reset() { Current() = Holders{}; }

/*
 * Loads the voice, gacha and gacha odds tables into optional holders, either at once or from a
 * source of tables taken beforehand. Each read first puts an empty collection in its holder and
 * then fills it inside Reported, which turns a thrown runtime error into a failed result. The odds
 * read takes its file names from the gacha holder, so the gachas have to be read first; ReadAll
 * keeps that order. FileNames lists in advance what ReadAll may ask for.
 */
#include "state/session/TemporaryDataTables.h"

#include "content/MasterTableLoad.h"
#include "state/session/ScriptBattleBossVoice.h"
#include "state/session/ScriptBattleCharacterVoice.h"
#include "state/session/ScriptBattleMonsterVoice.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"

#include <algorithm>
#include <cstdint>

namespace {

// Used both to build the odds file names and to pick those tables out of the master list; the two
// must agree, or ReadAll would ask for a table that FileNames did not announce.
constexpr const char* OddsPrefix = "gacha_odds_";

template <typename Voice, typename KeyOf>
engine::Result<void> LoadVoices(const std::string& fileName,
                                std::optional<TemporaryDataTables::VoiceMap<Voice>>& holder, KeyOf keyOf,
                                MasterTables* tables) {
    // emplace destroys the previous map at once, so pointers into it end here. After a failed read
    // the holder is set, perhaps partly filled, and a non-null getter therefore does not prove
    // that the load succeeded.
    auto& map = holder.emplace();
    return TemporaryDataTables::Reported([&] { MasterTableLoad::AddTo(fileName, map, keyOf, tables); });
}

}  // namespace

engine::Result<void> TemporaryDataTables::ReadBattleCharacterVoices(MasterTables* tables) {
    return LoadVoices("battle_character_voice.csv", battleCharacterVoices,
                      [](const ScriptBattleCharacterVoice& voice) { return voice.ResourceId(); }, tables);
}

engine::Result<void> TemporaryDataTables::ReadBattleMonsterVoices(MasterTables* tables) {
    return LoadVoices("battle_monster_voice.csv", battleMonsterVoices,
                      [](const ScriptBattleMonsterVoice& voice) { return voice.ResourceId(); }, tables);
}

// Keyed by Key() rather than by the resource id alone, so one resource can have a row for each
// parts label.
engine::Result<void> TemporaryDataTables::ReadBattleBossVoices(MasterTables* tables) {
    return LoadVoices("battle_boss_voice.csv", battleBossVoices,
                      [](const ScriptBattleBossVoice& voice) { return voice.Key(); }, tables);
}

engine::Result<void> TemporaryDataTables::ReadMenuCharacterVoices(MasterTables* tables) {
    return LoadVoices("menu_character_voice.csv", menuCharacterVoices,
                      [](const ScriptMenuCharacterVoice& voice) { return voice.ResourceId(); }, tables);
}

engine::Result<void> TemporaryDataTables::ReadGachas(MasterTables* tables) {
    auto& list = gachas.emplace();
    return TemporaryDataTables::Reported([&] { MasterTableLoad::AppendTo<TemporaryGacha>("gacha.csv", list, tables); });
}

engine::Result<void> TemporaryDataTables::ReadGachaOdds(MasterTables* tables) {
    auto& odds = gachaOdds.emplace();
    std::vector<int32_t> groupIds;
    // Keeps the first place of each id. Gachas with (ordinary, last-draw) groups (5, 9), (0, 5)
    // and (7, 9) give 5, 7 from the first pass and 9 from the second: files are read in the order
    // 5, 7, 9.
    auto note = [&groupIds](int32_t id) {
        if (id != 0 && std::find(groupIds.begin(), groupIds.end(), id) == groupIds.end()) groupIds.push_back(id);
    };
    // With no gacha holder the id list stays empty, and the read succeeds with an empty odds list.
    if (gachas) {
        for (const auto& gacha : *gachas) note(gacha->gacha_odd_group_id());
        for (const auto& gacha : *gachas) note(gacha->last_gacha_odds_group_id());
    }
    // One Reported spans all the files: the first that fails ends the loop, and rows of the
    // earlier files stay in the list.
    return TemporaryDataTables::Reported([&] {
        for (const int32_t id : groupIds)
            MasterTableLoad::AppendTo<TemporaryGachaOdds>(OddsPrefix + std::to_string(id) + ".csv", odds, tables);
    });
}

engine::Result<void> TemporaryDataTables::ReadAll(MasterTables* tables) {
    // The order matters for the last two, since the odds read looks at gachas. Holders after a
    // failed read are not touched and keep what they had.
    for (auto read : {&TemporaryDataTables::ReadBattleCharacterVoices, &TemporaryDataTables::ReadBattleMonsterVoices,
                      &TemporaryDataTables::ReadBattleBossVoices, &TemporaryDataTables::ReadMenuCharacterVoices,
                      &TemporaryDataTables::ReadGachas, &TemporaryDataTables::ReadGachaOdds})
        if (auto done = (this->*read)(tables); !done) return done;
    return {};
}

// The ids in use are known only once gacha.csv has been read, so every odds table of the master
// list is named, needed or not.
std::vector<std::string> TemporaryDataTables::FileNames(const std::vector<MasterMetadata>& masterList) {
    std::vector<std::string> files{"battle_character_voice.csv", "battle_monster_voice.csv", "battle_boss_voice.csv",
                                   "menu_character_voice.csv", "gacha.csv"};
    for (const MasterMetadata& row : masterList) {
        // Master names carry no extension: a row named gacha_odds_12 adds gacha_odds_12.csv, once
        // even if the row is repeated.
        const std::string file = row.Name() + ".csv";
        if (row.Name().starts_with(OddsPrefix) && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
    return files;
}

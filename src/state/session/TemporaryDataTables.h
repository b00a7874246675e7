#pragma once
// The session tables the login reads from the downloaded master archives: the four voice maps and the
// gacha catalogue with its odds, in holders of their own so that they can be read away from the store.

#include "content/MasterData.h"
#include "engine/Result.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class MasterTables;
class ScriptBattleBossVoice;
class ScriptBattleCharacterVoice;
class ScriptBattleMonsterVoice;
class ScriptMenuCharacterVoice;
class TemporaryGacha;
class TemporaryGachaOdds;

/// Each read replaces its holder with a new empty collection, then fills it in file order. A failure
/// (the table reader's message, or a key met twice) keeps the entries read so far. With tables, a read
/// takes its table from there and may run on any thread; without, it reads at once (main thread).
struct TemporaryDataTables {
    template <typename Voice>
    using VoiceMap = MasterData::Map<std::string, Voice>;

    /// The holders TemporaryData's getters give. Main thread only.
    static TemporaryDataTables& Shared();

    std::optional<VoiceMap<ScriptBattleCharacterVoice>> battleCharacterVoices;
    std::optional<VoiceMap<ScriptBattleMonsterVoice>> battleMonsterVoices;
    /// Keyed by resource id, "_" and parts label.
    std::optional<VoiceMap<ScriptBattleBossVoice>> battleBossVoices;
    std::optional<VoiceMap<ScriptMenuCharacterVoice>> menuCharacterVoices;
    std::optional<MasterData::List<TemporaryGacha>> gachas;
    std::optional<MasterData::List<TemporaryGachaOdds>> gachaOdds;

    engine::Result<void> ReadBattleCharacterVoices(MasterTables* tables = nullptr);
    engine::Result<void> ReadBattleMonsterVoices(MasterTables* tables = nullptr);
    engine::Result<void> ReadBattleBossVoices(MasterTables* tables = nullptr);
    engine::Result<void> ReadMenuCharacterVoices(MasterTables* tables = nullptr);
    /// "gacha.csv".
    engine::Result<void> ReadGachas(MasterTables* tables = nullptr);
    /// "gacha_odds_" + id + ".csv" once for each odds group the gachas name: the ordinary groups in
    /// catalogue order, then the last-draw groups, each id at its first place; 0 names none.
    engine::Result<void> ReadGachaOdds(MasterTables* tables = nullptr);
    /// The six reads in that order; the first failure ends them.
    engine::Result<void> ReadAll(MasterTables* tables = nullptr);

    /// The load's outcome: what a table load throws (std::runtime_error with the reader's message)
    /// becomes its failure.
    template <typename Load>
    static engine::Result<void> Reported(Load load) {
        try {
            load();
        } catch (const std::runtime_error& error) {
            return engine::Fail(error.what());
        }
        return {};
    }

    /// The tables ReadAll may take: the five fixed ones and every odds table of the master list.
    static std::vector<std::string> FileNames(const std::vector<MasterMetadata>& masterList);
};

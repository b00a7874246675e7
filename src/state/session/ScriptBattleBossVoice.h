#pragma once
// The battle voices of one boss part: a row of "battle_boss_voice.csv".

#include "state/session/VoiceRow.h"

#include <cstddef>
#include <cstdint>

class ScriptBattleBossVoice : public VoiceRow<ScriptBattleBossVoice, 14> {
public:
    static constexpr Prefixes ColumnPrefixes = {"damage_",    "dying_",     "shout_",     "action_00_", "action_01_",
                                                "action_02_", "action_03_", "action_04_", "action_05_", "action_06_",
                                                "action_07_", "action_08_", "action_09_", "action_10_"};

    ScriptBattleBossVoice(std::string resourceId, std::string partsLabel, Lists lists);
    /// The current row, "parts_label" read after "resource_id"; throws what the reader's getters throw.
    static std::shared_ptr<const ScriptBattleBossVoice> FromRow(const TableCsvReader& reader);

    /// The boss part the voices belong to.
    const std::string& PartsLabel() const { return partsLabel_; }
    /// Resource id, "_" and parts label: the key of the boss voice map.
    std::string Key() const { return ResourceId() + "_" + partsLabel_; }

    /// The list of a voice kind by its number (damage 0, dying 1, shout 2, actions 00 to 10 from 3);
    /// nullptr for a number outside the table.
    const VoiceNames* NamesOf(int32_t type) const {
        return type >= 0 && static_cast<std::size_t>(type) < ColumnPrefixes.size() ? &List(static_cast<std::size_t>(type))
                                                                                : nullptr;
    }

    const VoiceNames& DamageVoiceNames() const { return List(0); }
    const VoiceNames& DyingVoiceNames() const { return List(1); }
    const VoiceNames& ShoutVoiceNames() const { return List(2); }
    const VoiceNames& Action00VoiceNames() const { return List(3); }
    const VoiceNames& Action01VoiceNames() const { return List(4); }
    const VoiceNames& Action02VoiceNames() const { return List(5); }
    const VoiceNames& Action03VoiceNames() const { return List(6); }
    const VoiceNames& Action04VoiceNames() const { return List(7); }
    const VoiceNames& Action05VoiceNames() const { return List(8); }
    const VoiceNames& Action06VoiceNames() const { return List(9); }
    const VoiceNames& Action07VoiceNames() const { return List(10); }
    const VoiceNames& Action08VoiceNames() const { return List(11); }
    const VoiceNames& Action09VoiceNames() const { return List(12); }
    const VoiceNames& Action10VoiceNames() const { return List(13); }

private:
    std::string partsLabel_;
};

#pragma once
// An enemy's battle voices: a row of "battle_monster_voice.csv".

#include "state/session/VoiceRow.h"

class ScriptBattleMonsterVoice : public VoiceRow<ScriptBattleMonsterVoice, 2> {
public:
    static constexpr Prefixes ColumnPrefixes = {"dying_", "action_00_"};

    using VoiceRow::VoiceRow;

    const VoiceNames& DyingVoiceNames() const { return List(0); }
    const VoiceNames& Action00VoiceNames() const { return List(1); }
};

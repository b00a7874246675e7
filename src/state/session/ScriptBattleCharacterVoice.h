/*
 * Gives each battle voice kind of a player character a named accessor over the lists held by the
 * VoiceRow base. The prefix table and the accessors are tied by position alone, so they must
 * change together.
 */
#pragma once
// A player character's battle voices: a row of "battle_character_voice.csv".

#include "state/session/VoiceRow.h"

class ScriptBattleCharacterVoice : public VoiceRow<ScriptBattleCharacterVoice, 15> {
public:
    // The entry at position n names the columns behind List(n): "attack_" stands at 7 and
    // AttackVoiceNames reads List(7). Inserting a prefix in the middle shifts every later number,
    // and the count must stay equal to the 15 given to the base.
    static constexpr Prefixes ColumnPrefixes = {
        "quest_start_", "warning_",         "quest_clear_",       "continue_",         "appearance_",
        "damage_",      "dying_",           "attack_",            "formation_",        "active_skill_1_",
        "active_skill_2_", "prism_burst_", "full_burst_center_", "full_burst_side_", "questresult_levelup_"};

    using VoiceRow::VoiceRow;

    const VoiceNames& QuestStartVoiceNames() const { return List(0); }
    const VoiceNames& WarningVoiceNames() const { return List(1); }
    const VoiceNames& QuestClearVoiceNames() const { return List(2); }
    const VoiceNames& ContinueVoiceNames() const { return List(3); }
    const VoiceNames& AppearanceVoiceNames() const { return List(4); }
    const VoiceNames& DamageVoiceNames() const { return List(5); }
    const VoiceNames& DyingVoiceNames() const { return List(6); }
    const VoiceNames& AttackVoiceNames() const { return List(7); }
    const VoiceNames& FormationVoiceNames() const { return List(8); }
    // Position 9 is the first skill; the 1 in the name belongs to the column prefix.
    const VoiceNames& ActiveSkill1VoiceNames() const { return List(9); }
    const VoiceNames& ActiveSkill2VoiceNames() const { return List(10); }
    const VoiceNames& PrismBurstVoiceNames() const { return List(11); }
    const VoiceNames& FullBurstCenterVoiceNames() const { return List(12); }
    const VoiceNames& FullBurstSideVoiceNames() const { return List(13); }
    const VoiceNames& QuestresultLevelupVoiceNames() const { return List(14); }
};

/*
 * Gives a character's menu voice columns, and the message columns stored beside them, named
 * accessors over the lists of the VoiceRow base. Both kinds are held as the same list type, so
 * only the position in the prefix table tells them apart.
 */
#pragma once
// A character's menu voices and the texts shown with some of them: a row of "menu_character_voice.csv".

#include "state/session/VoiceRow.h"

class ScriptMenuCharacterVoice : public VoiceRow<ScriptMenuCharacterVoice, 15> {
public:
    // Messages do not always follow their voices directly: "awakening_" is 5 and its
    // "mess_awakening_" 6, but "active_skill2_" is 9 and its "mess_active_skill2_" 12.
    static constexpr Prefixes ColumnPrefixes = {
        "gacha_chara_appear_",     "mess_gacha_chara_",         "main_in_",
        "main_chara_act_",         "main_chara_change_",        "awakening_",
        "mess_awakening_",         "organization_chara_change_", "common_chara_act_",
        "active_skill2_",          "active_skill_growth_01_",   "active_skill_growth_02_",
        "mess_active_skill2_",     "mess_active_skill_growth_01_", "mess_active_skill_growth_02_"};

    using VoiceRow::VoiceRow;

    const VoiceNames& GachaCharaAppearVoiceNames() const { return List(0); }
    /// Texts shown with GachaCharaAppearVoiceNames, same index.
    const VoiceNames& MessGachaCharaAppear() const { return List(1); }
    const VoiceNames& MainInVoiceNames() const { return List(2); }
    const VoiceNames& MainCharaActVoiceNames() const { return List(3); }
    const VoiceNames& MainCharaChangeVoiceNames() const { return List(4); }
    const VoiceNames& AwakeningVoiceNames() const { return List(5); }
    const VoiceNames& MessAwakeningVoice() const { return List(6); }
    const VoiceNames& OrganizationCharaChangeVoiceNames() const { return List(7); }
    const VoiceNames& CommonCharaActVoiceNames() const { return List(8); }
    // The prefix is "active_skill2_", with no underscore before the 2, unlike "active_skill_2_" in
    // the battle table.
    const VoiceNames& ActiveSkill2Voice() const { return List(9); }
    const VoiceNames& ActiveSkillGrowth01Voice() const { return List(10); }
    const VoiceNames& ActiveSkillGrowth02Voice() const { return List(11); }
    // This and the next two read "mess_" columns, each three positions after its voice list: 9 and
    // 12, 10 and 13, 11 and 14.
    const VoiceNames& MessActiveSkill2VoiceNames() const { return List(12); }
    const VoiceNames& MessActiveSkillGrowth01VoiceNames() const { return List(13); }
    const VoiceNames& MessActiveSkillGrowth02VoiceNames() const { return List(14); }
};

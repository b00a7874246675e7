/*
 * Holds the vocabulary of the action scripts: a fixed table that ties each command word to the
 * body that plays it, and a lookup from the written word to its place in that table. The place is
 * the word's code, so Code turns text into a number and All, indexed with that number, gives the
 * entry to act on. Both tables are built on first use and only read afterwards. The lookup is
 * built from the main table, so a word is added or renamed in one place and the two cannot drift
 * apart.
 */
#include "script/ActionScriptWords.h"

#include "script/ActionScriptBodies.h"
#include "script/ActionScriptHitBodies.h"
#include "script/ActionScriptLineBodies.h"
#include "script/ActionScriptMotionBodies.h"
#include "script/ActionScriptObjectBodies.h"
#include "script/ActionScriptPositionBodies.h"
#include "script/ActionScriptShapeBodies.h"
#include "script/ActionScriptSoundBodies.h"

#include <string>
#include <unordered_map>

namespace {

using Word = ActionScriptWord;
using Flag = ActionScriptWord::Flag;

}  // namespace

// The reference stays valid until the program ends, so callers may keep it or pointers to its
// entries. The table is constant, and because it is a local static its first call builds it
// exactly once, even when several threads arrive together. An index has to lie from 0 to Count -
// 1, which holds for every code that Code returns; operator[] does not check it.
const std::array<ActionScriptWord, ActionScriptWords::Count>& ActionScriptWords::All() {
    // Row order is the code: inserting or moving a row renumbers those after it, and the number at
    // the end of each row has to follow. More rows than Count do not compile. Plain rows hold a
    // function taking the line, or the line and the player; MoveTo also stores the bool that tells
    // "moveToOver" from "moveTo". BossSet, TutorialSet and Wait rows name no function, so whoever
    // plays them must go by the word or code: "wait" and "wait_cancel" hold the same kind.
    // BossVoice has a kind of its own although its function has the same signature as PlaySe.
    static const std::array<ActionScriptWord, Count> words = {{
        Word{"file", &ActionScriptObjectBodies::File},  // 0
        Word{"create_file", &ActionScriptObjectBodies::CreateFile},  // 1
        Word{"create", &ActionScriptObjectBodies::Create},  // 2
        Word{"prefab", &ActionScriptObjectBodies::Prefab},  // 3
        Word{"destroy", &ActionScriptObjectBodies::Destroy},  // 4
        Word{"motion", &ActionScriptMotionBodies::Motion},  // 5
        Word{"repeat", &ActionScriptObjectBodies::Repeat},  // 6
        Word{"span", &ActionScriptShapeBodies::Span},  // 7
        Word{"fade", &ActionScriptMotionBodies::Fade},  // 8
        Word{"speed", &ActionScriptMotionBodies::Speed},  // 9
        Word{"pos", &ActionScriptPositionBodies::Pos},  // 10
        Word{"rot", &ActionScriptShapeBodies::Rot},  // 11
        Word{"scale", &ActionScriptShapeBodies::Scale},  // 12
        Word{"follow", &ActionScriptPositionBodies::Follow},  // 13
        Word{"tv_stretch", &ActionScriptShapeBodies::TvStretch},  // 14
        Word{"material", &ActionScriptMotionBodies::Material},  // 15
        Word{"visible", &ActionScriptMotionBodies::Visible},  // 16
        Word{"alpha", &ActionScriptBodies::Alpha},  // 17
        Word{"priority", &ActionScriptObjectBodies::Priority},  // 18
        Word{"moveTo", ActionScriptWord::MoveTo{&ActionScriptPositionBodies::MoveTo, false}, Flag::Tween},  // 19
        Word{"moveToOver", ActionScriptWord::MoveTo{&ActionScriptPositionBodies::MoveTo, true}, Flag::Tween},  // 20
        Word{"rotTo", &ActionScriptShapeBodies::RotTo, Flag::Tween},  // 21
        Word{"scaleTo", &ActionScriptShapeBodies::ScaleTo, Flag::Tween},  // 22
        Word{"alphaTo", &ActionScriptBodies::AlphaTo},  // 23
        Word{"keepAlpha", &ActionScriptMotionBodies::KeepAlpha},  // 24
        Word{"colorTo", &ActionScriptMotionBodies::ColorTo},  // 25
        Word{"colorAddTo", &ActionScriptMotionBodies::ColorAddTo},  // 26
        Word{"jumpTo", &ActionScriptPositionBodies::JumpTo},  // 27
        Word{"jump", &ActionScriptBodies::Jump},  // 28
        Word{"atk", &ActionScriptBodies::Atk},  // 29
        Word{"laser", &ActionScriptLineBodies::Laser},  // 30
        Word{"motion_time", &ActionScriptMotionBodies::MotionTime},  // 31
        Word{"mvlx", &ActionScriptPositionBodies::Mvlx, Flag::Tween},  // 32
        Word{"target", &ActionScriptHitBodies::Target},  // 33
        Word{"hit", &ActionScriptHitBodies::Hit},  // 34
        Word{"hit_rand", &ActionScriptBodies::Nothing},  // 35
        Word{"hit_follow", &ActionScriptBodies::HitFollow},  // 36
        Word{"hit_material", &ActionScriptHitBodies::HitMaterial},  // 37
        Word{"hit_span", &ActionScriptHitBodies::HitSpan},  // 38
        Word{"hit_pos", &ActionScriptHitBodies::HitPos},  // 39
        Word{"shake", &ActionScriptShapeBodies::Shake, Flag::Tween},  // 40
        Word{"shake_pro", &ActionScriptShapeBodies::ShakePro, Flag::Tween},  // 41
        Word{"pc_skill", &ActionScriptHitBodies::PcSkill},  // 42
        Word{"line_create", &ActionScriptLineBodies::LineCreate},  // 43
        Word{"line_speed", &ActionScriptLineBodies::LineSpeed},  // 44
        Word{"line_span", &ActionScriptLineBodies::LineSpan},  // 45
        Word{"line_loop", &ActionScriptLineBodies::LineLoop},  // 46
        Word{"line_life_time", &ActionScriptLineBodies::LineLifeTime},  // 47
        Word{"line_material", &ActionScriptLineBodies::LineMaterial},  // 48
        Word{"line_random_pos", &ActionScriptLineBodies::LineRandomPos},  // 49
        Word{"line_start", &ActionScriptLineBodies::LineStart},  // 50
        Word{"line_end", &ActionScriptLineBodies::LineEnd},  // 51
        Word{"line_scale", &ActionScriptLineBodies::LineScale},  // 52
        Word{"slot_colorTo", &ActionScriptMotionBodies::SlotColorTo},  // 53
        Word{"slot_alphaTo", &ActionScriptMotionBodies::SlotAlphaTo},  // 54
        Word{"damage_color_slot", &ActionScriptMotionBodies::DamageColorSlot},  // 55
        Word{"shadow_scale", &ActionScriptShapeBodies::ShadowScale},  // 56
        Word{"shadow_offset", &ActionScriptShapeBodies::ShadowOffset},  // 57
        Word{"treasure_prism", &ActionScriptHitBodies::TreasurePrism},  // 58
        Word{"next_prism", &ActionScriptBodies::NextPrism},  // 59
        Word{"particle", &ActionScriptObjectBodies::Particle},  // 60
        Word{"rand_pos", &ActionScriptPositionBodies::RandPos},  // 61
        Word{"rand_rot", &ActionScriptShapeBodies::RandRot},  // 62
        Word{"default_hit_effect", &ActionScriptHitBodies::DefaultHitEffect},  // 63
        Word{"pc_voice", &ActionScriptSoundBodies::PcVoice},  // 64
        Word{"enemy_voice", &ActionScriptSoundBodies::EnemyVoice},  // 65
        Word{"target_effect", &ActionScriptBodies::Nothing},  // 66
        Word{"no_target_effect", &ActionScriptHitBodies::NoTargetEffect},  // 67
        Word{"find_child", &ActionScriptObjectBodies::FindChild},  // 68
        Word{"find_node", &ActionScriptObjectBodies::FindNode},  // 69
        Word{"play_se", &ActionScriptSoundBodies::PlaySe},  // 70
        Word{"play_bgm", &ActionScriptSoundBodies::PlayBgm},  // 71
        Word{"stop_bgm", &ActionScriptBodies::StopBgm},  // 72
        Word{"head_effect_pos", &ActionScriptPositionBodies::HeadEffectPos},  // 73
        Word{"parent", &ActionScriptPositionBodies::Parent},  // 74
        Word{"movie_in_battle", &ActionScriptObjectBodies::MovieInBattle, Flag::Movie},  // 75
        Word{"alpha_loop", &ActionScriptBodies::AlphaLoop},  // 76
        Word{"boss_mist", ActionScriptWord::BossSet{}},  // 77
        Word{"boss_atk_dmg", ActionScriptWord::BossSet{}},  // 78
        Word{"boss_action_cancel_ui_pos", ActionScriptWord::BossSet{}},  // 79
        Word{"setup_boss_parts_slot", ActionScriptWord::BossSet{}},  // 80
        Word{"boss_parts_break_loop_effect", ActionScriptWord::BossSet{}},  // 81
        Word{"boss_break_slot_include_name", ActionScriptWord::BossSet{}},  // 82
        Word{"damage_color_slot_include_name", &ActionScriptMotionBodies::DamageColorSlotIncludeName},  // 83
        Word{"boss_visible_slot", ActionScriptWord::BossSet{}},  // 84
        Word{"boss_clear_effect", &ActionScriptBodies::BossClearEffect},  // 85
        Word{"boss_voice", ActionScriptWord::BossVoice{&ActionScriptSoundBodies::BossVoice}},  // 86
        Word{"boss_follow_slot_offset", ActionScriptWord::BossSet{}},  // 87
        Word{"boss_create_monster", ActionScriptWord::BossSet{}},  // 88
        Word{"boss_create_monster_all_death", ActionScriptWord::BossSet{}},  // 89
        Word{"boss_create_monster_lvup", ActionScriptWord::BossSet{}},  // 90
        Word{"boss_select_panel", ActionScriptWord::BossSet{}},  // 91
        Word{"boss_collision", ActionScriptWord::BossSet{}},  // 92
        Word{"boss_parts_collision", ActionScriptWord::BossSet{}},  // 93
        Word{"boss_panel_target_view", ActionScriptWord::BossSet{}},  // 94
        Word{"boss_recovery", ActionScriptWord::BossSet{}},  // 95
        Word{"boss_revives", ActionScriptWord::BossSet{}},  // 96
        Word{"boss_death_fadeout", ActionScriptWord::BossSet{}},  // 97
        Word{"boss_revives_parts", ActionScriptWord::BossSet{}},  // 98
        Word{"boss_death_revives", ActionScriptWord::BossSet{}},  // 99
        Word{"boss_create_lineA_enemy_back", ActionScriptWord::BossSet{}},  // 100
        Word{"boss_break_switch_motion", &ActionScriptMotionBodies::BossBreakSwitchMotion},  // 101
        Word{"boss_hp_gauge_on", &ActionScriptBodies::BossHpGaugeOn},  // 102
        Word{"boss_hp_gauge_off", &ActionScriptBodies::BossHpGaugeOff},  // 103
        Word{"boss_buff_effect_pos", &ActionScriptBodies::BossBuffEffectPos},  // 104
        Word{"animation_reset", &ActionScriptBodies::AnimationReset},  // 105
        Word{"ui_out_boss", &ActionScriptBodies::UiOutBoss},  // 106
        Word{"ui_in_boss", &ActionScriptBodies::UiInBoss},  // 107
        Word{"loop_first", &ActionScriptBodies::LoopFirst},  // 108
        Word{"path_move", &ActionScriptPositionBodies::PathMove},  // 109
        Word{"active", &ActionScriptBodies::Active},  // 110
        Word{"buff", &ActionScriptHitBodies::Buff},  // 111
        Word{"enemyui_bom", &ActionScriptHitBodies::EnemyUiBom},  // 112
        Word{"setup_summon", &ActionScriptHitBodies::SetupSummon},  // 113
        Word{"setup_levelup_script", &ActionScriptHitBodies::SetupLevelupScript},  // 114
        Word{"summon", &ActionScriptHitBodies::Summon},  // 115
        Word{"set_motion_name", &ActionScriptMotionBodies::SetMotionName},  // 116
        Word{"play_motion_name", &ActionScriptMotionBodies::PlayMotionName},  // 117
        Word{"prefab_visible", &ActionScriptMotionBodies::PrefabVisible},  // 118
        Word{"change_image", &ActionScriptMotionBodies::ChangeImage},  // 119
        Word{"change_world_shader", &ActionScriptMotionBodies::ChangeWorldShader},  // 120
        Word{"wait", ActionScriptWord::Wait{}},  // 121
        Word{"wait_cancel", ActionScriptWord::Wait{}},  // 122
        Word{"circle_blur", &ActionScriptMotionBodies::CircleBlur},  // 123
        Word{"end_destroy_particle", &ActionScriptObjectBodies::EndDestroyParticle},  // 124
        Word{"tutorial_pause", ActionScriptWord::TutorialSet{}},  // 125
        Word{"tutorial_pause_end", ActionScriptWord::TutorialSet{}},  // 126
        Word{"tutorial_active_obj", ActionScriptWord::TutorialSet{}},  // 127
        Word{"tutorial_panel_trace_on", ActionScriptWord::TutorialSet{}},  // 128
        Word{"tutorial_message", ActionScriptWord::TutorialSet{}},  // 129
        Word{"tutorial_start", ActionScriptWord::TutorialSet{}},  // 130
        Word{"tutorial_end", ActionScriptWord::TutorialSet{}},  // 131
        Word{"change_gacha_stone", &ActionScriptSoundBodies::ChangeGachaStone},  // 132
        Word{"change_gacha_effect", &ActionScriptSoundBodies::ChangeGachaEffect},  // 133
        Word{"change_gacha_effect_fade", &ActionScriptSoundBodies::ChangeGachaEffectFade},  // 134
    }};
    // The flags are set row by row and do not follow from the name: "moveTo", "rotTo" and "shake"
    // carry Tween, while "alphaTo", "colorTo" and "slot_alphaTo" do not, and Movie stands on
    // "movie_in_battle" alone. A new word that starts a tween therefore needs a decision about its
    // flag. "hit_rand" and "target_effect" are bound to Nothing, which keeps them known words with
    // codes of their own, so Code finds them like any other and a script that uses them is not
    // taken to hold an unknown word.
    return words;
}

// Matching is exact, including case and spaces: "moveToOver" gives 20 and All()[20] is its row,
// while "movetoover" or "moveTo " gives no value. An empty word gives none either, since no row
// has one. The missing value is the only sign of an unknown word, so callers have to test it
// before using it as an index; 0 is no such sign, being the code of "file".
std::optional<int32_t> ActionScriptWords::Code(std::string_view word) {
    // Built once, by the lambda, on the first call. The keys are views and copy no text, which
    // works because the words they point to belong to the static table of All() and are never
    // changed or moved. Calling All() in here also finishes that table first, so it is destroyed
    // after this map. emplace keeps the first entry for a key: if a word stood in two rows, say 12
    // and 40, Code would answer 12 and the later row could not be reached by its word.
    static const std::unordered_map<std::string_view, int32_t> codes = [] {
        std::unordered_map<std::string_view, int32_t> made;
        made.reserve(Count);
        for (int32_t code = 0; code < Count; ++code) made.emplace(All()[static_cast<std::size_t>(code)].word, code);
        return made;
    }();
    // The argument is only compared during the call and not stored, so a view of a temporary
    // string will do. The hash lookup takes about the same time for the last row as for the first,
    // so the order of the rows has no bearing on speed.
    const auto found = codes.find(word);
    if (found == codes.end()) return std::nullopt;
    return found->second;
}

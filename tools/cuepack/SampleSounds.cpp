// make_sample_sounds FOLDER: writes the sample sounds (22050 Hz mono 16-bit wave files) into
// FOLDER/Se, FOLDER/Me, FOLDER/Bgm, FOLDER/VoiceAdvCharacter, FOLDER/VoiceBattleMonster,
// FOLDER/VoiceBattleBoss and FOLDER/VoiceBattleCharacter: the common button, swipe, tab and popup
// sounds, two story-scene sounds, the quest map's sounds, the enhancement's results, the battle's
// sounds (drops, hits, the panels, gauges, skills, bursts, formations, treasure and stun), the treasure
// hunt's reward pick-up, four jingles, five music loops, a story voice line, the sample monsters' cries,
// the sample boss's roars and every sample character's battle call and cry, which their menu voices share.

#include "platform/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;

struct Note {
    double hertz;    // 0: a rest
    double seconds;
};

/// Sine notes with a short attack and a release to silence, so that loops join without a click.
/// `overtone` adds a share of the octave above for a brighter tone.
std::vector<std::int16_t> Render(const std::vector<Note>& notes, double volume, double overtone = 0) {
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        const auto count = static_cast<int>(note.seconds * Rate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (note.seconds - t) / 0.03);
            const double phase = 2 * std::numbers::pi * note.hertz * t;
            const double wave = note.hertz > 0 ? std::sin(phase) + overtone * std::sin(2 * phase) : 0;
            const double level = wave / (1 + overtone) * attack * release * volume;
            samples.push_back(static_cast<std::int16_t>(std::lround(level * 32767)));
        }
    }
    return samples;
}

/// One bar pattern repeated to fill two seconds.
std::vector<Note> Loop(const std::vector<double>& pitches, double noteSeconds) {
    std::vector<Note> notes;
    for (double total = 0; total + noteSeconds <= 2.0 + 1e-9; total += noteSeconds)
        notes.push_back({pitches[notes.size() % pitches.size()], noteSeconds});
    return notes;
}

bool Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::filesystem::create_directories(path.parent_path());
    const auto bytes = platform::WaveFile::FromSamples(Rate, samples).Encode();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

/// The sample monsters' dying cries and attack shouts: a growl whose pitch is the monster's own.
bool WriteMonsterVoices(const std::filesystem::path& folder) {
    struct Monster {
        const char* id;
        double hertz;
        int dyingCries;
    };
    for (const Monster& monster : {Monster{"m00001", 130.81, 2}, Monster{"m00002", 98.0, 1}, Monster{"m00003", 164.81, 2}}) {
        const std::filesystem::path base = folder / "VoiceBattleMonster" / (std::string("vo_") + monster.id);
        for (int cry = 1; cry <= monster.dyingCries; ++cry) {
            const double low = monster.hertz * (1 - 0.1 * cry);
            if (!Write(base.string() + "_dying_0" + std::to_string(cry) + ".wav",
                       Render({{monster.hertz, 0.1}, {low, 0.25}}, 0.45, 0.8)))
                return false;
        }
        if (!Write(base.string() + "_action_00_01.wav", Render({{monster.hertz * 1.5, 0.08}, {monster.hertz * 2, 0.1}}, 0.45, 0.8)))
            return false;
    }
    return true;
}

/// The sample boss's voices: a low grunt when hit, a long falling roar when it or a part breaks, and
/// a rising shout for its actions; its cue sheet gives every cue of its voice table one of the three.
bool WriteBossVoices(const std::filesystem::path& folder) {
    const std::filesystem::path base = folder / "VoiceBattleBoss" / "vo_b50001";
    return Write(base.string() + "_damage.wav", Render({{82.41, 0.08}, {73.42, 0.12}}, 0.5, 0.9)) &&
           Write(base.string() + "_dying.wav", Render({{98.0, 0.1}, {73.42, 0.2}, {55.0, 0.3}}, 0.5, 0.9)) &&
           Write(base.string() + "_shout.wav", Render({{73.42, 0.08}, {110.0, 0.1}, {146.83, 0.14}}, 0.5, 0.9));
}

/// The sample characters' battle voices: a short call in the character's own speaking range, and a
/// falling cry for hurt and dying.
bool WriteCharacterVoices(const std::filesystem::path& folder) {
    struct Member {
        const char* id;
        double hertz;
    };
    static const Member members[] = {
        {"c10001", 220.0},  {"c10002", 261.63}, {"c10003", 196.0},  {"c10004", 164.81}, {"c10005", 293.66},
        {"c10006", 246.94}, {"c10007", 329.63}, {"c10008", 146.83}, {"c10009", 277.18}, {"c10010", 207.65},
        {"c10011", 311.13}, {"c10012", 233.08}, {"c10013", 185.0},  {"c10014", 174.61}, {"c10015", 138.59}};
    for (const Member& member : members) {
        const std::filesystem::path base = folder / "VoiceBattleCharacter" / (std::string("vo_") + member.id);
        if (!Write(base.string() + "_call.wav",
                   Render({{member.hertz, 0.1}, {member.hertz * 1.25, 0.15}, {member.hertz * 1.125, 0.15}}, 0.4, 0.6)) ||
            !Write(base.string() + "_cry.wav",
                   Render({{member.hertz * 1.5, 0.1}, {member.hertz * 1.2, 0.2}, {member.hertz, 0.3}}, 0.4, 0.6)))
            return false;
    }
    return true;
}

/// A short sound: its file below the folder and its notes.
struct Effect {
    const char* file;
    std::vector<Note> notes;
    double volume;
    double overtone = 0;
};

/// The battle's sounds beyond the drops and the last hit, the common ones beyond the buttons and the
/// quest map's arcs.
bool WriteEffects(const std::filesystem::path& folder) {
    static const Effect effects[] = {
        // The quest begins: a rising call to arms.
        {"Se/se_btl_questStart.wav", {{392, 0.08}, {523.25, 0.08}, {659.25, 0.08}, {783.99, 0.25}}, 0.4, 0.4},
        // A prism melts away: a soft falling sparkle.
        {"Se/se_btl_prism_erase.wav", {{2093, 0.04}, {1567.98, 0.05}, {1174.66, 0.08}}, 0.25, 0.2},
        // Stunned: birds twittering round the head.
        {"Se/se_btl_piyori.wav", {{1318.5, 0.06}, {1567.98, 0.06}, {1318.5, 0.06}, {1567.98, 0.06}, {1318.5, 0.08}}, 0.3},
        {"Se/se_btl_acitveSkill_start.wav", {{440, 0.05}, {660, 0.05}, {880, 0.05}, {1320, 0.15}}, 0.35, 0.5},
        {"Se/se_btl_buff_start.wav", {{659.25, 0.06}, {880, 0.06}, {1174.66, 0.14}}, 0.3, 0.3},
        {"Se/se_btl_debuff_start.wav", {{587.33, 0.06}, {440, 0.06}, {293.66, 0.14}}, 0.35, 0.6},
        // The world turns to its shadow: a deep falling sweep.
        {"Se/se_btl_change_world_02.wav", {{110, 0.1}, {82.41, 0.1}, {55, 0.3}}, 0.45, 0.9},
        {"Se/se_btl_charaMenu_ok.wav", {{987.77, 0.05}, {1318.5, 0.08}}, 0.4},
        {"Se/se_btl_charaMenu_close.wav", {{1318.5, 0.05}, {987.77, 0.08}}, 0.35},
        {"Se/se_btl_criticalHit.wav", {{196, 0.04}, {1760, 0.05}, {1318.5, 0.12}}, 0.5, 0.7},
        {"Se/se_btl_dropItem_erase.wav", {{1760, 0.03}, {2349.3, 0.05}}, 0.2},
        {"Se/se_btl_dropItem_move.wav", {{783.99, 0.03}, {1046.5, 0.03}, {1318.5, 0.04}}, 0.25},
        // Formations: they rise as they start, fall as they end and stutter as they come back.
        {"Se/se_btl_formation_start.wav", {{523.25, 0.06}, {783.99, 0.06}, {1046.5, 0.18}}, 0.35, 0.3},
        {"Se/se_btl_formation_finish.wav", {{1046.5, 0.06}, {783.99, 0.06}, {523.25, 0.14}}, 0.3, 0.3},
        {"Se/se_btl_formation_reboot.wav", {{523.25, 0.05}, {659.25, 0.05}, {523.25, 0.05}, {783.99, 0.12}}, 0.3},
        // The full burst: a bright cut-in and a crushing blow.
        {"Se/se_btl_fullBurst_cutIn.wav", {{880, 0.05}, {1174.66, 0.05}, {1760, 0.05}, {2349.3, 0.2}}, 0.3, 0.3},
        {"Se/se_btl_fullBurst_atk.wav", {{73.42, 0.05}, {146.83, 0.05}, {1174.66, 0.25}}, 0.5, 0.9},
        // The treasure box opens with a chime, the mimic's with a growl, and the mimic shouts.
        {"Se/se_btl_gimmickTreasure_open.wav", {{261.63, 0.05}, {1046.5, 0.06}, {1318.5, 0.06}, {1567.98, 0.2}}, 0.35},
        {"Se/se_btl_gimmickTreasure_open_mimic.wav", {{261.63, 0.05}, {155.56, 0.08}, {116.54, 0.2}}, 0.45, 0.8},
        {"Se/se_btl_m00051_shout_00.wav", {{130.81, 0.06}, {174.61, 0.08}, {146.83, 0.14}}, 0.45, 0.8},
        // The formation panels: touched, broken, back again.
        {"Se/se_btl_panel_touch.wav", {{1174.66, 0.04}}, 0.25},
        {"Se/se_btl_panel_break.wav", {{220, 0.03}, {165, 0.05}, {110, 0.1}}, 0.45, 0.9},
        {"Se/se_btl_panel_repop.wav", {{880, 0.04}, {1174.66, 0.06}}, 0.3},
        // The prism burst: each member's cut-in a step higher, and the burst itself.
        {"Se/se_btl_prismBurst_cutIn_01.wav", {{1046.5, 0.06}, {1567.98, 0.14}}, 0.3, 0.3},
        {"Se/se_btl_prismBurst_cutIn_02.wav", {{1174.66, 0.06}, {1760, 0.14}}, 0.3, 0.3},
        {"Se/se_btl_prismBurst_cutIn_03.wav", {{1318.5, 0.06}, {1975.53, 0.14}}, 0.3, 0.3},
        {"Se/se_btl_prismBurst_start.wav", {{659.25, 0.05}, {987.77, 0.05}, {1318.5, 0.05}, {1975.53, 0.25}}, 0.35, 0.3},
        // A crystal of the prism gauge fills: one chime, higher for each.
        {"Se/se_btl_prismGauge_01.wav", {{1318.5, 0.12}}, 0.3, 0.2},
        {"Se/se_btl_prismGauge_02.wav", {{1567.98, 0.12}}, 0.3, 0.2},
        {"Se/se_btl_prismGauge_03.wav", {{1760, 0.12}}, 0.3, 0.2},
        {"Se/se_btl_resurrection.wav", {{523.25, 0.08}, {659.25, 0.08}, {783.99, 0.08}, {1046.5, 0.08}, {1318.5, 0.3}}, 0.3, 0.2},
        {"Se/se_btl_step_start.wav", {{392, 0.04}, {523.25, 0.06}}, 0.3},
        // A member lands from a jump.
        {"Se/se_pc_land.wav", {{98, 0.04}, {73.42, 0.08}}, 0.45, 0.6},
        // The boss's action gauge ticks, and the orb of the shadow world hums.
        {"Se/se_boss_gauge.wav", {{440, 0.04}, {554.37, 0.04}, {659.25, 0.08}}, 0.3, 0.5},
        {"Se/se_boss_orb.wav", {{329.63, 0.1}, {415.3, 0.1}, {493.88, 0.25}}, 0.3, 0.6},
        // Common: a decision, a tab, and the trail of a flying reward.
        {"Se/se_cmn_decide.wav", {{1046.5, 0.05}, {1567.98, 0.1}}, 0.45},
        {"Se/se_cmn_tab.wav", {{1318.5, 0.04}}, 0.3},
        {"Se/se_cmn_trajectory_01.wav", {{1567.98, 0.03}, {1975.53, 0.03}, {2349.3, 0.03}, {2793.83, 0.08}}, 0.25},
        // The quest map: an arc draws itself to the next symbol.
        {"Se/se_mnu_questmap_archeffect_01.wav", {{659.25, 0.06}, {830.61, 0.06}, {987.77, 0.06}, {1318.5, 0.2}}, 0.3, 0.2},
        // The treasure hunt: a reward on the road is taken up as the walker nears it.
        {"Se/se_mnu_alchemy_MaterialAbsorb.wav", {{783.99, 0.05}, {1046.5, 0.05}, {1396.91, 0.14}}, 0.3, 0.3},
        // Alchemy: a material slides into the fire, a low sweep upwards.
        {"Se/se_mnu_alchemy_MaterialMove.wav", {{392, 0.04}, {466.16, 0.04}, {587.33, 0.1}}, 0.25, 0.4},
        // Alchemy: the way into the workshop, a rising shimmer.
        {"Se/se_mnu_alchemy_transition.wav", {{523.25, 0.05}, {659.25, 0.05}, {783.99, 0.05}, {1046.5, 0.12}}, 0.25, 0.3},
        // An enhancement succeeds (also each notice of what rose), and succeeds greatly: a fanfare a
        // fifth higher and longer.
        {"Se/se_mnu_enhancement_success.wav", {{783.99, 0.06}, {1046.5, 0.06}, {1318.5, 0.22}}, 0.3, 0.3},
        {"Se/se_mnu_enhancement_GreatSuccess.wav",
         {{1174.66, 0.06}, {1567.98, 0.06}, {1975.53, 0.06}, {2349.3, 0.32}}, 0.3, 0.4},
    };
    for (const Effect& effect : effects)
        if (!Write(folder / effect.file, Render(effect.notes, effect.volume, effect.overtone))) return false;
    return true;
}

/// c10002's common menu voices: three short hums in its speaking range, rising, falling and level, so
/// that a listener tells them apart as the detail popup's voice button plays them in turn.
bool WriteMenuVoices(const std::filesystem::path& folder) {
    const std::filesystem::path base = folder / "VoiceMenuCharacter" / "vo_c10002_common_chara_act_0";
    return Write(base.string() + "1.wav", Render({{261.63, 0.1}, {311.13, 0.1}, {349.23, 0.16}}, 0.4, 0.6)) &&
           Write(base.string() + "2.wav", Render({{349.23, 0.1}, {293.66, 0.1}, {261.63, 0.16}}, 0.4, 0.6)) &&
           Write(base.string() + "3.wav", Render({{293.66, 0.12}, {293.66, 0.08}, {311.13, 0.14}}, 0.4, 0.6));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool written =
        Write(folder / "Se/se_cmn_ok.wav", Render({{880, 0.06}, {1320, 0.09}}, 0.5)) &&
        Write(folder / "Se/se_cmn_cancel.wav", Render({{660, 0.07}, {440, 0.1}}, 0.5)) &&
        // Swipe: a quick rising glide of short notes.
        Write(folder / "Se/se_cmn_swipe.wav", Render({{523.25, 0.03}, {659.25, 0.03}, {783.99, 0.04}}, 0.35)) &&
        Write(folder / "Se/se_cmn_popup_open.wav", Render({{587.33, 0.05}, {880, 0.08}}, 0.4)) &&
        Write(folder / "Se/se_cmn_popup_close.wav", Render({{880, 0.05}, {587.33, 0.08}}, 0.4)) &&
        // Page turn of the message window: one soft short note.
        Write(folder / "Se/se_cmn_feedPage.wav", Render({{698.46, 0.05}}, 0.3)) &&
        // A story page turns: two soft falling notes.
        Write(folder / "Se/se_cmn_choice.wav", Render({{1046.5, 0.04}, {783.99, 0.06}}, 0.3)) &&
        // Story scenes: a door knock of two low thuds, and a chime that rings on.
        Write(folder / "Se/se_adv_knock.wav", Render({{146.83, 0.08}, {0, 0.1}, {146.83, 0.08}}, 0.6, 0.5)) &&
        Write(folder / "Se/se_adv_chime.wav", Render({{1318.5, 0.12}, {1760, 0.4}}, 0.3, 0.2)) &&
        // Episode clear: the treasure box's lid springs open on a low thud and a rising chime, and each
        // reward pops out with a short bright sparkle.
        Write(folder / "Se/se_qst_treasure_open.wav",
              Render({{130.81, 0.06}, {783.99, 0.08}, {987.77, 0.08}, {1318.5, 0.35}}, 0.4, 0.3)) &&
        Write(folder / "Se/se_qst_reward_appear.wav", Render({{1567.98, 0.04}, {2093, 0.1}}, 0.3, 0.2)) &&
        // Battle: coins jingle out of a fallen enemy, a box or bag thumps down, the last blow rings.
        Write(folder / "Se/se_btl_dropItem_appear_coin.wav", Render({{1567.98, 0.04}, {2093, 0.04}, {1567.98, 0.06}}, 0.3)) &&
        Write(folder / "Se/se_btl_dropItem_appear_object.wav", Render({{196, 0.05}, {261.63, 0.08}}, 0.5, 0.5)) &&
        Write(folder / "Se/se_btl_lastHit.wav", Render({{110, 0.06}, {880, 0.25}}, 0.5, 0.7)) &&
        WriteEffects(folder) &&
        WriteMonsterVoices(folder) &&
        WriteBossVoices(folder) &&
        WriteCharacterVoices(folder) &&
        WriteMenuVoices(folder) &&
        // A voice line of c10001: a short rising and falling hum in a speaking range.
        Write(folder / "VoiceAdvCharacter/c10001_adv_01.wav",
              Render({{220, 0.12}, {246.94, 0.1}, {261.63, 0.14}, {233.08, 0.2}}, 0.4, 0.6)) &&
        // Jingle: a short C major fanfare that does not loop.
        Write(folder / "Me/me001.wav",
              Render({{523.25, 0.15}, {659.25, 0.15}, {783.99, 0.15}, {1046.5, 0.6}}, 0.35, 0.3)) &&
        // The boss warning: a siren of two alternating notes.
        Write(folder / "Me/me002.wav", Render({{880, 0.12}, {660, 0.12}, {880, 0.12}, {660, 0.12}}, 0.35, 0.5)) &&
        // The quest is cleared: a victory call ending on a long high note.
        Write(folder / "Me/me003.wav",
              Render({{523.25, 0.12}, {523.25, 0.12}, {783.99, 0.12}, {1046.5, 0.5}}, 0.35, 0.3)) &&
        // The quest is failed: a slow falling line in A minor.
        Write(folder / "Me/me005.wav", Render({{440, 0.2}, {392, 0.2}, {349.23, 0.2}, {293.66, 0.6}}, 0.3, 0.3)) &&
        // Title: C major arpeggio in eighths at 120 bpm.
        Write(folder / "Bgm/bgm001.wav", Render(Loop({523.25, 659.25, 783.99, 1046.5}, 0.25), 0.3)) &&
        // Home: F major, slower and softer.
        Write(folder / "Bgm/bgm004.wav", Render(Loop({349.23, 440.0, 523.25, 440.0}, 0.5), 0.25)) &&
        // Party formation: G major, an unhurried broken chord that climbs and settles.
        Write(folder / "Bgm/bgm006.wav", Render(Loop({392.0, 493.88, 587.33, 739.99, 587.33, 493.88}, 0.25), 0.22)) &&
        // Battle: A minor in sixteenths with an overtone.
        Write(folder / "Bgm/bgm017.wav",
              Render(Loop({220.0, 261.63, 329.63, 261.63, 220.0, 329.63, 392.0, 329.63}, 0.125), 0.3, 0.5)) &&
        // The harbour's battle: D minor in sixteenths, darker than the forest's.
        Write(folder / "Bgm/bgm002.wav",
              Render(Loop({293.66, 349.23, 440.0, 349.23, 293.66, 440.0, 523.25, 440.0}, 0.125), 0.3, 0.5)) &&

        Write(folder / "Bgm/bgm005.wav", Render(Loop({329.63, 392.0, 493.88, 392.0}, 0.5), 0.25, 0.2));
    if (!written) {
        std::fprintf(stderr, "make_sample_sounds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// make_sample_sounds FOLDER: writes the sample sounds (22050 Hz mono 16-bit wave files) into
// FOLDER/Se, FOLDER/Me, FOLDER/Bgm, FOLDER/VoiceAdvCharacter, FOLDER/VoiceBattleMonster,
// FOLDER/VoiceBattleBoss and FOLDER/VoiceBattleCharacter: the common button, swipe and popup sounds,
// two story-scene sounds, the battle's drop and last-hit sounds, a jingle, three two-second music
// loops, a story voice line, the sample monsters' cries, the sample boss's roars and the sample
// party's battle calls and cries.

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

/// The sample party's battle voices: a short call in the member's own speaking range, and a falling
/// cry for hurt and dying.
bool WriteCharacterVoices(const std::filesystem::path& folder) {
    struct Member {
        const char* id;
        double hertz;
    };
    for (const Member& member : {Member{"c10001", 220.0}, Member{"c10002", 261.63}, Member{"c10003", 196.0}}) {
        const std::filesystem::path base = folder / "VoiceBattleCharacter" / (std::string("vo_") + member.id);
        if (!Write(base.string() + "_call.wav",
                   Render({{member.hertz, 0.1}, {member.hertz * 1.25, 0.15}, {member.hertz * 1.125, 0.15}}, 0.4, 0.6)) ||
            !Write(base.string() + "_cry.wav",
                   Render({{member.hertz * 1.5, 0.1}, {member.hertz * 1.2, 0.2}, {member.hertz, 0.3}}, 0.4, 0.6)))
            return false;
    }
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
        // Title: C major arpeggio in eighths at 120 bpm.
        Write(folder / "Bgm/bgm001.wav", Render(Loop({523.25, 659.25, 783.99, 1046.5}, 0.25), 0.3)) &&
        // Home: F major, slower and softer.
        Write(folder / "Bgm/bgm004.wav", Render(Loop({349.23, 440.0, 523.25, 440.0}, 0.5), 0.25)) &&
        // Battle: A minor in sixteenths with an overtone.
        Write(folder / "Bgm/bgm017.wav",
              Render(Loop({220.0, 261.63, 329.63, 261.63, 220.0, 329.63, 392.0, 329.63}, 0.125), 0.3, 0.5));
    if (!written) {
        std::fprintf(stderr, "make_sample_sounds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

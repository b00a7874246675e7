#pragma once
// The cue-sheet file: named cues that refer to the sound data the file carries.
//
// Format (integers little-endian):
//   "TCUE"                 magic
//   u16 version            1
//   u16 waveCount, u16 cueCount
//   waveCount times:       u32 size, then that many bytes of a RIFF/WAVE PCM file (see WaveFile)
//   cueCount times:        u8 name length (1 to 255), the name (UTF-8, unique in the sheet),
//                          u16 wave index, u8 flags (bit 0: the cue loops; other bits zero)
// Nothing follows the last cue. A cue's id is its place in the list, from 0.

#include "engine/Result.h"
#include "platform/WaveFile.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CueSheet {
public:
    static constexpr std::uint16_t Version = 1;
    static constexpr std::size_t MaxNameLength = 255;
    static constexpr std::size_t MaxEntries = 0xFFFF;

    struct Cue {
        std::string name;
        std::uint16_t wave = 0;
        bool loop = false;
    };

    static engine::Result<CueSheet> Parse(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> Encode() const;

    /// The wave's index, for AddCue.
    engine::Result<std::uint16_t> AddWave(WaveFile wave);
    engine::Result<void> AddCue(std::string name, std::uint16_t wave, bool loop);

    const std::vector<WaveFile>& Waves() const { return waves_; }
    const std::vector<Cue>& Cues() const { return cues_; }
    /// The cue of that name, or nullptr.
    const Cue* Find(std::string_view name) const;

private:
    std::vector<WaveFile> waves_;
    std::vector<Cue> cues_;
    std::map<std::string, std::size_t, std::less<>> index_;  // cue name to place
};

}  // namespace platform

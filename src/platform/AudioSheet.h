#pragma once
// A cue sheet loaded into the audio middleware: its cues and their sounds, ready to play.

#include "platform/AudioBackend.h"
#include "platform/CueSheet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CueInfo {
    std::int32_t id = 0;  // place in the sheet, from 0
    std::string name;
    std::int64_t length = 0;  // milliseconds
    bool loop = false;
};

class AudioSheet {
public:
    /// Made by Audio::LoadCueSheet.
    AudioSheet(const CueSheet& sheet, AudioBackend& backend);

    std::optional<CueInfo> GetCueInfo(std::string_view name) const;
    /// Every cue, in the sheet's order.
    const std::vector<CueInfo>& GetCueInfoList() const { return cues_; }

    /// The exact length of a cue's sound in milliseconds, and the sound itself (may be null).
    double LengthMs(std::int32_t cue) const { return lengths_[static_cast<std::size_t>(cue)]; }
    const std::shared_ptr<const AudioBackend::Sound>& SoundOf(std::int32_t cue) const;

private:
    std::vector<CueInfo> cues_;
    std::vector<double> lengths_;                                  // by cue
    std::vector<std::uint16_t> waveOfCue_;                         // by cue
    std::vector<std::shared_ptr<const AudioBackend::Sound>> sounds_;  // by wave
};

}  // namespace platform

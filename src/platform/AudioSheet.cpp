/*
 * Has the backend prepare one sound per wave, so cues that name the same wave share it. The lists
 * by cue are filled in step, and a cue's id is its index in them, used without a range check.
 */
#include "platform/AudioSheet.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioSheet::AudioSheet(const CueSheet& sheet, AudioBackend& backend) {
    for (const WaveFile& wave : sheet.Waves()) sounds_.push_back(backend.Prepare(wave));
    for (const CueSheet::Cue& cue : sheet.Cues()) {
        const double length = sheet.Waves()[cue.wave].DurationMs();
        // A 1499.6 ms sound is listed as 1500; lengths_ keeps the fraction.
        cues_.push_back({static_cast<std::int32_t>(cues_.size()), cue.name, std::llround(length), cue.loop});
        lengths_.push_back(length);
        waveOfCue_.push_back(cue.wave);
    }
}

std::optional<CueInfo> AudioSheet::GetCueInfo(std::string_view name) const {
    const auto found = std::find_if(cues_.begin(), cues_.end(), [&](const CueInfo& cue) { return cue.name == name; });
    if (found == cues_.end()) return std::nullopt;
    return *found;
}

const std::shared_ptr<const AudioBackend::Sound>& AudioSheet::SoundOf(std::int32_t cue) const {
    return sounds_[waveOfCue_[static_cast<std::size_t>(cue)]];
}

}  // namespace platform

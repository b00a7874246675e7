#pragma once
// Cue sheets for tests: silent cues of given lengths, as the bytes of a cue-sheet file.

#include "platform/CueSheet.h"
#include "platform/WaveFile.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform_tests {

struct TestCue {
    std::string name;
    int milliseconds;
    bool loop = false;
};

inline constexpr int TestRate = 8000;

inline platform::CueSheet TestSheet(std::initializer_list<TestCue> cues) {
    platform::CueSheet sheet;
    for (const TestCue& cue : cues) {
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(cue.milliseconds * TestRate / 1000), 0);
        const auto wave = sheet.AddWave(platform::WaveFile::FromSamples(TestRate, samples));
        (void)sheet.AddCue(cue.name, *wave, cue.loop);
    }
    return sheet;
}

inline std::vector<std::uint8_t> TestSheetBytes(std::initializer_list<TestCue> cues) { return TestSheet(cues).Encode(); }

}  // namespace platform_tests

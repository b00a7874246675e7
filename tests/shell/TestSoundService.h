#pragma once
// The sound service over the silent middleware, playing a common sheet of the test's own cues from a
// downloaded copy in a scratch cache folder, so that tests hear which sound effects the shell plays.

#include "content/AssetDownloadFlow.h"
#include "content/DownloadedFile.h"
#include "content/MasterResource.h"
#include "content/ResourceEnums.h"
#include "content/SaveResourceMetadata.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "platform/CueSheet.h"
#include "platform/WaveFile.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shell_testing {

class TestSoundService {
public:
    struct Cue {
        std::string name;
        double seconds;
    };

    /// Creates the service in the runtime; every cue of the sheets (the common one unless told) lasts
    /// the seconds given.
    TestSoundService(testing_support::TestRuntime& test, const std::vector<Cue>& cues,
                     const std::vector<std::string>& sheets = {"common.acb.bytes"}) {
        GameConfig::Reset();
        PlayerCaches::Reset();
        SaveResourceMetadata::Clear();
        GameConfig::SetPersistentDataPath(folder_.Path().string());
        std::filesystem::create_directories(folder_.Path() / "data");
        const std::string bytes = SheetBytes(cues);
        const std::string hash(64, 'a');
        std::ofstream(DownloadedFile::PathOf(hash), std::ios::binary) << bytes;
        for (std::size_t i = 0; i < sheets.size(); ++i)
            SaveResourceMetadata::WriteMetadata(MasterResource(static_cast<int32_t>(i) + 1, SaveResourceMetadata::OsType,
                                                               ResourceEnums::Se, sheets[i], hash,
                                                               static_cast<int32_t>(bytes.size()), 1, "host/path"));
        SetAssetDownloadFlow(&flow_);
        test.Create("SoundManager").AddComponent<SoundManager>();
    }
    ~TestSoundService() {
        SetAssetDownloadFlow(nullptr);
        SaveResourceMetadata::Clear();
        PlayerCaches::Reset();
        GameConfig::Reset();
    }
    TestSoundService(const TestSoundService&) = delete;
    TestSoundService& operator=(const TestSoundService&) = delete;

    static SoundManager& Service() { return *SoundManager::Instance(); }
    static bool Playing(const std::string& cueName) { return Service().IsPlayingSe(cueName); }
    /// How far the sound effect started last has played.
    static std::int64_t LastStartedMs() { return Service().CommonSePlayer().PlayingTimeMs(); }

private:
    struct PassedFlow final : AssetDownloadFlow {
        bool PassedAssetDownloadFlow() const override { return true; }
    };

    static std::string SheetBytes(const std::vector<Cue>& cues) {
        constexpr int rate = 8000;
        platform::CueSheet sheet;
        for (const Cue& cue : cues) {
            const std::vector<std::int16_t> samples(static_cast<std::size_t>(cue.seconds * rate), 0);
            const auto wave = sheet.AddWave(platform::WaveFile::FromSamples(rate, samples));
            EXPECT_TRUE(wave && sheet.AddCue(cue.name, *wave, false));
        }
        const auto bytes = sheet.Encode();
        return std::string(bytes.begin(), bytes.end());
    }

    TempFolder folder_;
    PassedFlow flow_;
};

}  // namespace shell_testing

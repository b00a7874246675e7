#pragma once
// Cue sheets written as built-in copies (or downloads) for the sound tests, and the answers the
// shell would give the sound service.

#include "BundleCacheFixture.h"
#include "content/SoundSurroundings.h"
#include "platform/CueSheet.h"
#include "platform/WaveFile.h"

#include <string>
#include <vector>

struct TestSoundSurroundings : SoundSurroundings {
    float timeScale = 1;
    SoundSceneKind scene = SoundSceneKind::Menu;
    float AnimationTimestep() const override { return timeScale / 30.0f; }
    SoundSceneKind SceneKind() const override { return scene; }
};

struct SoundFixture : BundleCacheFixture {
    static constexpr int Rate = 8000;

    struct TestCue {
        std::string name;
        double seconds;
        bool loop = false;
    };

    void SetUp() override {
        BundleCacheFixture::SetUp();
        SetSoundSurroundings(&surroundings);
        WriteFile(folder.Path() / "builtin/quillhaven.acf", R"({"voices": 32})");
    }
    void TearDown() override {
        SetSoundSurroundings(nullptr);
        BundleCacheFixture::TearDown();
    }

    /// The sheet's bytes: one silent wave per cue, of the cue's length.
    static std::string SheetBytes(const std::vector<TestCue>& cues) {
        platform::CueSheet sheet;
        for (const TestCue& cue : cues) {
            const std::vector<std::int16_t> samples(static_cast<std::size_t>(cue.seconds * Rate), 0);
            const auto wave = sheet.AddWave(platform::WaveFile::FromSamples(Rate, samples));
            EXPECT_TRUE(wave && sheet.AddCue(cue.name, *wave, cue.loop));
        }
        const auto bytes = sheet.Encode();
        return std::string(bytes.begin(), bytes.end());
    }
    /// The built-in copy of a sheet path ("Download/Se/common.acb.bytes").
    void WriteBuiltinSheet(const std::string& path, const std::vector<TestCue>& cues) const {
        // "Download/" off the front, ".bytes" off the end.
        WriteFile(folder.Path() / "builtin/BuildInAndroid" / path.substr(9, path.size() - 9 - 6), SheetBytes(cues));
    }
    /// The downloaded copy of a sheet path under a hash, with its bookkeeping row.
    void WriteDownloadedSheet(const std::string& path, char hashDigit, const std::vector<TestCue>& cues) const {
        const std::string bytes = SheetBytes(cues);
        const std::string rest = path.substr(9);
        const std::string area = rest.substr(0, rest.find('/'));
        WriteCacheFile(HashOf(hashDigit), bytes);
        SaveResourceMetadata::WriteMetadata(MasterResource(1, SaveResourceMetadata::OsType, ParseResourceEnums(area),
                                                           rest.substr(area.size() + 1), HashOf(hashDigit),
                                                           static_cast<int32_t>(bytes.size()), 1, "host/path"));
    }

    TestSoundSurroundings surroundings;
};

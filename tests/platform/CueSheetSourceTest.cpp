/*
 * Checks the cue sheet text format from three sides: what the parser accepts, the exact messages
 * it gives for bad text, and what building a sheet from parsed cues does. Parsing touches no wave
 * data. Building asks a loader passed in by the caller for the bytes of a named file, so most
 * tests hand in generated or broken bytes, while the last one reads sample sounds from disk.
 * Failures travel as results carrying an error text, which is why a result is tested before its
 * value is used.
 */
#include "platform/CueSheetSource.h"

#include "platform/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

using platform::CueSheetSource;
using platform::WaveFile;

// Encodes 800 equal samples at a rate of 8000 into a complete WAVE file, so a loader can return
// bytes that Build is able to decode.
std::vector<std::uint8_t> Beep() {
    const std::vector<std::int16_t> samples(800, 1000);
    return WaveFile::FromSamples(8000, samples).Encode();
}

TEST(CueSheetSource, ReadsCuesAndSkipsCommentsAndBlankLines) {
    auto source = CueSheetSource::Parse("# common\n\nse_cmn_ok  ok.wav\n  bgm001\tbgm001.wav  loop  \n");
    ASSERT_TRUE(source) << source.Error();
    ASSERT_EQ(source->Entries().size(), 2u);
    EXPECT_EQ(source->Entries()[0].name, "se_cmn_ok");
    EXPECT_EQ(source->Entries()[0].wave, "ok.wav");
    EXPECT_FALSE(source->Entries()[0].loop);
    EXPECT_TRUE(source->Entries()[1].loop);
    EXPECT_EQ(source->Entries()[1].line, 4);
}

// Shared by the cases with too few and too many words, which are refused with the same text after
// the line number.
constexpr const char* Expected = "expected a cue name, a wave file and perhaps \"loop\"";

// The whole error is compared, so message includes the line prefix wherever the parser gives one.
struct BadSource {
    const char* text;
    std::string message;
};

class CueSheetSourceRejects : public testing::TestWithParam<BadSource> {};

TEST_P(CueSheetSourceRejects, WithTheLine) {
    auto source = CueSheetSource::Parse(GetParam().text);
    ASSERT_FALSE(source);
    EXPECT_EQ(source.Error(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Texts, CueSheetSourceRejects,
                         testing::Values(BadSource{"", "cue sheet source has no cues"},
                                         BadSource{"# only a comment\n", "cue sheet source has no cues"},
                                         BadSource{"a a.wav\nlonely\n", std::string("line 2: ") + Expected},
                                         BadSource{"a a.wav repeat\n", "line 1: unknown option repeat"},
                                         BadSource{"a a.wav loop extra\n", std::string("line 1: ") + Expected}));

TEST(CueSheetSource, BuildsASheetWhoseCuesShareTheirWaveFiles) {
    auto source = CueSheetSource::Parse("a beep.wav\nb beep.wav loop\nc other.wav\n");
    ASSERT_TRUE(source);
    // Counts loader calls by file name, to prove that a and b cause a single load of beep.wav.
    std::map<std::string, int> loads;
    auto sheet = source->Build([&](const std::string& file) -> engine::Result<std::vector<std::uint8_t>> {
        ++loads[file];
        return Beep();
    });
    ASSERT_TRUE(sheet) << sheet.Error();
    EXPECT_EQ(sheet->Waves().size(), 2u);
    // Both cues hold the same wave index, while loop stays a property of the cue.
    EXPECT_EQ(sheet->Find("a")->wave, sheet->Find("b")->wave);
    EXPECT_EQ(loads, (std::map<std::string, int>{{"beep.wav", 1}, {"other.wav", 1}}));
}

TEST(CueSheetSource, SaysWhichLineAndFileFailed) {
    auto source = CueSheetSource::Parse("a beep.wav\nb broken.wav\n");
    ASSERT_TRUE(source);
    auto sheet = source->Build([](const std::string& file) -> engine::Result<std::vector<std::uint8_t>> {
        // Four bytes are too short for a WAVE file. The load itself succeeds, so the failure comes
        // from decoding and gets the line and file name put in front.
        if (file == "broken.wav") return std::vector<std::uint8_t>{'R', 'I', 'F', 'F'};
        return Beep();
    });
    ASSERT_FALSE(sheet);
    EXPECT_EQ(sheet.Error(), "line 2: broken.wav: wave: not a WAVE file");
}

// An unopenable file becomes an error result. An empty file is no error and gives an empty vector.
engine::Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Fail("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CueSheetSource, TheSampleSoundsPackIntoTheCuesTheGamePlays) {
    // The test needs this variable to find the sample data, and it fails rather than skips when it
    // is unset.
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::filesystem::path sound = std::filesystem::path(root) / "data/sample/sound";
    const std::map<std::string, std::vector<std::string>> expected{
        {"Se/common.cues", {"se_cmn_ok", "se_cmn_cancel"}},
        {"Bgm/bgm001.cues", {"bgm001"}},
        {"Bgm/bgm004.cues", {"bgm004"}},
        {"Bgm/bgm017.cues", {"bgm017"}},
    };
    for (const auto& [file, cues] : expected) {
        const auto path = sound / file;
        auto text = ReadFile(path);
        ASSERT_TRUE(text) << text.Error();
        auto source = CueSheetSource::Parse(std::string(text->begin(), text->end()));
        ASSERT_TRUE(source) << file << ": " << source.Error();
        // Wave names in a cue file are taken relative to the folder of that cue file.
        auto sheet = source->Build([&](const std::string& wave) { return ReadFile(path.parent_path() / wave); });
        ASSERT_TRUE(sheet) << file << ": " << sheet.Error();
        for (const std::string& cue : cues) {
            const auto* found = sheet->Find(cue);
            ASSERT_NE(found, nullptr) << cue;
            const WaveFile& wave = sheet->Waves()[found->wave];
            EXPECT_EQ(wave.SampleRate(), 22050) << cue;
            EXPECT_EQ(wave.Channels(), 1) << cue;
            EXPECT_EQ(wave.BitsPerSample(), 16) << cue;
            EXPECT_LE(wave.DurationMs(), 3000) << cue;
            // rfind from position 0 is a prefix test: bgm001 has to loop, and se_cmn_ok must not.
            EXPECT_EQ(found->loop, cue.rfind("bgm", 0) == 0) << cue;
        }
    }
}

}  // namespace

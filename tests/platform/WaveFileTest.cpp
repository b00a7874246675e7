/*
 * Checks how wave files are read, written and converted. Tone supplies a small valid file, which
 * tests read back, extend with a foreign chunk or damage at fixed byte offsets. BadWaves pairs
 * unreadable inputs with a part of the error text that Parse must give for them. The other tests
 * build their waves from samples or literal bytes and check duration, rate, speed and channel
 * conversion.
 */
#include "platform/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::WaveFile;

// A plain literal converts to a view that ends at its first NUL. Text with NULs inside needs an
// explicit length, as the 12 given for the "NotWave" input.
std::vector<std::uint8_t> ByteVector(std::string_view text) { return {text.begin(), text.end()}; }

// Stores the low byte first, as RIFF fields are little-endian. Both at and at + 1 must lie inside
// the vector, since nothing is resized here.
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::vector<std::uint8_t> Tone() {
    // Six mono samples make 12 data bytes after a 44-byte header. The values include both ends of
    // the 16-bit range, so a clipping or sign error would show in the round trip.
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768, 5};
    return WaveFile::FromSamples(22050, samples).Encode();
}

TEST(WaveFile, ReadsWhatItWrites) {
    auto wave = WaveFile::Parse(Tone());
    ASSERT_TRUE(wave) << wave.Error();
    EXPECT_EQ(wave->SampleRate(), 22050);
    EXPECT_EQ(wave->Channels(), 1);
    EXPECT_EQ(wave->BitsPerSample(), 16);
    EXPECT_EQ(wave->FrameCount(), 6);
    EXPECT_EQ(wave->Encode(), Tone());
}

TEST(WaveFile, ReportsItsDurationInMilliseconds) {
    const std::vector<std::int16_t> second(22050, 0);
    EXPECT_DOUBLE_EQ(WaveFile::FromSamples(22050, second).DurationMs(), 1000.0);
}

TEST(WaveFile, SkipsChunksItDoesNotKnow) {
    auto bytes = Tone();
    // A "LIST" chunk of odd size (padded) between the format and the data.
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 36 is where the format chunk ends and the data chunk begins. The size in the RIFF
    // header stays as it was, so Parse has to accept a file longer than that size says.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    auto wave = WaveFile::Parse(bytes);
    ASSERT_TRUE(wave) << wave.Error();
    EXPECT_EQ(wave->FrameCount(), 6);
}

struct BadWave {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

class WaveFileRejects : public testing::TestWithParam<BadWave> {};

TEST_P(WaveFileRejects, WithAMessage) {
    auto wave = WaveFile::Parse(GetParam().bytes);
    ASSERT_FALSE(wave);
    EXPECT_NE(wave.Error().find(GetParam().message), std::string::npos) << wave.Error();
}

// Offsets into the encoded file: format tag at 20, channels at 22, block align at 32, bits per
// sample at 34, data size at 40. Each damaged copy starts from a fresh Tone, so that one defect
// alone decides the message.
std::vector<BadWave> BadWaves() {
    auto compressed = Tone();
    PutU16(compressed, 20, 2);
    auto threeChannels = Tone();
    PutU16(threeChannels, 22, 3);
    auto twelveBits = Tone();
    PutU16(twelveBits, 34, 12);
    auto misaligned = Tone();
    // One channel of 16 bits needs a block align of 2, so 4 contradicts the other fields.
    PutU16(misaligned, 32, 4);
    auto truncated = Tone();
    // The data chunk still declares 12 bytes, but only 8 are left.
    truncated.resize(truncated.size() - 4);
    auto noData = Tone();
    noData.resize(36);
    auto noSamples = Tone();
    noSamples.resize(44);
    // The data chunk's header stays and its size becomes 0. Without this the input would count as
    // truncated instead of having no samples.
    noSamples[40] = noSamples[41] = noSamples[42] = noSamples[43] = 0;
    return {
        {"Empty", {}, "no RIFF header"},
        {"NotRiff", ByteVector("RIFX\x04\0\0\0WAVE"), "no RIFF header"},
        {"NotWave", ByteVector(std::string("RIFF\x04\0\0\0AVI ", 12)), "not a WAVE file"},
        {"Compressed", compressed, "is not PCM"},
        {"ThreeChannels", threeChannels, "3 channels"},
        {"TwelveBits", twelveBits, "12 bits"},
        {"Misaligned", misaligned, "block align"},
        {"Truncated", truncated, "runs past the end"},
        {"NoSamples", noSamples, "no samples"},
        {"NoData", noData, "no data chunk"},
    };
}

INSTANTIATE_TEST_SUITE_P(Inputs, WaveFileRejects, testing::ValuesIn(BadWaves()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaveFile, ConvertsToStereoAtAnotherRate) {
    const std::vector<std::int16_t> ramp{0, 100, 200, 300};
    // Doubling the rate turns 4 frames into 8. Output frame 1 falls on source position 0.5, which
    // gives (0 + 100) / 2 = 50 on both channels.
    const auto stereo = WaveFile::FromSamples(22050, ramp).ToStereo16(44100, 1.0);
    ASSERT_EQ(stereo.size(), 16u);  // twice the frames, two channels each
    EXPECT_EQ(stereo[0], 0);
    EXPECT_EQ(stereo[1], 0);
    EXPECT_EQ(stereo[2], 50);  // halfway between the first two samples
    EXPECT_EQ(stereo[3], 50);
    EXPECT_EQ(stereo[4], 100);
}

TEST(WaveFile, ReadsEightBitStereo) {
    // Two frames: left 128 (silence) and 255, right 0 and 192.
    const std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E',
                                          'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0,
                                          0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 8, 0,
                                          'd', 'a', 't', 'a', 4, 0, 0, 0, 128, 0, 255, 192};
    auto wave = WaveFile::Parse(bytes);
    ASSERT_TRUE(wave) << wave.Error();
    EXPECT_EQ(wave->SampleRate(), 8000);
    EXPECT_EQ(wave->FrameCount(), 2);
    // Eight-bit samples are unsigned around 128 and scale by 256: 0 gives -32768, 255 gives 127 *
    // 256 = 32512 and 192 gives 64 * 256 = 16384. Left and right alternate in the result.
    EXPECT_EQ(wave->ToStereo16(8000, 1.0), (std::vector<std::int16_t>{0, -32768, 32512, 16384}));
}

TEST(WaveFile, PlaysFasterAtAHigherSpeed) {
    const std::vector<std::int16_t> second(22050, 0);
    const auto stereo = WaveFile::FromSamples(22050, second).ToStereo16(22050, 2.0);
    EXPECT_EQ(stereo.size(), 22050u);  // half the frames, two channels each
}

}  // namespace

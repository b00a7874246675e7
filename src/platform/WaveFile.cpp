/*
 * Reads, writes and resamples PCM sound held as the raw bytes of a data chunk. Parse walks the
 * RIFF chunks and accepts a data chunk after a valid format chunk; FromSamples builds the same
 * state from 16-bit values, and Encode writes it back with a fresh header. Sample is the one place
 * that decodes stored bytes, and ToStereo16 mixes its results into the output. Those methods rely
 * on the channel count and bit depth being ones that ParseFormat allows.
 */
#include "platform/WaveFile.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace platform {
namespace {

constexpr std::uint16_t PcmFormat = 1;

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

engine::Result<Format> ParseFormat(ByteReader chunk) {
    const auto tag = chunk.U16();
    const auto channels = chunk.U16();
    const auto rate = chunk.U32();
    chunk.U32();  // bytes per second: derived, not trusted
    const auto blockAlign = chunk.U16();
    const auto bits = chunk.U16();
    // bits is the last field read, so having it means the earlier reads succeeded too and may be
    // dereferenced below.
    if (!bits) return engine::Fail("wave: format chunk is short");
    if (*tag != PcmFormat) return engine::Fail("wave: format " + std::to_string(*tag) + " is not PCM");
    if (*channels != 1 && *channels != 2) return engine::Fail("wave: " + std::to_string(*channels) + " channels");
    if (*bits != 8 && *bits != 16) return engine::Fail("wave: " + std::to_string(*bits) + " bits per sample");
    if (*rate < WaveFile::MinSampleRate || *rate > WaveFile::MaxSampleRate)
        return engine::Fail("wave: sample rate " + std::to_string(*rate));
    // 16-bit stereo must say 2 * 16 / 8 = 4. The check also keeps blockAlign above zero, which
    // Parse needs because it divides by it.
    if (*blockAlign != *channels * *bits / 8) return engine::Fail("wave: block align does not match the format");
    return Format{*channels, static_cast<int>(*rate), *bits, *blockAlign};
}

}  // namespace

engine::Result<WaveFile> WaveFile::Parse(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    if (!reader.Tag("RIFF")) return engine::Fail("wave: no RIFF header");
    reader.U32();  // RIFF size: the chunks themselves say where they end
    if (!reader.Tag("WAVE")) return engine::Fail("wave: not a WAVE file");

    std::optional<Format> format;
    while (!reader.AtEnd()) {
        const auto id = reader.Bytes(4);
        const auto size = reader.U32();
        // This covers the id as well: when fewer than four bytes were left for it, the size cannot
        // be read either.
        if (!size) return engine::Fail("wave: truncated chunk header");
        const auto body = reader.Bytes(*size);
        if (!body) return engine::Fail("wave: chunk runs past the end");
        // The result is ignored, so an odd last chunk without its padding byte is still accepted.
        if (*size % 2 == 1) reader.Bytes(1);  // chunks are padded to even sizes
        const std::string name(id->begin(), id->end());
        if (name == "fmt ") {
            auto parsed = ParseFormat(ByteReader(*body));
            if (!parsed) return engine::Fail(parsed.Error());
            format = *parsed;
        } else if (name == "data") {
            if (!format) return engine::Fail("wave: data before the format chunk");
            // Rounds down to whole frames: 10 bytes with a block align of 4 keep 8.
            const std::size_t usable = body->size() / format->blockAlign * format->blockAlign;
            if (usable == 0) return engine::Fail("wave: no samples");
            return WaveFile(format->sampleRate, format->channels, format->bits,
                            std::vector<std::uint8_t>(body->begin(), body->begin() + usable));
        }
    }
    return engine::Fail(format ? "wave: no data chunk" : "wave: no format chunk");
}

WaveFile WaveFile::FromSamples(int sampleRate, std::span<const std::int16_t> samples) {
    ByteWriter data;
    for (const std::int16_t sample : samples) data.U16(static_cast<std::uint16_t>(sample));
    return WaveFile(sampleRate, 1, 16, data.Take());
}

std::vector<std::uint8_t> WaveFile::Encode() const {
    const auto blockAlign = static_cast<std::uint16_t>(channels_ * bits_ / 8);
    const bool pad = data_.size() % 2 == 1;
    ByteWriter writer;
    writer.Tag("RIFF");
    // The RIFF size counts all that follows it: "WAVE", the format header and body, the data
    // header, the data and its padding. 100 data bytes give 136.
    writer.U32(static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data_.size() + (pad ? 1 : 0)));
    writer.Tag("WAVE");
    writer.Tag("fmt ");
    writer.U32(16);
    writer.U16(PcmFormat);
    writer.U16(static_cast<std::uint16_t>(channels_));
    writer.U32(static_cast<std::uint32_t>(sampleRate_));
    writer.U32(static_cast<std::uint32_t>(sampleRate_) * blockAlign);
    writer.U16(blockAlign);
    writer.U16(static_cast<std::uint16_t>(bits_));
    writer.Tag("data");
    // The padding byte is left out of this size although the RIFF size includes it.
    writer.U32(static_cast<std::uint32_t>(data_.size()));
    writer.Bytes(data_);
    if (pad) writer.U8(0);
    return writer.Take();
}

std::int64_t WaveFile::FrameCount() const {
    return static_cast<std::int64_t>(data_.size()) / (channels_ * bits_ / 8);
}

int WaveFile::Sample(std::int64_t frame, int channel) const {
    // A channel beyond the last is clamped, so mono sound answers the right channel with its
    // single sample.
    const std::size_t index = static_cast<std::size_t>(frame * channels_ + std::min(channel, channels_ - 1));
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    if (bits_ == 8) return (static_cast<int>(data_[index]) - 128) * 256;
    const auto low = data_[index * 2];
    const auto high = data_[index * 2 + 1];
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::vector<std::int16_t> WaveFile::ToStereo16(int outputRate, double speed) const {
    const std::int64_t frames = FrameCount();
    // Source frames passed per output frame: 22050 Hz at speed 1 into 44100 Hz gives 0.5.
    // outputRate and speed must be positive.
    const double step = static_cast<double>(sampleRate_) * speed / outputRate;
    // 100 frames at a step of 0.5 give 200. Very short or fast sound still gives one frame.
    const auto outputFrames = std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(frames) / step));
    std::vector<std::int16_t> output;
    output.reserve(static_cast<std::size_t>(outputFrames) * 2);
    for (std::int64_t i = 0; i < outputFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto first = std::min(static_cast<std::int64_t>(position), frames - 1);
        // At the end both indexes are the last frame, so the final value is held instead of
        // reading past the data.
        const auto second = std::min(first + 1, frames - 1);
        const double fraction = position - static_cast<double>(first);
        for (int channel = 0; channel < 2; ++channel) {
            // Halfway between 100 and 200 gives 150. The result lies between two 16-bit samples,
            // so the cast loses nothing.
            const double value = Sample(first, channel) + (Sample(second, channel) - Sample(first, channel)) * fraction;
            output.push_back(static_cast<std::int16_t>(std::lround(value)));
        }
    }
    return output;
}

}  // namespace platform

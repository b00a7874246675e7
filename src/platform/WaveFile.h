#pragma once
// PCM sound in the RIFF/WAVE form: 8- or 16-bit, mono or stereo; read, written and converted.

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class WaveFile {
public:
    static constexpr int MinSampleRate = 8000;
    static constexpr int MaxSampleRate = 192000;

    /// Fails on anything but uncompressed PCM with at least one frame.
    static engine::Result<WaveFile> Parse(std::span<const std::uint8_t> bytes);
    /// 16-bit mono sound of the given samples.
    static WaveFile FromSamples(int sampleRate, std::span<const std::int16_t> samples);

    std::vector<std::uint8_t> Encode() const;

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    int BitsPerSample() const { return bits_; }
    std::int64_t FrameCount() const;
    double DurationMs() const { return static_cast<double>(FrameCount()) * 1000.0 / sampleRate_; }

    /// Interleaved 16-bit stereo at outputRate, played `speed` times as fast (linear interpolation).
    std::vector<std::int16_t> ToStereo16(int outputRate, double speed) const;

private:
    WaveFile(int sampleRate, int channels, int bits, std::vector<std::uint8_t> data)
        : sampleRate_(sampleRate), channels_(channels), bits_(bits), data_(std::move(data)) {}
    /// One sample as a 16-bit value.
    int Sample(std::int64_t frame, int channel) const;

    int sampleRate_;
    int channels_;
    int bits_;
    std::vector<std::uint8_t> data_;
};

}  // namespace platform

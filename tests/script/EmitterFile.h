#pragma once
// Emitter files for the particle tests: every key the file must hold, set to a still emitter (one
// particle a second that neither moves nor fades), with keys changed, dropped or appended.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script_test {

struct EmitterFile {
    /// Replaces the key's value, or appends the key when the file has none.
    EmitterFile& Set(const std::string& key, const std::string& value) {
        for (auto& [name, text] : lines)
            if (name == key) {
                text = value;
                return *this;
            }
        lines.emplace_back(key, value);
        return *this;
    }
    EmitterFile& Drop(std::string_view key) {
        std::erase_if(lines, [&](const auto& line) { return line.first == key; });
        return *this;
    }
    /// A line as it stands, after the others.
    EmitterFile& Append(std::string line) {
        extra += std::move(line) + "\n";
        return *this;
    }
    std::string Text() const {
        std::string text;
        for (const auto& [name, value] : lines) text += name + "=" + value + "\n";
        return text + extra;
    }

    std::vector<std::pair<std::string, std::string>> lines = {
        {"EmitterType", "Test"},           {"EmitterProductRadiusX", "0"},     {"EmitterProductRadiusY", "0"},
        {"EmitterProductSpanTimeMin", "1"}, {"EmitterProductSpanTimeMax", "1"}, {"EmitterProductCountMin", "1"},
        {"EmitterProductCountMax", "2"},    {"EmitterProductDuration", "-1"},   {"EmitterProductMinDegree", "90"},
        {"EmitterProductMaxDegree", "90"},  {"ParticleMoveEaseType", "none"},   {"ParticleMoveSpeedMin", "0"},
        {"ParticleMoveSpeedMax", "0"},      {"ParticleLifeTimeMin", "10"},      {"ParticleLifeTimeMax", "10"},
        {"ParticleEffectAnimSpan", "1"},    {"ParticleEffectRepeat", "true"},   {"ParticleMainEffect", "e00012"},
        {"ParticleMaterial", "EffectDefault"}, {"ParticleScaleX", "1"},       {"ParticleScaleY", "1"},
        {"ParticleScaleMulRandMin", "1"},   {"ParticleScaleMulRandMax", "1"},   {"ParticleAlphaKillTime", "0"},
    };
    std::string extra;
};

}  // namespace script_test

/*
 * Parses an emitter file in two stages: the reader first cuts the whole text into key and value
 * pairs, then Parse asks for one key after another and the type of the target field picks the
 * conversion. The reader keeps the first failure and turns later reads into no-ops, so Parse needs
 * a single check at the end. The failure reported is therefore the first in the order of the
 * calls, not in the order of the file, and partly filled data is never returned.
 */
#include "script/ParticleEmitterData.h"

#include "engine/Utf8.h"
#include "script/ScriptParameter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Both views point into the reader's own text and are valid only as long as it is.
struct EmitterLine {
    std::string_view key;
    std::optional<std::string_view> value;  // none: the line has no "="
};

bool ParseValue(std::string_view text, std::string& field) {
    field.assign(text);
    return true;
}

// The end check refuses trailing characters, as in "1.5x", and the finite check refuses "inf" and
// "nan", which from_chars accepts. A leading space or "+" fails too. The field changes only on
// success.
bool ParseValue(std::string_view text, float& field) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    field = value;
    return true;
}

// "1.5" stops at the point and fails the end check; "3000000000" fails as out of range.
bool ParseValue(std::string_view text, int32_t& field) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    field = value;
    return true;
}

bool ParseValue(std::string_view text, bool& field) {
    const std::optional<bool> value = ScriptParameter::TryParseBool(text);
    if (!value) return false;
    field = *value;
    return true;
}

// Chosen by the field's type alone; the value is not looked at. A new field type needs an overload
// here as well as a ParseValue.
const char* KindOf(const std::string&) { return "a text"; }
const char* KindOf(float) { return "a finite decimal number"; }
const char* KindOf(int32_t) { return "a whole number"; }
const char* KindOf(bool) { return "true or false"; }

/// The lines of one file, read key by key; after the first failure every further read is skipped.
class EmitterFileReader {
public:
    // Keeps a reference to the name, which must outlive the reader. The text is copied because
    // removing characters needs a buffer of its own, and the entries of lines_ point into that
    // copy, so it must not change after the split.
    EmitterFileReader(std::string_view text, const std::string& name) : name_(name) {
        text = engine::WithoutByteOrderMark(text);
        text_.reserve(text.size());
        // Drops carriage returns inside a line too, not just those before a line feed.
        std::copy_if(text.begin(), text.end(), std::back_inserter(text_), [](char c) { return c != '\r'; });
        std::string_view rest = text_;
        // Text that ends in a line feed yields one last empty line; its key is empty and matches
        // no key that Parse asks for.
        for (;;) {
            const auto feed = rest.find('\n');
            const std::string_view line = rest.substr(0, feed);
            const auto equals = line.find('=');
            if (equals == std::string_view::npos) {
                lines_.push_back({line, std::nullopt});
            } else {
                const std::string_view after = line.substr(equals + 1);
                // "Key=a=b" gives the value "a". "Key=" gives an empty value, which is not the
                // same as none: it passes for a text field and fails for a number.
                lines_.push_back({line.substr(0, equals), after.substr(0, after.find('='))});
            }
            if (feed == std::string_view::npos) break;
            rest.remove_prefix(feed + 1);
        }
    }

    template <typename T> void Required(std::string_view key, T& field) { Read(key, field, true); }
    template <typename T> void Optional(std::string_view key, T& field) { Read(key, field, false); }
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    template <typename T> void Read(std::string_view key, T& field, bool required) {
        // Keeps the first failure from being overwritten by a later one.
        if (failure_) return;
        const EmitterLine* first = nullptr;
        int count = 0;
        // Goes on past the first match so that the message can say how many lines hold the key.
        for (const EmitterLine& line : lines_) {
            if (line.key != key) continue;
            if (!first) first = &line;
            ++count;
        }
        if (!first) {
            // A missing optional key leaves the field as it was, so its default must be in place
            // before the read.
            if (required) Fail(key, "is missing");
            return;
        }
        // Tested before the value, so a required key on two lines fails even when both lines
        // agree.
        if (required && count > 1) return Fail(key, fmt::format("stands on {} lines", count));
        if (!first->value) return Fail(key, "has no \"=\"");
        if (!ParseValue(*first->value, field)) Fail(key, fmt::format("is not {}", KindOf(field)));
    }
    void Fail(std::string_view key, const std::string& what) {
        failure_ = fmt::format("emitter file \"{}\": the key \"{}\" {}", name_, key, what);
    }

    const std::string& name_;
    std::string text_;
    std::vector<EmitterLine> lines_;
    std::optional<std::string> failure_;
};

}  // namespace

engine::Result<ParticleEmitterData> ParticleEmitterData::Parse(std::string_view text, const std::string& name) {
    ParticleEmitterData data(name);
    EmitterFileReader file(text, name);
    file.Required("EmitterType", data.EmitterType);
    file.Required("EmitterProductRadiusX", data.EmitterProductRadiusX);
    file.Required("EmitterProductRadiusY", data.EmitterProductRadiusY);
    file.Required("EmitterProductSpanTimeMin", data.EmitterProductSpanTimeMin);
    file.Required("EmitterProductSpanTimeMax", data.EmitterProductSpanTimeMax);
    file.Required("EmitterProductCountMin", data.EmitterProductCountMin);
    file.Required("EmitterProductCountMax", data.EmitterProductCountMax);
    file.Required("EmitterProductDuration", data.EmitterProductDuration);
    file.Required("EmitterProductMinDegree", data.EmitterProductMinDegree);
    file.Required("EmitterProductMaxDegree", data.EmitterProductMaxDegree);
    file.Required("ParticleMoveEaseType", data.ParticleMoveEaseType);
    file.Required("ParticleMoveSpeedMin", data.ParticleMoveSpeedMin);
    file.Required("ParticleMoveSpeedMax", data.ParticleMoveSpeedMax);
    file.Required("ParticleLifeTimeMin", data.ParticleLifeTimeMin);
    file.Required("ParticleLifeTimeMax", data.ParticleLifeTimeMax);
    file.Required("ParticleEffectAnimSpan", data.ParticleEffectAnimSpan);
    file.Required("ParticleEffectRepeat", data.ParticleEffectRepeat);
    file.Required("ParticleMainEffect", data.ParticleMainEffect);
    file.Required("ParticleMaterial", data.ParticleMaterial);
    file.Required("ParticleScaleX", data.ParticleScaleX);
    file.Required("ParticleScaleY", data.ParticleScaleY);
    file.Required("ParticleScaleMulRandMin", data.ParticleScaleMulRandMin);
    file.Required("ParticleScaleMulRandMax", data.ParticleScaleMulRandMax);
    file.Optional("ParticlePriority", data.ParticlePriority);
    // The struct starts this at 0; set here, a file without the key gets 1 instead.
    data.ParticleStartAlpha = 1;
    file.Optional("ParticleStartAlpha", data.ParticleStartAlpha);
    file.Optional("ParticleDirectionOrigin", data.ParticleDirectionOrigin);
    file.Optional("ParticleRotateMin", data.ParticleRotateMin);
    file.Optional("ParticleRotateMax", data.ParticleRotateMax);
    file.Optional("ParticleRotateAdd", data.ParticleRotateAdd);
    file.Optional("ParticleRotateAttenuation", data.ParticleRotateAttenuation);
    file.Optional("Gravity", data.Gravity);
    file.Optional("Cavity", data.EmitterProductCavityRadius);
    // Required although it follows the optional keys. The position matters only for the message:
    // if "Gravity" does not parse and this key is missing, the failure names "Gravity".
    file.Required("ParticleAlphaKillTime", data.ParticleAlphaKillTime);
    if (file.Failure()) return engine::Fail(*file.Failure());
    return data;
}

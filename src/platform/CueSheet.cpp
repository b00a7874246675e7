/*
 * Reads and writes the binary cue sheet and keeps its waves, its cues and an index from name to
 * place. Parse adds cues through AddCue, so a file meets the same rules as a sheet built in code.
 * Waves come before the cues that use them, because AddCue refuses a wave index that isn't there
 * yet.
 */
#include "platform/CueSheet.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

namespace platform {
namespace {

constexpr std::uint8_t LoopFlag = 1;

}  // namespace

engine::Result<CueSheet> CueSheet::Parse(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    if (!reader.Tag("TCUE")) return engine::Fail("cue sheet: not a cue sheet");
    const auto version = reader.U16();
    const auto waveCount = reader.U16();
    const auto cueCount = reader.U16();
    // Reads after a failed one fail too, so a cue count proves that the version and the wave count
    // were read.
    if (!cueCount) return engine::Fail("cue sheet: truncated header");
    if (*version != Version)
        return engine::Fail("cue sheet: version " + std::to_string(*version) + " is not supported");

    CueSheet sheet;
    for (std::uint16_t i = 0; i < *waveCount; ++i) {
        const auto size = reader.U32();
        // The wave parser gets just the bytes of its own wave and can't run into the next one.
        const auto body = size ? reader.Bytes(*size) : std::nullopt;
        if (!body) return engine::Fail("cue sheet: wave " + std::to_string(i) + " runs past the end");
        auto wave = WaveFile::Parse(*body);
        if (!wave) return engine::Fail("cue sheet: wave " + std::to_string(i) + ": " + wave.Error());
        sheet.waves_.push_back(std::move(wave).Value());
    }
    for (std::uint16_t i = 0; i < *cueCount; ++i) {
        const auto length = reader.U8();
        // Every read after a failed one fails too, so the check of the last read covers the cue.
        const auto name = reader.Bytes(length.value_or(0));
        const auto wave = reader.U16();
        const auto flags = reader.U8();
        if (!flags) return engine::Fail("cue sheet: cue " + std::to_string(i) + " runs past the end");
        // Flags of 3 leave 2 once the loop bit is masked out, so the cue is refused.
        if ((*flags & ~LoopFlag) != 0)
            return engine::Fail("cue sheet: cue " + std::to_string(i) + " has unknown flags");
        auto added = sheet.AddCue(std::string(name->begin(), name->end()), *wave, (*flags & LoopFlag) != 0);
        if (!added) return engine::Fail("cue sheet: cue " + std::to_string(i) + ": " + added.Error());
    }
    if (!reader.AtEnd()) return engine::Fail("cue sheet: bytes after the last cue");
    return sheet;
}

std::vector<std::uint8_t> CueSheet::Encode() const {
    ByteWriter writer;
    writer.Tag("TCUE");
    writer.U16(Version);
    // The casts lose nothing: neither list can exceed 65535 entries, and AddCue limits names to
    // 255 bytes.
    writer.U16(static_cast<std::uint16_t>(waves_.size()));
    writer.U16(static_cast<std::uint16_t>(cues_.size()));
    for (const WaveFile& wave : waves_) {
        const auto bytes = wave.Encode();
        writer.U32(static_cast<std::uint32_t>(bytes.size()));
        writer.Bytes(bytes);
    }
    for (const Cue& cue : cues_) {
        writer.U8(static_cast<std::uint8_t>(cue.name.size()));
        writer.Tag(cue.name);
        writer.U16(cue.wave);
        writer.U8(cue.loop ? LoopFlag : 0);
    }
    return writer.Take();
}

engine::Result<std::uint16_t> CueSheet::AddWave(WaveFile wave) {
    if (waves_.size() >= MaxEntries) return engine::Fail("cue sheet: too many waves");
    waves_.push_back(std::move(wave));
    // With at most 65535 waves the last index is 65534, which fits.
    return static_cast<std::uint16_t>(waves_.size() - 1);
}

engine::Result<void> CueSheet::AddCue(std::string name, std::uint16_t wave, bool loop) {
    if (name.empty() || name.size() > MaxNameLength) return engine::Fail("cue name must have 1 to 255 bytes");
    if (wave >= waves_.size())
        return engine::Fail("cue " + name + " refers to wave " + std::to_string(wave) + ", which is not there");
    if (Find(name)) return engine::Fail("cue " + name + " is there twice");
    if (cues_.size() >= MaxEntries) return engine::Fail("cue sheet: too many cues");
    // The index copies the name before the next line moves it away, and the size before the push
    // is the place the cue will get.
    index_.emplace(name, cues_.size());
    cues_.push_back({std::move(name), wave, loop});
    return {};
}

// The pointer leads into cues_, so a later AddCue can leave it dangling.
const CueSheet::Cue* CueSheet::Find(std::string_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &cues_[found->second];
}

}  // namespace platform

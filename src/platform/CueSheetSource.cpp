/*
 * Turns the text form into a cue sheet in two steps. Parse checks the shape of each line and keeps
 * its number; Build loads the waves and adds the cues, putting that number before any error.
 * Duplicate cue names thus come to light only in Build, through AddCue.
 */
#include "platform/CueSheetSource.h"

#include <map>
#include <sstream>

namespace platform {

engine::Result<CueSheetSource> CueSheetSource::Parse(std::string_view text) {
    CueSheetSource source;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so the numbers match the text.
        ++number;
        std::istringstream words(line);
        std::vector<std::string> fields;
        // Splitting at whitespace also drops the carriage return of a CRLF line.
        for (std::string word; words >> word;) fields.push_back(word);
        // The test for no fields must come first, since front() needs a word.
        if (fields.empty() || fields.front().front() == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (fields.size() < 2 || fields.size() > 3)
            return engine::Fail(where + "expected a cue name, a wave file and perhaps \"loop\"");
        if (fields.size() == 3 && fields[2] != "loop") return engine::Fail(where + "unknown option " + fields[2]);
        source.entries_.push_back({fields[0], fields[1], fields.size() == 3, number});
    }
    if (source.entries_.empty()) return engine::Fail("cue sheet source has no cues");
    return source;
}

engine::Result<CueSheet> CueSheetSource::Build(const WaveLoader& load) const {
    CueSheet sheet;
    // Keyed by the name as written: "a.wav" and "./a.wav" are loaded as two waves.
    std::map<std::string, std::uint16_t> waves;  // file to wave index
    for (const Entry& entry : entries_) {
        const std::string where = "line " + std::to_string(entry.line) + ": ";
        auto known = waves.find(entry.wave);
        // The loader runs at the first mention of a file; later cues reuse the index.
        if (known == waves.end()) {
            auto bytes = load(entry.wave);
            if (!bytes) return engine::Fail(where + bytes.Error());
            auto wave = WaveFile::Parse(*bytes);
            if (!wave) return engine::Fail(where + entry.wave + ": " + wave.Error());
            auto index = sheet.AddWave(std::move(wave).Value());
            if (!index) return engine::Fail(where + index.Error());
            known = waves.emplace(entry.wave, *index).first;
        }
        auto added = sheet.AddCue(entry.name, known->second, entry.loop);
        if (!added) return engine::Fail(where + added.Error());
    }
    return sheet;
}

}  // namespace platform

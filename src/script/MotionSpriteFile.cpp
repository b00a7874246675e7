/*
 * Cuts the text line by line into records, carrying the current motion name from one line to the
 * next. Along the way it collects the motion and frame pairs already taken, the motions that have
 * an anchor and the motions that have frames. The last two are compared only after the loop, so an
 * anchor may stand below the frames it belongs to.
 */
#include "script/MotionSpriteFile.h"

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "sdk/core/TryParseInt32.h"
#include "ui/extensions/FloatExtentions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <utility>

namespace {

/// The first FieldCount fields of the line; fewer when the line has fewer.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    // The sixth field still ends at the next comma, so "a,1,0,0,10,20,x" gives "20" last and drops
    // "x". The views point into the caller's text.
    while (fields.size() < MotionSpriteFile::FieldCount) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

// Reads fields 2 to 5 unchecked, so the caller must have made sure of six fields first.
std::optional<engine::Rect> ReadRect(const std::vector<std::string_view>& fields) {
    std::array<float, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto value = FloatExtentions::TryParseF(fields[2 + i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return engine::Rect{values[0], values[1], values[2], values[3]};
}

}  // namespace

std::vector<MotionSpriteLine> MotionSpriteFile::Parse(std::string_view text, std::string_view fileName) {
    text = engine::WithoutByteOrderMark(text);
    const auto skip = [&](std::size_t lineNumber, std::string_view reason) {
        engine::Log(engine::LogLevel::Warning, fmt::format("{} line {}: {}, skipped", fileName, lineNumber, reason));
    };
    std::vector<MotionSpriteLine> lines;
    std::set<std::pair<std::string, int32_t>> seen;
    std::set<std::string> anchored;
    std::vector<std::string> motions;
    std::string motion;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        ++lineNumber;
        // Otherwise a blank line ending in "\r\n" would not count as empty, and the carriage
        // return would stay in the last rectangle value.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const auto fields = SplitFields(line);
        if (fields.size() < FieldCount) {
            skip(lineNumber, "fewer than six fields");
            continue;
        }
        // A skipped line still names the motion that the lines after it continue.
        if (!fields[0].empty()) motion = fields[0];
        const std::string& lineMotion = motion;
        MotionSpriteLine parsed;
        parsed.motion = lineMotion;
        if (fields[1] != AnchorWord) {
            const auto no = Tessera::TryParseInt32(fields[1]);
            if (!no || *no < 1) {
                skip(lineNumber, "the frame number is neither a whole number from 1 nor \"anchor\"");
                continue;
            }
            parsed.no = *no;
            // Sprites count from 0 and frames from 1: "wait" with 3 gives "wait-02". The prefix is
            // the line's own first field, so a continuing line with 3 gives "02".
            parsed.spriteName = fmt::format("{}{}{:02d}", fields[0], fields[0].empty() ? "" : "-", *no - 1);
        }
        const auto rect = ReadRect(fields);
        if (!rect) {
            skip(lineNumber, "a rectangle value is not a number");
            continue;
        }
        // A pair is taken only once its number and rectangle have parsed, so a broken line does
        // not block a later good one. An anchor counts as frame 0, so a second anchor of a motion
        // is refused as well.
        if (!seen.emplace(lineMotion, parsed.no).second) {
            skip(lineNumber, fmt::format("frame {} of \"{}\" is given twice", parsed.no, lineMotion));
            continue;
        }
        parsed.rect = *rect;
        // The vector keeps the order of first appearance for the warnings below; a motion with
        // nothing but an anchor is not entered.
        if (parsed.no == 0) anchored.insert(lineMotion);
        else if (std::find(motions.begin(), motions.end(), lineMotion) == motions.end()) motions.push_back(lineMotion);
        lines.push_back(std::move(parsed));
    }
    for (const std::string& name : motions)
        if (!anchored.contains(name))
            engine::Log(engine::LogLevel::Warning,
                        fmt::format("{}: motion \"{}\" has no anchor line, its frames are placed from the origin", fileName, name));
    return lines;
}

/*
 * Checks an action script line by line and collects a message per finding. CheckFile reads the
 * file and hands its text to ScritptCheck, which normalizes it with Lines and feeds the lines to
 * one Checker; Fields cuts a line at spaces into time, subject, command and arguments. The Checker
 * carries the known subjects and the last accepted time from line to line, so lines must arrive in
 * script order. A line starting with "[" resets both.
 */
#include "debug/CheckActionScript.h"

#include "script/TvActionScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// The ideographic space between "行目" and "->" is part of the messages.
constexpr std::string_view LineMark = " 行目　->";

/// The text with every run of spaces made one space and the spaces at the start of each line
/// dropped, split at line feeds, each line without carriage returns and then without tabs. Tabs go
/// last, so a tab between two spaces leaves an empty field.
std::vector<std::string> Lines(std::string_view text) {
    // Starts with one line, so the result is never empty, and only a line feed adds another: index
    // i here is line i + 1 of the script. For example "  0.5   self wait" followed by a carriage
    // return becomes "0.5 self wait".
    std::vector<std::string> lines(1);
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.emplace_back();
            lineStart = true;
            continue;
        }
        if (c == ' ') {
            while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
            if (!lineStart) lines.back() += ' ';
            continue;
        }
        lineStart = false;
        lines.back() += c;
    }
    for (std::string& line : lines)
        std::erase_if(line, [](char c) { return c == '\r' || c == '\t'; });
    return lines;
}

// Cuts at every single space, so a space at the end yields an empty last field: "0.5 self " gives
// "0.5", "self" and "". An empty line gives one empty field, which is why Line may read fields[0]
// unchecked. The views point into the line and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) return fields;
        start = space + 1;
    }
}

/// A finite decimal number taking the whole field; a leading "+" is allowed.
std::optional<float> ReadTime(std::string_view field) {
    // from_chars takes no leading plus, so "+1.5" is read as "1.5"; "+-1" keeps its plus and is
    // rejected.
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') field.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars also accepts "inf" and "nan", and it stops without an error at trailing text, so
    // "1.5s" is caught by the end test.
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

bool IsEaseName(std::string_view name) {
    const auto names = TvActionScript::GetEaseArray();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool FileExists(const std::filesystem::path& path) {
    // The error_code form reports failure without throwing; a path that cannot be examined counts
    // as missing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

class Checker {
public:
    explicit Checker(const std::filesystem::path& contentRoot) : contentRoot_(contentRoot) {}

    void Line(int32_t number, const std::string& line) {
        number_ = number;
        line_ = &line;
        malformedReported_ = false;
        const std::vector<std::string_view> fields = Fields(line);
        if (fields[0].empty() || fields[0].front() == '#') return;
        if (fields[0].front() == '[') {
            subjects_ = {"self", "system"};
            lastTime_ = 0;
        }
        if (fields.size() < 2) return;
        if (fields.size() < 3) {
            // No command field: neither the command nor the time can be read as the command's.
            Malformed();
            return;
        }
        // The command goes first because a wait clears lastTime_ before its own time is compared.
        Command(fields);
        Time(fields[0]);
    }

    std::string Result() const {
        std::string text;
        for (const std::string& error : errors_) text += error + "\n";
        return text;
    }

private:
    void Command(const std::vector<std::string_view>& fields) {
        const std::string_view command = fields[2];
        const bool creates = command == "create" || command == "prefab";
        const bool tween = command == "moveTo" || command == "rotTo" || command == "scaleTo";
        const bool wait = command == "wait" || command == "wait_cancel";
        // A subject is known from the line after its create or prefab onward; an unknown one does
        // not stop the ease and time checks.
        if ((tween || wait) && std::find(subjects_.begin(), subjects_.end(), fields[1]) == subjects_.end())
            Add("error " + std::to_string(number_) + std::string(LineMark) + "存在しない主語になります。 :" + std::string(fields[1]));
        if (wait) {
            // With lastTime_ at 1.5, a wait at 0.5 passes, and 0.5 becomes the limit for the next
            // line.
            lastTime_ = 0;
        } else if (creates) {
            if (fields.size() < 4 || (command == "prefab" && fields.size() < 6)) {
                Malformed();
                // The name is registered even though the line is incomplete, so later lines that
                // use it are not reported as well.
                if (fields.size() >= 4) subjects_.emplace_back(fields[3]);
                return;
            }
            if (command == "prefab") {
                const std::string name = std::string(fields[5]) + ".prefab";
                if (!FileExists(contentRoot_ / "Download" / std::string(fields[4]) / name))
                    Add("error " + std::to_string(number_) + std::string(LineMark) + "プレファブのファイルが存在しません。 :" +
                        std::string(fields[4]) + "/" + std::string(fields[5]));
            }
            subjects_.emplace_back(fields[3]);
        } else if (tween) {
            if (fields.size() < 4) {
                Malformed();
                return;
            }
            if (!IsEaseName(fields[3]))
                Add("error: " + std::to_string(number_) + std::string(LineMark) + "存在しないカーブタイプです。 :" + std::string(fields[3]));
        }
    }

    void Time(std::string_view field) {
        const std::optional<float> time = ReadTime(field);
        if (!time) {
            Malformed();
            return;
        }
        // Equal times pass. A time that goes back is not stored: after 2, a 1 is reported and a
        // following 1.5 is reported too.
        if (lastTime_ > *time) {
            Add("error: " + std::to_string(number_) + std::string(LineMark) + "過ぎた時間を設定しています。 :" + FloatText(*time));
            return;
        }
        lastTime_ = *time;
    }

    /// Once per line, whatever it lacks.
    void Malformed() {
        // Command and Time can both reject one line; the flag, cleared by Line, keeps that to one
        // message.
        if (malformedReported_) return;
        malformedReported_ = true;
        Add("error " + std::to_string(number_) + std::string(LineMark) + "書式が正しくありません。 :" + *line_);
    }

    void Add(std::string error) { errors_.push_back(std::move(error)); }

    const std::filesystem::path& contentRoot_;
    std::vector<std::string> errors_;
    std::vector<std::string> subjects_{"self", "system"};
    float lastTime_ = 0;
    int32_t number_ = 0;
    const std::string* line_ = nullptr;
    bool malformedReported_ = false;
};

}  // namespace

std::string CheckActionScript::ScritptCheck(std::string_view text, const std::filesystem::path& contentRoot) {
    if (text.empty()) return {};
    Checker checker(contentRoot);
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) checker.Line(static_cast<int32_t>(i + 1), lines[i]);
    return checker.Result();
}

int CheckActionScript::CheckFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                                 std::ostream& out, std::ostream& errors) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(file, error) : 0;
    if (!regular || error) {
        errors << "--check-script: cannot read " << file.string() << "\n";
        return 2;
    }
    // Tested before the text is allocated, so an oversized file costs no memory.
    if (size > MaxFileSize) {
        errors << "--check-script: larger than 16 MiB: " << file.string() << "\n";
        return 2;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that has shrunk since its size was taken makes the read fail; an empty one reads zero
    // bytes and ends with 0.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
        errors << "--check-script: cannot read " << file.string() << "\n";
        return 2;
    }
    const std::string findings = ScritptCheck(text, contentRoot);
    out << findings;
    out.flush();
    return findings.empty() ? 0 : 1;
}

/*
 * Turns a label piece into table entries in two passes of the same splitter: first at ":" into
 * entries, then at white space into key=value tokens. ReadToken fills one entry token by token,
 * and AddLabels stores it under its label. The first failure stops both passes.
 */
#include "scenario/UnitNameControl.h"

#include "scenario/ScenarioParams.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

/// The pieces of text between the separators, empty ones included.
template <typename Visit>
engine::Result<void> EachPiece(std::string_view text, std::string_view separators, Visit&& visit) {
    // "a::b" visits "a", "" and "b", and an empty text visits one empty piece. A failure from the
    // visitor ends the walk at once.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find_first_of(separators, start);
        auto visited = visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!visited) return visited;
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
}

engine::Result<void> ReadToken(std::string_view token, UnitNameControl::NameTabel& entry) {
    if (token.empty() || token.find("nameLabel") != std::string_view::npos) return {};
    const std::size_t equals = token.find('=');
    const std::string_view key = token.substr(0, equals);
    static constexpr std::array<std::string_view, 4> keys = {"label", "file", "pos", "y"};
    // Unknown keys are passed over before the "=" check, so a stray word is no failure.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return {};
    if (equals == std::string_view::npos) return engine::Fail("\"" + std::string(key) + "\" has no \"=\"");
    std::string_view value = token.substr(equals + 1);
    // The value ends at a second "=": "file=a=b" gives "a".
    value = value.substr(0, value.find('='));
    if (key == "label") entry.name = value;
    else if (key == "file") entry.fileName = value;
    else if (key == "pos") entry.pos = value;
    else {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), entry.y);
        // The whole value must be used up, so "12px" fails although it starts with digits.
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            return engine::Fail("\"y\" is not a whole number: \"" + std::string(value) + "\"");
    }
    return {};
}

}  // namespace

void UnitNameControl::DoAction(const std::string& cmdMessage) {
    const auto added = AddLabels(cmdMessage);
    if (!added) scenario_params::LogFailure("UnitNameControl", added.Error());
}

engine::Result<void> UnitNameControl::AddLabels(std::string_view cmdMessage) {
    std::string text;
    for (const char c : cmdMessage)
        if (c != '<' && c != '>') text += c;
    return EachPiece(text, ":", [&](std::string_view part) -> engine::Result<void> {
        NameTabel entry;
        auto read = EachPiece(part, " \t\r\n", [&](std::string_view token) { return ReadToken(token, entry); });
        if (!read) return read;
        // An entry without a label, such as the empty one after a trailing ":", is dropped
        // silently.
        if (entry.name.empty()) return {};
        // Copied because the entry is moved in the call below, while the failure message still
        // needs the name.
        const std::string key = entry.name;
        if (!m_UnitNameTable_.try_emplace(key, std::move(entry)).second)
            return engine::Fail("the label \"" + key + "\" is held already");
        return {};
    });
}

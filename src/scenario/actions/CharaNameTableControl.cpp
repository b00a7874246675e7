/*
 * Parses the speaker table's text into rows keyed by their "name" and answers lookups by their
 * "file". Loading passes the asset's bytes to Analyze, which adds to the rows already held, and
 * both public lookups go through FindRow. Once disposed, the table takes in nothing and finds
 * nothing, though its rows stay in memory.
 */
#include "scenario/actions/CharaNameTableControl.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace {

/// The pieces of text between the separators, empty ones included.
template <typename Visit>
void ForEachPiece(std::string_view text, char separator, Visit&& visit) {
    // The text "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so visitors
    // must cope with empty pieces.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

bool CharaNameTableControl::LoadTable() {
    if (m_Disposed_) return false;
    const auto asset = AssetBundleCache::GetTextAsset(TablePath);
    if (!asset) {
        engine::Log(engine::LogLevel::Warning, std::string("speaker table: no ") + TablePath);
        return false;
    }
    Analyze(asset->bytes);
    return true;
}

void CharaNameTableControl::Analyze(std::string_view data) {
    if (m_Disposed_) return;
    // A mark saved by an editor would otherwise belong to the first row's first key.
    ForEachPiece(engine::WithoutByteOrderMark(data), '\n', [&](std::string_view line) {
        // A file saved with CR LF line ends would otherwise keep the CR in every line's last value.
        if (line.ends_with('\r')) line.remove_suffix(1);
        Row row;
        ForEachPiece(line, ',', [&](std::string_view field) {
            const std::size_t equals = field.find('=');
            // "x=" passes with an empty value, while "x" and "x=1=2" are dropped. Of a key
            // repeated in one line, the first value stays.
            if (equals == std::string_view::npos || field.find('=', equals + 1) != std::string_view::npos) return;
            row.try_emplace(std::string(field.substr(0, equals)), field.substr(equals + 1));
        });
        const auto name = row.find("name");
        if (name == row.end()) return;
        // Copied because the row that owns the text is moved away in the next statement, and the
        // warning needs the name afterwards.
        const std::string key = name->second;
        if (!m_NameParams_.try_emplace(key, std::move(row)).second)
            engine::Log(engine::LogLevel::Warning, "speaker table: the name \"" + key + "\" is given twice; the first row stays");
    });
}

// A linear search, since the map is keyed by another field; the ordered map makes the first match
// the first in the file. The pointer is good only until rows are added.
const CharaNameTableControl::Row* CharaNameTableControl::FindRow(std::string_view keyName) const {
    if (m_Disposed_) return nullptr;
    for (const auto& [name, row] : m_NameParams_)
        if (const auto file = row.find("file"); file != row.end() && file->second == keyName) return &row;
    return nullptr;
}

bool CharaNameTableControl::IsTabelData(std::string_view keyName) const { return FindRow(keyName) != nullptr; }

std::string CharaNameTableControl::GetTableData(std::string_view keyName, std::string_view getName) const {
    const Row* row = FindRow(keyName);
    if (!row) return {};
    const auto field = row->find(getName);
    return field == row->end() ? std::string() : field->second;
}

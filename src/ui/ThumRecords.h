#pragma once
// How the thumbnails find the rows and records they refer to by id.

#include "content/MasterData.h"
#include "engine/Log.h"
#include "state/SaveData.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>

namespace thumbnail {

/// The table's row of the id; none when the table lacks it.
template <typename Row>
std::shared_ptr<const Row> FindRow(const MasterData::Map<int32_t, Row>& table, int32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

/// The same, logging a missing row of the kind.
template <typename Row>
std::shared_ptr<const Row> RowToShow(const MasterData::Map<int32_t, Row>& table, int32_t id, std::string_view kind) {
    auto row = FindRow(table, id);
    if (!row)
        engine::Log(engine::LogLevel::Warning,
                    "thumbnail: no " + std::string(kind) + " row " + std::to_string(id) + "; left empty");
    return row;
}

/// The first record of the list whose id (idOf) is the id; none when no record has it.
template <typename Record, typename IdOf>
std::shared_ptr<Record> FindRecord(const SaveData::List<Record>& list, int32_t id, IdOf idOf) {
    for (const auto& record : list)
        if (idOf(*record) == id) return record;
    return nullptr;
}

/// The record the variant holds when it is of that type; none otherwise.
template <typename Record, typename... Records>
std::shared_ptr<Record> Held(const std::variant<Records...>& saved) {
    const auto* record = std::get_if<std::shared_ptr<Record>>(&saved);
    return record ? *record : nullptr;
}

}  // namespace thumbnail

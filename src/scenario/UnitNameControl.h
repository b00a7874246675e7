#pragma once
// The label table of a story scene: "<nameLabel=" adds labels, each naming a file, a position word and
// a vertical offset. Made at every scene start and dropped with the scene.

#include "engine/Result.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

class UnitNameControl {
public:
    struct NameTabel {
        std::string name;
        std::string fileName;
        std::string pos;
        std::int32_t y = 0;
    };
    using Table = tsl::ordered_map<std::string, NameTabel>;

    /// The "<nameLabel=" piece: entries separated by ":", each of label, file, pos and y. A label held
    /// already, a known key without "=" or a y that is no whole number abandons the piece at that entry
    /// (logged); the entries before it stay.
    void DoAction(const std::string& cmdMessage);
    /// The same, returning the failure instead of logging it.
    engine::Result<void> AddLabels(std::string_view cmdMessage);
    const Table& UnitNameTable() const { return m_UnitNameTable_; }

private:
    Table m_UnitNameTable_;
};

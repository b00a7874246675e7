#pragma once
// One row of "help.csv": a heading of the help screen.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterHelp {
public:
    MasterHelp(int32_t id, std::string large_classification);
    /// The current row of "help.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterHelp> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& large_classification() const { return large_classification_; }

private:
    int32_t id_;
    std::string large_classification_;
};

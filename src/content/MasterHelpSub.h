#pragma once
// One row of "help_sub.csv": an entry of the help screen under its heading.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterHelpSub {
public:
    MasterHelpSub(int32_t id, int32_t group_id, int32_t alignment_sequence, std::string middle_classification,
                  std::string description);
    /// The current row of "help_sub.csv"; throws what the reader's getters and the conversions throw.
    static std::shared_ptr<const MasterHelpSub> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// The id of the heading ("help.csv") the entry belongs to.
    int32_t group_id() const { return group_id_; }
    int32_t alignment_sequence() const { return alignment_sequence_; }
    const std::string& middle_classification() const { return middle_classification_; }
    /// Without carriage returns; each "<br>" of the cell is a line feed.
    const std::string& description() const { return description_; }

private:
    int32_t id_;
    int32_t group_id_;
    int32_t alignment_sequence_;
    std::string middle_classification_;
    std::string description_;
};

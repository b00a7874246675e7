#pragma once
// One row of "virtual_money.csv": a kind of currency the shop deals in.

#include <cstdint>
#include <memory>
#include <optional>

class TableCsvReader;

class MasterVirtualMoney {
public:
    MasterVirtualMoney(int32_t id, int32_t item_type, std::optional<int32_t> relational_id, int32_t is_managed);
    /// The current row of "virtual_money.csv"; relational_id is always present, 0 for an empty cell.
    static std::shared_ptr<const MasterVirtualMoney> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t item_type() const { return item_type_; }
    const std::optional<int32_t>& relational_id() const { return relational_id_; }
    int32_t is_managed() const { return is_managed_; }

private:
    int32_t id_;
    int32_t item_type_;
    std::optional<int32_t> relational_id_;
    int32_t is_managed_;
};

/*
 * Builds an immutable currency record from one table row.
 */
#include "content/MasterVirtualMoney.h"

#include "content/TableCsvReader.h"

MasterVirtualMoney::MasterVirtualMoney(int32_t id, int32_t item_type, std::optional<int32_t> relational_id,
                                       int32_t is_managed)
    : id_(id), item_type_(item_type), relational_id_(relational_id), is_managed_(is_managed) {}

std::shared_ptr<const MasterVirtualMoney> MasterVirtualMoney::FromRow(const TableCsvReader& reader) {
    // GetInt yields a plain number for relational_id, so the optional is filled even when that
    // number is 0; an empty optional can come only from calling the constructor directly.
    return std::make_shared<const MasterVirtualMoney>(MasterVirtualMoney{
        reader.GetInt("id"), reader.GetInt("item_type"), reader.GetInt("relational_id"), reader.GetInt("is_managed")});
}

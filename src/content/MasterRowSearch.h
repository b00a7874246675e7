#pragma once
// The searches that the rows' navigation properties make in the lists and maps of the master data.

#include <memory>
#include <stdexcept>
#include <vector>

class MasterRowSearch {
public:
    /// The one row that matches. Throws std::runtime_error when none or more than one does.
    template <typename Row, typename Match>
    static const Row& Single(const std::vector<std::shared_ptr<const Row>>& rows, Match match) {
        const Row* found = nullptr;
        for (const auto& row : rows) {
            if (!match(*row)) continue;
            if (found) throw std::runtime_error("Sequence contains more than one matching element");
            found = row.get();
        }
        if (!found) throw std::runtime_error("Sequence contains no matching element");
        return *found;
    }

    /// The first row that matches. Throws std::runtime_error when none does.
    template <typename Row, typename Match>
    static const Row& First(const std::vector<std::shared_ptr<const Row>>& rows, Match match) {
        for (const auto& row : rows)
            if (match(*row)) return *row;
        throw std::runtime_error("Sequence contains no matching element");
    }

    /// The keyed table's row under the key; nullptr when it has none.
    template <typename Table, typename Key>
    static typename Table::mapped_type Find(const Table& table, const Key& key) {
        const auto found = table.find(key);
        return found != table.end() ? found->second : nullptr;
    }
};

#pragma once
// One row of "element_stone_awakening_item.csv": an element stone that awakens with an item of its own.

#include <cstdint>
#include <memory>

class MasterElementStone;
class MasterItem;
class TableCsvReader;

class MasterElementStoneAwakeningItem {
public:
    MasterElementStoneAwakeningItem(int32_t element_stone_awakening_item_id, int32_t element_stone_id,
                                    int32_t item_id);
    /// The current row of "element_stone_awakening_item.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterElementStoneAwakeningItem> FromRow(const TableCsvReader& reader);

    /// The "id" column.
    int32_t element_stone_awakening_item_id() const { return element_stone_awakening_item_id_; }
    int32_t element_stone_id() const { return element_stone_id_; }
    int32_t item_id() const { return item_id_; }

    /// The row of MasterData::elementStoneList under element_stone_id; throws std::out_of_range when
    /// there is none.
    const ::MasterElementStone& MasterElementStone() const;
    /// The row of MasterData::itemList under item_id; throws std::out_of_range when there is none.
    const ::MasterItem& MasterItem() const;

private:
    int32_t element_stone_awakening_item_id_;
    int32_t element_stone_id_;
    int32_t item_id_;
};

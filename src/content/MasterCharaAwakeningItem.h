#pragma once
// One row of "chara_awakening_item.csv": a character that awakens with an item of its own.

#include <cstdint>
#include <memory>

class MasterChara;
class MasterItem;
class TableCsvReader;

class MasterCharaAwakeningItem {
public:
    MasterCharaAwakeningItem(int32_t chara_awakening_item_id, int32_t chara_id, int32_t item_id);
    /// The current row of "chara_awakening_item.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterCharaAwakeningItem> FromRow(const TableCsvReader& reader);

    /// The "id" column.
    int32_t chara_awakening_item_id() const { return chara_awakening_item_id_; }
    int32_t chara_id() const { return chara_id_; }
    int32_t item_id() const { return item_id_; }

    /// The row of MasterData::charaList under chara_id; throws std::out_of_range when there is none.
    const ::MasterChara& MasterChara() const;
    /// The row of MasterData::itemList under item_id; throws std::out_of_range when there is none.
    const ::MasterItem& MasterItem() const;

private:
    int32_t chara_awakening_item_id_;
    int32_t chara_id_;
    int32_t item_id_;
};

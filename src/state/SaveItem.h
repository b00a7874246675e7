#pragma once
// One held item stack; the soft currency is the stack of master item 3.

#include <cstdint>

class MasterItem;
namespace net::wire { struct UserItem; }

/// The members that read master rows are defined in state_possession, which links the master data.
class SaveItem {
public:
    static constexpr int32_t ITEM_MAX = 99999;
    /// The cap of gems and of the soft currency.
    static constexpr int32_t GEM_GLINT_MAX = 99999999;

    SaveItem() = default;
    explicit SaveItem(const net::wire::UserItem& row);

    /// The row of ItemId; throws std::out_of_range when the item table lacks it.
    const ::MasterItem& MasterItem() const;

    int32_t Id = 0;
    int32_t ItemId = 0;
    int32_t Number = 0;
};

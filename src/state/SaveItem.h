#pragma once
// One held item stack; the soft currency is the stack of master item 3.

#include <cstdint>

class SaveItem {
public:
    static constexpr int32_t ITEM_MAX = 99999;
    /// The cap of gems and of the soft currency.
    static constexpr int32_t GEM_GLINT_MAX = 99999999;

    int32_t Id = 0;
    int32_t ItemId = 0;
    int32_t Number = 0;
};

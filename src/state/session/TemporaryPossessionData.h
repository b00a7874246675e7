#pragma once
// What the possession screen carries across its pages and entries: the category an in-app link chose
// and the equipment picked for sale.

#include "state/SaveData.h"
#include "state/session/PossessionCategory.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Static holder, main thread only, never written to disk. The possession screen resets the category
/// to Item once it has switched to it; the sell page clears the picks whenever it builds its list.
class TemporaryPossessionData {
public:
    static PossessionCategory& DeeplinkCategory();
    /// User ids of the equipment picked for sale, in the order picked. The list object is never replaced.
    static std::vector<int32_t>& SelectedEquipmentIdList();
    /// A new list: for each picked id in order, the first held equipment with it. An id that names no
    /// held equipment is skipped.
    static std::vector<std::shared_ptr<SaveEquipment>> GetSelectedEquipmentList();
    /// Tests only: Item, no picks (the list object kept).
    static void Reset();
};

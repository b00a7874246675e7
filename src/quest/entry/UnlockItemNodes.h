#pragma once
// The nodes the two unlock-item popups share, and their filling for one item and required count.

#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
class MasterItem;

struct UnlockItemNodes {
    UnlockItemNodes() = default;
    /// messagePath names the popup's own message node; missing nodes stay empty.
    UnlockItemNodes(const engine::Object& root, const char* messagePath);

    engine::Ref<engine::Object> ThumPosition;   ///< "Ref_UnlockItem/Ref_UnlockItemThumPosition"
    engine::Ref<engine::Text> ItemName;         ///< "Ref_UnlockItem/Ref_UnlockItem_Name"
    engine::Ref<engine::Text> PossessionCount;  ///< "Ref_UnlockItem/Ref_PossessionItemNum/Ref_PossessionItemNumText"
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Button> OkButton;       ///< "Ref_button_OK"

    /// The item's card without its detail popup, its name, the count held now, and the message with
    /// "<item_name>" and "<item_num>" replaced.
    void Fill(const MasterItem& item, int32_t requiredCount) const;
};

#pragma once
// What the member picker and its confirmations share: the slot numbers of the equipment columns, the
// selected mark of a grid thumbnail and the disposal of a thumbnail they hold.

#include "content/EquipmentCategory.h"
#include "engine/Ref.h"
#include "ui/CharacterColumnType.h"

#include <cstdint>
#include <memory>
#include <optional>

class SaveEquipment;
class SaveParty;
class Thum205x115Extend;

namespace party_edit {

inline constexpr CharacterColumnType EquipmentSlots[] = {CharacterColumnType::Equipment_1, CharacterColumnType::Equipment_2,
                                                         CharacterColumnType::Equipment_3};

/// 1 to 3 for Equipment_1 to Equipment_3.
inline int32_t SlotNumber(CharacterColumnType slot) {
    return static_cast<int32_t>(slot) - static_cast<int32_t>(CharacterColumnType::Equipment_1) + 1;
}
/// The row's field of the slot (1 to 3; any other gives slot 3's).
int32_t& SlotField(SaveParty& row, int32_t slot);
int32_t SlotId(const SaveParty& row, int32_t slot);
/// None when the master table lacks the piece's row.
std::optional<EquipmentCategory> CategoryOf(const SaveEquipment& piece);
/// The equipment the thumbnail shows; nullptr without one.
std::shared_ptr<SaveEquipment> PieceOf(const engine::Ref<Thum205x115Extend>& thum);
/// Whether both pieces have a known category and it is the same.
bool SameCategory(const SaveEquipment& a, const SaveEquipment& b);

/// Shows or hides the selected mark loaded beside the thumbnail.
void SetSelectedMark(Thum205x115Extend& thum, bool shown);
/// Taken out of the tree at once, destroyed at the end of the frame; the handle becomes none.
void Discard(engine::Ref<Thum205x115Extend>& held);

}  // namespace party_edit

/*
 * Reads and writes equipment slots of a team row by number, compares pieces by category, and marks
 * or disposes of thumbnails. PieceOf leads from a held thumbnail to its equipment, which
 * SameCategory then checks through CategoryOf.
 */
#include "roster/party/PartyEditMarks.h"

#include "content/MasterEquipment.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/party/PossesionThumSelected.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveParty.h"
#include "ui/Thum205x115Extend.h"

#include <stdexcept>

namespace party_edit {

int32_t& SlotField(SaveParty& row, int32_t slot) {
    return slot == 1 ? row.user_equipment_id_1 : slot == 2 ? row.user_equipment_id_2 : row.user_equipment_id_3;
}

int32_t SlotId(const SaveParty& row, int32_t slot) {
    return slot == 1 ? row.user_equipment_id_1 : slot == 2 ? row.user_equipment_id_2 : row.user_equipment_id_3;
}

std::optional<EquipmentCategory> CategoryOf(const SaveEquipment& piece) {
    try {
        return piece.MasterEquipment().category_id();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// An empty handle and a thumbnail without equipment both give nullptr, so callers test once.
std::shared_ptr<SaveEquipment> PieceOf(const engine::Ref<Thum205x115Extend>& thum) {
    const Thum205x115Extend* shown = thum.Get();
    return shown ? shown->ReferencedSaveEquipmentData() : nullptr;
}

// The first category must be known: two empty optionals compare equal, and two pieces missing from
// the master table would otherwise count as one category.
bool SameCategory(const SaveEquipment& a, const SaveEquipment& b) {
    const auto first = CategoryOf(a);
    return first && first == CategoryOf(b);
}

void SetSelectedMark(Thum205x115Extend& thum, bool shown) {
    const engine::Object& root = thum.GetObject();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Object& child = root.Child(i);
        if (child.GetComponent<PossesionThumSelected>()) child.SetActive(shown);
    }
}

void Discard(engine::Ref<Thum205x115Extend>& held) {
    if (Thum205x115Extend* thum = held.Get()) {
        thum->GetObject().SetActive(false);
        // Detached right away because the destruction comes later; until then it would still be
        // found under its old holder.
        thum->GetObject().SetParent(nullptr, false);
        thum->GetRuntime().Destroy(thum->GetObject());
    }
    held = nullptr;
}

}  // namespace party_edit

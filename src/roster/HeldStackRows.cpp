/*
 * Turns the text fields of an answer's item or material row into a new stack object and hands it
 * to the possession overwrites. Both functions parse and check the row before they build anything,
 * so a refused row leaves the held stacks untouched.
 */
#include "roster/HeldStackRows.h"

#include "sdk/core/TryParseInt32.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/possession/PossessionOverwrites.h"

#include <memory>

namespace {

/// The server counts a row only when it names the user's stack.
bool NamesAHeldStack(const net::wire::Text& id) { return id && !id->empty(); }

}  // namespace

namespace held_stacks {

std::optional<int32_t> Counted(const net::wire::Text& text) { return text ? Tessera::TryParseInt32(*text) : std::nullopt; }

bool TakeItemRow(const net::wire::UserItem& row) {
    const auto itemId = Counted(row.item_id);
    const auto number = Counted(row.number);
    // A number of 0 passes and is written as an empty stack, while "-1" or a text that is no
    // number refuses the row.
    if (!NamesAHeldStack(row.id) || !itemId || !number || *number < 0) return false;
    auto item = std::make_shared<SaveItem>();
    // Only the presence of the id was checked, so an id that is no 32-bit number still lets the
    // row through, with Id 0.
    item->Id = Counted(row.id).value_or(0);
    item->ItemId = *itemId;
    item->Number = *number;
    PossessionOverwrites::OverwriteItem(std::move(item));
    return true;
}

bool TakeMaterialRow(const net::wire::UserMaterial& row) {
    const auto materialId = Counted(row.material_id);
    const auto number = Counted(row.number);
    // Same conditions as for an item row; keep the two in step.
    if (!NamesAHeldStack(row.id) || !materialId || !number || *number < 0) return false;
    auto material = std::make_shared<SaveMaterial>();
    material->Id = Counted(row.id).value_or(0);
    material->MaterialId = *materialId;
    material->Number = *number;
    PossessionOverwrites::OverwriteMaterial(std::move(material));
    return true;
}

}  // namespace held_stacks

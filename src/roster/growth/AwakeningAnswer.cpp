/*
 * Brings the held save data in line with the server's answer to an awakening. Apply first keeps a
 * clone of the base for AfterAwakeningEffect to read, then takes the item rows, then lets the
 * answer's row update the held record. The two results are independent: items can be applied while
 * the base is refused, and the other way round.
 */
#include "roster/growth/AwakeningAnswer.h"

#include "content/MasterData.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "roster/HeldStackRows.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using held_stacks::Counted;

// Null entries are passed over and the first match wins. The pointer returned shares the held
// record, so a change made through it shows in the list.
template <typename Record>
std::shared_ptr<Record> HeldWithId(const SaveData::List<Record>& held, int32_t id) {
    const auto found = std::find_if(held.begin(), held.end(), [id](const auto& record) { return record && record->id == id; });
    return found == held.end() ? nullptr : *found;
}

// Null stays null, so a base id that is not held clears the record from before instead of leaving
// that of an earlier awakening.
template <typename Record>
std::shared_ptr<Record> CloneOf(const std::shared_ptr<Record>& record) {
    return record ? record->Clone() : nullptr;
}

// A refused row does not stop the others: of three rows with a bad second one, two are applied and
// 2 is returned.
int32_t ApplyItems(const net::wire::List<net::wire::UserItem>& rows) {
    int32_t applied = 0;
    for (const auto& row : rows) {
        if (!held_stacks::TakeItemRow(row)) {
            engine::Log(engine::LogLevel::Warning, "awakening: an item row of the answer counts no item; it is skipped");
            continue;
        }
        ++applied;
    }
    return applied;
}

/// The held record of the row's id takes the row, when the row's master id is one the tables know.
template <typename Record, typename Row, typename Masters>
bool ApplyBase(const SaveData::List<Record>& held, const Row& row, const net::wire::Text& masterId, const Masters& masters,
               const char* kind) {
    // The record is found by the id in the answer, not by the base id given to Apply. This check
    // and the one on the master id both come before the update, so a refused row leaves the record
    // as it was.
    const auto id = Counted(row.id);
    const auto record = id ? HeldWithId(held, *id) : nullptr;
    if (!record) {
        engine::Log(engine::LogLevel::Warning, std::string("awakening: the answer's ") + kind + " row names no held record: " +
                                                   (row.id ? *row.id : std::string("none")) + "; no base changes");
        return false;
    }
    const auto master = Counted(masterId);
    if (!master || !masters.contains(*master)) {
        engine::Log(engine::LogLevel::Warning, std::string("awakening: the answer's ") + kind + " row names no master " +
                                                   (masterId ? *masterId : std::string("none")) + "; the base stays");
        return false;
    }
    record->ApplyServerResponseParam(row);
    return true;
}

}  // namespace

AwakeningAnswer::Applied AwakeningAnswer::Apply(EnhancementTopItem flow, int32_t baseId, const net::wire::ResponseData& answer) {
    Applied applied;
    switch (flow) {
        case EnhancementTopItem::AwakeningCharacter:
            // Cloned before ApplyBase, which changes the held record in place. If the awakening
            // raises the count from 1 to 2, the clone still says 1, and the effect picks its words
            // by that.
            SaveData::BeforeEnhancemntCharacter() = CloneOf(HeldWithId(SaveData::CharacterList(), baseId));
            applied.items = ApplyItems(answer.UserItemList);
            applied.base = ApplyBase(SaveData::CharacterList(), answer.UserCharacter, answer.UserCharacter.chara_id,
                                     MasterData::charaList(), "character");
            break;
        case EnhancementTopItem::AwakeningElementStone:
            SaveData::BeforeElementStone() = CloneOf(HeldWithId(SaveData::ElementStoneList(), baseId));
            applied.items = ApplyItems(answer.UserItemList);
            applied.base = ApplyBase(SaveData::ElementStoneList(), answer.UserElementStone,
                                     answer.UserElementStone.element_stone_id, MasterData::elementStoneList(), "element stone");
            break;
        // For any other flow neither the save data nor the records from before are touched, and
        // the result is returned as constructed.
        default:
            break;
    }
    return applied;
}

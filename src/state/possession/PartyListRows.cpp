/*
 * Treats the flat team list as teams of four rows and turns team and role into a row index. RowAt
 * is the single place that checks an index against the list; ReadRow and WriteMembers build on it,
 * one handing out copies and the other changing the shared row in place. CompactParty uses both to
 * tidy a team, and nothing here saves or sends the result.
 */
#include "state/possession/PartyListRows.h"

#include "engine/Log.h"
#include "state/SaveData.h"
#include "state/possession/SaveParty.h"

#include <array>
#include <string>

namespace party_rows {
namespace {

// nullptr for an index outside the list and also for a place that holds no record, so callers need
// one test. The pointer is borrowed from SaveData.
SaveParty* RowAt(int32_t index) {
    auto& rows = SaveData::PartyList();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

}  // namespace

// Role 2 of team 3 gives 2 + 12 - 5 = 9, the second row of the team that starts at row 8.
int32_t GetPartyListIndex(int32_t partyAttribute, int32_t partyRole) {
    // The roles 1 to 4 are those whose value minus one, taken as unsigned, is below 4.
    if (static_cast<uint32_t>(partyRole - 1) < static_cast<uint32_t>(RolesPerTeam))
        return partyRole + RolesPerTeam * partyAttribute - 5;
    return PartyAttributeToIndex(partyAttribute);
}

int32_t PartyAttributeToIndex(int32_t partyAttribute) { return RolesPerTeam * partyAttribute - RolesPerTeam; }

int32_t PartyRoleToIndex(int32_t partyRole) {
    return partyRole >= 1 && partyRole <= RolesPerTeam ? partyRole - 1 : 0;
}

SaveParty ReadRow(int32_t index) {
    const SaveParty* row = RowAt(index);
    return row ? *row : SaveParty();
}

bool WriteMembers(int32_t index, const SaveParty& members) {
    SaveParty* row = RowAt(index);
    if (!row) {
        engine::Log(engine::LogLevel::Warning, "team list: no row " + std::to_string(index) + " among " +
                                                   std::to_string(SaveData::PartyList().size()) + "; the write is dropped");
        return false;
    }
    // Copied field by field, since assigning the whole record would also replace the row's id and
    // party_number.
    row->user_character_id = members.user_character_id;
    row->user_element_stone_id = members.user_element_stone_id;
    row->user_equipment_id_1 = members.user_equipment_id_1;
    row->user_equipment_id_2 = members.user_equipment_id_2;
    row->user_equipment_id_3 = members.user_equipment_id_3;
    return true;
}

bool SameMembers(const SaveParty& a, const SaveParty& b) {
    return a.user_character_id == b.user_character_id && a.user_element_stone_id == b.user_element_stone_id &&
           a.user_equipment_id_1 == b.user_equipment_id_1 && a.user_equipment_id_2 == b.user_equipment_id_2 &&
           a.user_equipment_id_3 == b.user_equipment_id_3;
}

// Characters 5, 0, 8, 0 become 5, 8, 0, 0.
void CompactParty(int32_t partyAttribute) {
    const int32_t first = PartyAttributeToIndex(partyAttribute);
    // The new team is built here in full before any row is written, because the rows read are the
    // same ones that get overwritten.
    std::array<SaveParty, RolesPerTeam> compact{};
    std::size_t members = 0;
    for (int32_t place = 0; place < RolesPerTeam; ++place) {
        const SaveParty row = ReadRow(first + place);
        if (row.user_character_id == 0) continue;
        SaveParty& member = compact[members++];
        member.user_character_id = row.user_character_id;
        member.user_element_stone_id = row.user_element_stone_id;
        // Pointers let the loop fill the slots by number: pieces 0, 7, 9 are stored as 7, 9, 0.
        int32_t* slots[] = {&member.user_equipment_id_1, &member.user_equipment_id_2, &member.user_equipment_id_3};
        std::size_t filled = 0;
        for (const int32_t piece : {row.user_equipment_id_1, row.user_equipment_id_2, row.user_equipment_id_3})
            if (piece != 0) *slots[filled++] = piece;
    }
    // All four places are written, not just the filled ones; otherwise a character that moved
    // forward would also remain in its old row.
    for (int32_t place = 0; place < RolesPerTeam; ++place) {
        const int32_t index = first + place;
        // A row the list lacks reads as empty: writing its emptiness back changes nothing.
        if (!RowAt(index) && compact[static_cast<std::size_t>(place)].user_character_id == 0) continue;
        WriteMembers(index, compact[static_cast<std::size_t>(place)]);
    }
}

}  // namespace party_rows

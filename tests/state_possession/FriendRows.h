#pragma once
// A friend record's wire row with one character, one stone, one piece and one party slot.

#include "PossessionRows.h"
#include "net/FriendRecords.h"

namespace possession_rows {

inline net::wire::FriendDetail FriendRow(const char* status = "0") {
    net::wire::FriendDetail row;
    row.FriendMaster.search_id = "123456";
    net::wire::UserCharacter character;
    character.id = "41";
    character.chara_id = std::to_string(CharaId);
    character.level = "1";
    character.awakening_cnt = "1";
    row.FriendCharacterList.push_back(character);
    net::wire::UserElementStone stone;
    stone.id = "42";
    stone.element_stone_id = std::to_string(StoneId);
    row.FriendElementStoneList.push_back(stone);
    net::wire::UserEquipment piece;
    piece.id = "43";
    piece.equipment_id = std::to_string(EquipmentId);
    piece.level = "1";
    row.FriendEquipmentList.push_back(piece);
    net::wire::UserParty slot;
    slot.party_number = "3";
    slot.user_character_id = "41";
    slot.user_element_stone_id = "42";
    slot.user_equipment_id_2 = "43";
    row.FriendParty.push_back(slot);
    row.FriendStatus = status;
    return row;
}

}  // namespace possession_rows

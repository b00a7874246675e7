#pragma once
// The user's own characters, stones, equipment and party slots placed in the saved lists, over master
// rows that are already there (the sample set or rows placed by hand).

#include "net/RosterRecords.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"

#include <memory>
#include <string>

namespace saved_records {

/// A character of the row at the level as the server sends it, never awakened.
inline std::shared_ptr<SaveCharacter> OwnCharacter(int32_t charaId, int32_t level = 1) {
    net::wire::UserCharacter row;
    row.id = std::to_string(SaveData::CharacterList().size() + 1);
    row.chara_id = std::to_string(charaId);
    row.level = std::to_string(level);
    row.awakening_cnt = "1";
    auto character = std::make_shared<SaveCharacter>(row);
    SaveData::CharacterList().push_back(character);
    return character;
}

inline std::shared_ptr<SaveElementStone> OwnStone(int32_t stoneId, int32_t grade, int32_t skillLevel) {
    auto stone = std::make_shared<SaveElementStone>(stoneId, grade, skillLevel);
    stone->id = static_cast<int32_t>(SaveData::ElementStoneList().size()) + 1;
    SaveData::ElementStoneList().push_back(stone);
    return stone;
}

/// A piece at level 1, never combined.
inline std::shared_ptr<SaveEquipment> OwnPiece(int32_t equipmentId, int32_t skillLevel) {
    auto piece = std::make_shared<SaveEquipment>(equipmentId, 1, 0, skillLevel);
    piece->id = static_cast<int32_t>(SaveData::EquipmentList().size()) + 1;
    SaveData::EquipmentList().push_back(piece);
    return piece;
}

/// A slot of the first party holding the records; nullptr leaves a place empty.
inline std::shared_ptr<SaveParty> OwnSlot(const std::shared_ptr<SaveCharacter>& character,
                                          const std::shared_ptr<SaveElementStone>& stone = nullptr,
                                          const std::shared_ptr<SaveEquipment>& piece1 = nullptr,
                                          const std::shared_ptr<SaveEquipment>& piece2 = nullptr) {
    auto slot = std::make_shared<SaveParty>();
    slot->party_number = 1;
    slot->user_character_id = character ? character->id : 0;
    slot->user_element_stone_id = stone ? stone->id : 0;
    slot->user_equipment_id_1 = piece1 ? piece1->id : 0;
    slot->user_equipment_id_2 = piece2 ? piece2->id : 0;
    return slot;
}

}  // namespace saved_records

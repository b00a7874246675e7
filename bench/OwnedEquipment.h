#pragma once
// The owned equipment shared by the benchmarks of equipment lists: six master pieces over three
// categories and four rarities, owned pieces of them at levels 1 to 40, and the 24 teams, the first
// wearing piece 1.

#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/Rarity.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveParty.h"

#include <cstdint>
#include <memory>

/// Starts from empty stores; every lockedEvery-th piece is locked (0: none).
inline void AddOwnedEquipment(int32_t pieces, int32_t lockedEvery = 0) {
    MasterData::Reset();
    SaveData::Reset();
    PlayerCaches::Reset();
    constexpr EquipmentCategory categories[] = {EquipmentCategory::Weapon, EquipmentCategory::Body, EquipmentCategory::Head};
    for (int32_t group = 1; group <= 6; ++group)
        MasterData::equipmentList().insert_or_assign(
            30000 + group,
            std::make_shared<MasterEquipment>(30000 + group, group, "Piece", categories[group % 3],
                                              static_cast<Rarity>(group % 4 + 1), AttackType::Attack, 10, 200, 10, 200,
                                              10, 200, 40, 5, 0, 0.0f, 100, 100, 10, 50, 0, "", 0));
    for (int32_t id = 1; id <= pieces; ++id) {
        auto piece = std::make_shared<SaveEquipment>(30001 + id % 6, 1 + id % 40, 0, 1);
        piece->id = id;
        piece->locked = lockedEvery > 0 && id % lockedEvery == 0 ? 1 : 0;
        SaveData::EquipmentList().push_back(piece);
    }
    for (int32_t i = 0; i < 24; ++i) {
        auto row = std::make_shared<SaveParty>();
        row->id = i + 1;
        row->party_number = i / 4 + 1;
        SaveData::PartyList().push_back(row);
    }
    SaveData::PartyList()[0]->user_equipment_id_1 = 1;
}

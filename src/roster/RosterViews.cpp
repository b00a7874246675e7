#include "roster/RosterViews.h"

#include "engine/ComponentRegistry.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/detail/ElementStoneDetail.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/detail/ItemDetail.h"
#include "roster/detail/RosterDetailPopups.h"
#include "roster/party/StatusElementStone.h"
#include "roster/party/StatusEquipment.h"

void RegisterRosterViews(engine::ComponentRegistry& registry) {
    registry.Add<CharacterDetail>("CharacterDetail");
    registry.Add<ElementStoneDetail>("ElementStoneDetail");
    registry.Add<ItemDetail>("ItemDetail");
    registry.Add<EquipmentDetail>("EquipmentDetail");
    registry.Add<StatusElementStone>("StatusElementStone");
    registry.Add<StatusEquipment>("StatusEquipment");
    static RosterDetailPopups detailPopups;
    SetDetailPopups(&detailPopups);
}

void UnregisterRosterSeams() { SetDetailPopups(nullptr); }

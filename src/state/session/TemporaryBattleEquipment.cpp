/*
 * Finds the master row of a worn piece by its stored id on each call.
 */
#include "state/session/TemporaryBattleEquipment.h"

#include "content/MasterData.h"
#include "content/MasterRowSearch.h"

std::shared_ptr<const MasterEquipment> TemporaryBattleEquipment::MasterEquipment() const {
    return MasterRowSearch::Find(MasterData::equipmentList(), m_MasterEquipmentId);
}

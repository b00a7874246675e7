#include "roster/detail/EquipmentLockAnswer.h"

#include "content/MasterData.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "state/LenientNumber.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/PossessionOverwrites.h"

#include <algorithm>
#include <memory>
#include <string>

void EquipmentLockAnswer::Apply(const net::wire::ResponseData& answer) {
    const auto& owned = SaveData::EquipmentList();
    for (const auto& row : answer.UserEquipmentList) {
        const int32_t id = ParseInt32Leniently(row.id);
        const int32_t equipmentId = ParseInt32Leniently(row.equipment_id);
        const bool held = std::any_of(owned.begin(), owned.end(), [id](const auto& piece) { return piece && piece->id == id; });
        if (!held || !MasterData::equipmentList().contains(equipmentId)) {
            engine::Log(engine::LogLevel::Warning, "equipment lock: the answer's piece " + row.id.value_or("<none>") +
                                                       " of equipment " + row.equipment_id.value_or("<none>") +
                                                       " is not one the user holds; left out");
            continue;
        }
        PossessionOverwrites::OverwriteEquipment(std::make_shared<SaveEquipment>(row));
    }
}

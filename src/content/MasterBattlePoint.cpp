/*
 * Reads an event period's scoring row into an immutable shared object. FromRow takes the plain
 * cells itself and has BandOf gather the base and cap of each difficulty, so the two values stay
 * paired up to the constructor.
 */
#include "content/MasterBattlePoint.h"

#include "content/TableCsvReader.h"

#include <string>

namespace {

// The suffix completes both column names: "hard" reads damage_base_hard, then
// damage_upper_limit_hard. It must be spelled as in the table, so "veryhard" has no underscore.
MasterBattlePoint::DamageBand BandOf(const TableCsvReader& reader, const std::string& difficulty) {
    return {reader.GetInt("damage_base_" + difficulty), reader.GetInt("damage_upper_limit_" + difficulty)};
}

}  // namespace

// The five bands share one type, as do the three coefficients, so a swapped pair of arguments
// still compiles and stores values under the wrong names.
MasterBattlePoint::MasterBattlePoint(int32_t id, int32_t quest_event_period_id, float coefficient_sr,
                                     float coefficient_ur, float coefficient_le,
                                     int32_t specific_effectiveness_equipment,
                                     float specific_effectiveness_equipment_value, DamageBand normal, DamageBand hard,
                                     DamageBand veryhard, DamageBand extreme, DamageBand ultimate)
    : id_(id), quest_event_period_id_(quest_event_period_id), coefficient_sr_(coefficient_sr),
      coefficient_ur_(coefficient_ur), coefficient_le_(coefficient_le),
      specific_effectiveness_equipment_(specific_effectiveness_equipment),
      specific_effectiveness_equipment_value_(specific_effectiveness_equipment_value), normal_(normal), hard_(hard),
      veryhard_(veryhard), extreme_(extreme), ultimate_(ultimate) {}

std::shared_ptr<const MasterBattlePoint> MasterBattlePoint::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterBattlePoint>(MasterBattlePoint{
        reader.GetInt("id"), reader.GetInt("quest_event_period_id"), reader.GetFloat("coefficient_sr"),
        reader.GetFloat("coefficient_ur"), reader.GetFloat("coefficient_le"),
        reader.GetInt("specific_effectiveness_equipment"), reader.GetFloat("specific_effectiveness_equipment_value"),
        BandOf(reader, "normal"), BandOf(reader, "hard"), BandOf(reader, "veryhard"), BandOf(reader, "extreme"),
        BandOf(reader, "ultimate")});
}

#pragma once
// One row of "battle_point.csv": the scoring of an event period: coefficients by rarity, a bonus for one
// piece of equipment, a damage base and cap per difficulty.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterBattlePoint {
public:
    /// Damage base and cap of one difficulty.
    struct DamageBand {
        int32_t base;
        int32_t upper_limit;
    };

    MasterBattlePoint(int32_t id, int32_t quest_event_period_id, float coefficient_sr, float coefficient_ur,
                      float coefficient_le, int32_t specific_effectiveness_equipment,
                      float specific_effectiveness_equipment_value, DamageBand normal, DamageBand hard,
                      DamageBand veryhard, DamageBand extreme, DamageBand ultimate);
    /// The current row of "battle_point.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterBattlePoint> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// An id of MasterData::questEventPeriod.
    int32_t quest_event_period_id() const { return quest_event_period_id_; }
    float coefficient_sr() const { return coefficient_sr_; }
    float coefficient_ur() const { return coefficient_ur_; }
    float coefficient_le() const { return coefficient_le_; }
    int32_t specific_effectiveness_equipment() const { return specific_effectiveness_equipment_; }
    float specific_effectiveness_equipment_value() const { return specific_effectiveness_equipment_value_; }
    int32_t damage_base_normal() const { return normal_.base; }
    int32_t damage_upper_limit_normal() const { return normal_.upper_limit; }
    int32_t damage_base_hard() const { return hard_.base; }
    int32_t damage_upper_limit_hard() const { return hard_.upper_limit; }
    int32_t damage_base_veryhard() const { return veryhard_.base; }
    int32_t damage_upper_limit_veryhard() const { return veryhard_.upper_limit; }
    int32_t damage_base_extreme() const { return extreme_.base; }
    int32_t damage_upper_limit_extreme() const { return extreme_.upper_limit; }
    int32_t damage_base_ultimate() const { return ultimate_.base; }
    int32_t damage_upper_limit_ultimate() const { return ultimate_.upper_limit; }

private:
    int32_t id_;
    int32_t quest_event_period_id_;
    float coefficient_sr_;
    float coefficient_ur_;
    float coefficient_le_;
    int32_t specific_effectiveness_equipment_;
    float specific_effectiveness_equipment_value_;
    DamageBand normal_;
    DamageBand hard_;
    DamageBand veryhard_;
    DamageBand extreme_;
    DamageBand ultimate_;
};

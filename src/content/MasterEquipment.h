#pragma once
// One row of "equipment.csv": a piece of equipment, its stat bounds and passive skill, and what it is
// worth as an enhancement material.

#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "content/Rarity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MasterEquipmentSkillPassive;
class TableCsvReader;

class MasterEquipment {
public:
    MasterEquipment(int32_t id, int32_t equipment_group_id, std::string name, EquipmentCategory category_id,
                    Rarity rarity, AttackType attack_type, int32_t hp, int32_t max_hp, int32_t attack,
                    int32_t max_attack, int32_t defense, int32_t max_defense, int32_t max_level,
                    int32_t skill_passive_max_level, int32_t skill_passive_id, float skill_passive_rate,
                    int32_t sell_price, int32_t sell_price_rate, int32_t experience,
                    int32_t skill_passive_level_success_prob, int32_t is_enhance_only, std::string description,
                    int32_t non_display_flag);
    /// The current row of "equipment.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterEquipment> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// The variants of one piece share the group, their pictures and their count.
    int32_t equipment_group_id() const { return equipment_group_id_; }
    const std::string& name() const { return name_; }
    EquipmentCategory category_id() const { return category_id_; }
    Rarity rarity() const { return rarity_; }
    AttackType attack_type() const { return attack_type_; }
    int32_t hp() const { return hp_; }
    int32_t max_hp() const { return max_hp_; }
    int32_t attack() const { return attack_; }
    int32_t max_attack() const { return max_attack_; }
    int32_t defense() const { return defense_; }
    int32_t max_defense() const { return max_defense_; }
    int32_t max_level() const { return max_level_; }
    /// 0 or less: the piece has no skill level.
    int32_t skill_passive_max_level() const { return skill_passive_max_level_; }
    /// An id of MasterData::equipmentSkillPassive; less than 1 means none.
    int32_t skill_passive_id() const { return skill_passive_id_; }
    float skill_passive_rate() const { return skill_passive_rate_; }
    int32_t sell_price() const { return sell_price_; }
    /// Percentage of sell_price paid for a piece combined at least once.
    int32_t sell_price_rate() const { return sell_price_rate_; }
    int32_t experience() const { return experience_; }
    int32_t skill_passive_level_success_prob() const { return skill_passive_level_success_prob_; }
    /// 0: can be worn; 1: a material for experience only; 2: a material for skill levels only.
    int32_t is_enhance_only() const { return is_enhance_only_; }
    /// Without carriage returns, "<br>" turned into line feeds.
    const std::string& description() const { return description_; }
    /// 1 keeps the piece out of the sell list.
    int32_t non_display_flag() const { return non_display_flag_; }

    /// "eq" and the group id, zero-padded to at least five digits: the pictures of every variant.
    std::string GetResourceId() const;
    /// The passive skill row, nullptr for none. An id the table lacks is logged and answered by row 1;
    /// throws std::out_of_range when row 1 is missing too.
    const MasterEquipmentSkillPassive* MasterEquipmentSkillPassives() const;
    /// The passive skill's name, the empty text for none.
    std::string GetPassiveSkillName() const;

    /// The game constants below are looked up at each call. A missing constant or a rarity outside
    /// R to LE throws std::out_of_range; a constant that is no number counts as 0.
    double GetBaseExp() const;
    /// "ENHANCEMENT_EQUIPMENT_BASE_EXP" times the rarity's enhancement rate, divided by 100.
    static double GetBaseExp(Rarity rarity);
    /// max_level entries; entry i is the total experience at which the piece reaches level i + 1.
    std::vector<int32_t> GetRequireExpList() const;
    double GetBaseSkillLevelRate() const;
    /// "EQUIPMENT_SKILL_LEVEL_RATE_<rarity>", unscaled: the divisor of the skill-level-up chance.
    static double GetBaseSkillLevelRate(Rarity rarity);
    int32_t GetEnhancementCost() const;
    /// "ENHANCEMENT_COST_<rarity>": the Glint cost of one piece of that rarity used as a material.
    static int32_t GetEnhancementCost(Rarity rarity);

private:
    int32_t id_;
    int32_t equipment_group_id_;
    std::string name_;
    EquipmentCategory category_id_;
    Rarity rarity_;
    AttackType attack_type_;
    int32_t hp_;
    int32_t max_hp_;
    int32_t attack_;
    int32_t max_attack_;
    int32_t defense_;
    int32_t max_defense_;
    int32_t max_level_;
    int32_t skill_passive_max_level_;
    int32_t skill_passive_id_;
    float skill_passive_rate_;
    int32_t sell_price_;
    int32_t sell_price_rate_;
    int32_t experience_;
    int32_t skill_passive_level_success_prob_;
    int32_t is_enhance_only_;
    std::string description_;
    int32_t non_display_flag_;
};

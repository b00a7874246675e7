/*
 * Turns an equipment row into an unchanging object and derives from it what the stored columns
 * don't hold. Picture names come from the group id, the passive skill from its table, and the
 * experience, skill-level and cost figures from game constants keyed by rarity. The member
 * versions pass the piece's own rarity to the static ones, which also serve callers that have only
 * a rarity. Nothing derived is cached.
 */
#include "content/MasterEquipment.h"

#include "content/MasterCells.h"
#include "content/MasterData.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterGameConstant.h"
#include "content/StatusCalculate.h"
#include "content/TableCsvReader.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Only the description is altered on the way in; numbers are stored as given, without range
// checks, so minimum and maximum stats are not compared.
MasterEquipment::MasterEquipment(int32_t id, int32_t equipment_group_id, std::string name,
                                 EquipmentCategory category_id, Rarity rarity, AttackType attack_type, int32_t hp,
                                 int32_t max_hp, int32_t attack, int32_t max_attack, int32_t defense,
                                 int32_t max_defense, int32_t max_level, int32_t skill_passive_max_level,
                                 int32_t skill_passive_id, float skill_passive_rate, int32_t sell_price,
                                 int32_t sell_price_rate, int32_t experience,
                                 int32_t skill_passive_level_success_prob, int32_t is_enhance_only,
                                 std::string description, int32_t non_display_flag)
    : id_(id), equipment_group_id_(equipment_group_id), name_(std::move(name)), category_id_(category_id),
      rarity_(rarity), attack_type_(attack_type), hp_(hp), max_hp_(max_hp), attack_(attack), max_attack_(max_attack),
      defense_(defense), max_defense_(max_defense), max_level_(max_level),
      skill_passive_max_level_(skill_passive_max_level), skill_passive_id_(skill_passive_id),
      skill_passive_rate_(skill_passive_rate), sell_price_(sell_price), sell_price_rate_(sell_price_rate),
      experience_(experience), skill_passive_level_success_prob_(skill_passive_level_success_prob),
      is_enhance_only_(is_enhance_only), description_(MasterCells::MultiLineText(std::move(description))),
      non_display_flag_(non_display_flag) {}

std::shared_ptr<const MasterEquipment> MasterEquipment::FromRow(const TableCsvReader& reader) {
    // Most arguments are plain integers, so a column moved out of step with the constructor would
    // compile and silently fill the wrong field.
    return std::make_shared<const MasterEquipment>(MasterEquipment{
        reader.GetInt("id"), reader.GetInt("equipment_group_id"), reader.GetString("name"),
        static_cast<EquipmentCategory>(reader.GetInt("category_id")), static_cast<Rarity>(reader.GetInt("rarity")),
        static_cast<AttackType>(reader.GetInt("attack_type")), reader.GetInt("hp"), reader.GetInt("max_hp"),
        reader.GetInt("attack"), reader.GetInt("max_attack"), reader.GetInt("defense"), reader.GetInt("max_defense"),
        reader.GetInt("max_level"), reader.GetInt("skill_passive_max_level"), reader.GetInt("skill_passive_id"),
        reader.GetFloat("skill_passive_rate"), reader.GetInt("sell_price"), reader.GetInt("sell_price_rate"),
        reader.GetInt("experience"), reader.GetInt("skill_passive_level_success_prob"),
        reader.GetInt("is_enhance_only"), reader.GetString("description"), reader.GetInt("non_display_flag")});
}

// Built from the group id, not the row id: every variant in group 42 yields "eq00042".
std::string MasterEquipment::GetResourceId() const { return fmt::format("eq{:05d}", equipment_group_id_); }

const MasterEquipmentSkillPassive* MasterEquipment::MasterEquipmentSkillPassives() const {
    // Zero and negative ids mean no skill, and leave before the lookup so that they neither log
    // nor fall back to row 1.
    if (skill_passive_id_ < 1) return nullptr;
    const auto& passives = MasterData::equipmentSkillPassive();
    // Uses find rather than at, so an unknown id reaches the fallback below instead of throwing.
    // The returned pointer does not own the row.
    if (const auto found = passives.find(skill_passive_id_); found != passives.end()) return found->second.get();
    engine::Log(engine::LogLevel::Debug, "Not found Equipment Skill Id:" + std::to_string(skill_passive_id_));
    return passives.at(1).get();
}

// Returns a copy, since without a skill there is no stored name to refer to. An unknown skill id
// gives the name of row 1, through the fallback above.
std::string MasterEquipment::GetPassiveSkillName() const {
    const MasterEquipmentSkillPassive* passive = MasterEquipmentSkillPassives();
    return passive ? passive->name() : std::string();
}

double MasterEquipment::GetBaseExp() const { return GetBaseExp(rarity_); }

double MasterEquipment::GetBaseExp(Rarity rarity) {
    // The rate is a percentage: a base of 200 with a rate of 150 gives 200 * 150 / 100 = 300.
    // Working in double keeps any fraction, which a whole-number division would drop.
    const double rate = static_cast<double>(MasterGameConstant::GetByRarity("ENHANCEMENT_RARITY_RATE_", rarity).GetFloat());
    return static_cast<double>(MasterGameConstant::Get("ENHANCEMENT_EQUIPMENT_BASE_EXP").GetFloat()) * rate / 100;
}

// The list depends only on the level cap and the rarity, so pieces that agree in both share the
// same thresholds.
std::vector<int32_t> MasterEquipment::GetRequireExpList() const {
    return StatusCalculate::GetRequireExpList(max_level_, GetBaseExp());
}

double MasterEquipment::GetBaseSkillLevelRate() const { return GetBaseSkillLevelRate(rarity_); }

double MasterEquipment::GetBaseSkillLevelRate(Rarity rarity) {
    return static_cast<double>(MasterGameConstant::GetByRarity("EQUIPMENT_SKILL_LEVEL_RATE_", rarity).GetFloat());
}

int32_t MasterEquipment::GetEnhancementCost() const { return GetEnhancementCost(rarity_); }

int32_t MasterEquipment::GetEnhancementCost(Rarity rarity) {
    return MasterGameConstant::GetByRarity("ENHANCEMENT_COST_", rarity).GetInt();
}

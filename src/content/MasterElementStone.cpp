/*
 * Turns a stone row into an unchanging object that stores its skills as bare ids and follows them
 * into the other master tables at each call. Building a stone therefore needs no other table, and
 * a dangling id shows up only when it is followed. Growth figures come from game constants keyed
 * by rarity. For awakening, a stone's own item takes precedence, and only without one does the
 * rarity select from the common items.
 */
#include "content/MasterElementStone.h"

#include "content/MasterCells.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStoneAwakeningItem.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterGameConstant.h"
#include "content/MasterItem.h"
#include "content/TableCsvReader.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

/// 1 for R to 4 for LE; none for any other rarity.
std::optional<int32_t> RarityRank(Rarity rarity) {
    // The table's rarity number is cast without a check, so values outside the enum's named range
    // can arrive here. The cast back relies on R to LE being numbered 1 to 4 without gaps.
    if (rarity < Rarity::R || rarity > Rarity::LE) return std::nullopt;
    return static_cast<int32_t>(rarity);
}

/// The common stone awakening item of a rarity: 11 for R to 14 for LE.
int32_t CommonAwakeningItemId(int32_t rarityRank) { return MasterItem::ID_ELEMENTSTONE_AWAKE_R + rarityRank - 1; }

}  // namespace

// The description is normalised here rather than in FromRow, so a stone built directly gets the
// same line breaks.
MasterElementStone::MasterElementStone(int32_t id, std::string name, Attribute attribute, Rarity rarity,
                                       int32_t skill_active_id, float skill_active_rate,
                                       int32_t skill_active_max_level, int32_t skill_passive_id_1,
                                       int32_t skill_passive_id_2, int32_t skill_passive_id_3,
                                       int32_t skill_passive_id_4, std::string description)
    : id_(id), name_(std::move(name)), attribute_(attribute), rarity_(rarity), skill_active_id_(skill_active_id),
      skill_active_rate_(skill_active_rate), skill_active_max_level_(skill_active_max_level),
      skill_passive_id_1_(skill_passive_id_1), skill_passive_id_2_(skill_passive_id_2),
      skill_passive_id_3_(skill_passive_id_3), skill_passive_id_4_(skill_passive_id_4),
      description_(MasterCells::MultiLineText(std::move(description))) {}

std::shared_ptr<const MasterElementStone> MasterElementStone::FromRow(const TableCsvReader& reader) {
    // The constructor takes runs of plain integers, so two swapped columns would still compile;
    // keep this order in step with its parameters.
    return std::make_shared<const MasterElementStone>(MasterElementStone{
        reader.GetInt("id"), reader.GetString("name"), static_cast<Attribute>(reader.GetInt("attribute")),
        static_cast<Rarity>(reader.GetInt("rarity")), reader.GetInt("skill_active_id"),
        reader.GetFloat("skill_active_rate"), reader.GetInt("skill_active_max_level"),
        reader.GetInt("skill_passive_id_1"), reader.GetInt("skill_passive_id_2"), reader.GetInt("skill_passive_id_3"),
        reader.GetInt("skill_passive_id_4"), reader.GetString("description")});
}

std::string MasterElementStone::GetResourceId() const { return fmt::format("el{:05d}", id_); }

const MasterElementSkillActive& MasterElementStone::ElementSkillActive() const {
    return *MasterData::elementSkillActive().at(skill_active_id_);
}

// Takes two lookups, from the stone to its formation skill and from there to the pattern; either
// can throw. The leading :: is needed because the method's own name hides the class inside this
// scope.
const ::MasterFormationPattern& MasterElementStone::MasterFormationPattern() const {
    return *MasterData::formationPatternList().at(ElementSkillActive().formation_pattern_id());
}

const MasterElementSkillPassive& MasterElementStone::MainSkillPassive() const {
    return *MasterData::elementSkillPassive().at(skill_passive_id_1_);
}

const MasterElementSkillPassive& MasterElementStone::SubSkillPassive1() const {
    return *MasterData::elementSkillPassive().at(skill_passive_id_2_);
}

const MasterElementSkillPassive& MasterElementStone::SubSkillPassive2() const {
    return *MasterData::elementSkillPassive().at(skill_passive_id_3_);
}

// Reads the fourth passive id, which replaces the main skill rather than adding a third sub skill.
const MasterElementSkillPassive& MasterElementStone::ChangeMainSkillPassive() const {
    return *MasterData::elementSkillPassive().at(skill_passive_id_4_);
}

double MasterElementStone::GetBaseSkillLevelRate() const { return GetBaseSkillLevelRate(rarity_); }

double MasterElementStone::GetBaseSkillLevelRate(Rarity rarity) {
    return static_cast<double>(MasterGameConstant::GetByRarity("ELEMENTSTONE_SKILL_LEVEL_RATE_", rarity).GetFloat());
}

int32_t MasterElementStone::GetAwakeningCost() const { return GetAwakeningCost(rarity_); }

int32_t MasterElementStone::GetAwakeningCost(Rarity rarity) {
    return MasterGameConstant::GetByRarity("AWAKENING_COST_", rarity).GetInt();
}

// Scans the table row by row because the match is on the stone id, not the row's own id. If
// several rows name the same stone, the first one met wins.
std::optional<int32_t> MasterElementStone::OwnAwakeningItemId() const {
    for (const auto& row : MasterData::elementStoneAwakeningItem())
        if (row->element_stone_id() == id_) return row->item_id();
    return std::nullopt;
}

tsl::ordered_map<int32_t, int32_t> MasterElementStone::GetAwakeningItemIdAndCountPairs() const {
    // Tested before the rarity, so a stone with its own item gets this single pair even when its
    // rarity has no rank.
    if (const auto own = OwnAwakeningItemId()) return {{*own, 1}};
    tsl::ordered_map<int32_t, int32_t> pairs;
    const auto rank = RarityRank(rarity_);
    if (!rank) return pairs;
    // From the R item up: the item of the stone's own rarity takes number 0, each lower one the next.
    for (int32_t item = 1; item <= *rank; ++item)
        pairs.emplace(CommonAwakeningItemId(item), MasterGameConstant::AwakeningItemRequireNumber(*rank - item));
    // For rank 3 the map holds item 11 with require number 2, item 12 with number 1 and item 13
    // with number 0, in that order, since the ordered map keeps insertion order.
    return pairs;
}

// Uses the same precedence as the awakening cost but yields just one item: a stone of rank 4
// without its own item gives item 14, not the lower ones.
std::shared_ptr<const MasterItem> MasterElementStone::GetReplacementItem() const {
    if (const auto own = OwnAwakeningItemId()) return MasterData::itemList().at(*own);
    const auto rank = RarityRank(rarity_);
    return rank ? MasterData::itemList().at(CommonAwakeningItemId(*rank)) : nullptr;
}

/*
 * Holds one character row and answers questions that need other tables: experience needs, active
 * skill growth and awakening items. The skill queries all start from SortedGrowths, which filters
 * the character's growth group by skill type and orders it by level. The awakening queries first
 * look for an item of the character's own and fall back to the rarity. Nothing is cached, so each
 * call scans the tables again.
 */
#include "content/MasterChara.h"

#include "content/MasterCells.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaAwakeningItem.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterItem.h"
#include "content/StatusCalculate.h"
#include "content/TableCsvReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

// The description is converted here rather than in FromRow, so a record has real line feeds
// however it was built.
MasterChara::MasterChara(Columns columns) : columns_(std::move(columns)) {
    columns_.description = MasterCells::MultiLineText(std::move(columns_.description));
}

std::shared_ptr<const MasterChara> MasterChara::FromRow(const TableCsvReader& reader) {
    // Braces read the cells left to right in the order of Columns. The enum casts are unchecked: a
    // number without an enumerator is stored as it is.
    return std::make_shared<const MasterChara>(MasterChara(Columns{
        reader.GetInt("id"),
        reader.GetString("name"),
        reader.GetString("crown_name"),
        static_cast<Rarity>(reader.GetInt("rarity")),
        static_cast<Attribute>(reader.GetInt("attribute")),
        static_cast<AttackType>(reader.GetInt("attack_type")),
        static_cast<AttackRange>(reader.GetInt("attack_range")),
        reader.GetInt("max_level"),
        reader.GetInt("hp"),
        reader.GetInt("max_hp"),
        reader.GetInt("attack"),
        reader.GetInt("max_attack"),
        reader.GetInt("defense"),
        reader.GetInt("max_defense"),
        reader.GetInt("avoidance_prob"),
        reader.GetInt("max_avoidance_prob"),
        reader.GetInt("prism_burst_id"),
        reader.GetInt("chara_active_skill_growth_group_id"),
        reader.GetString("voice_actor"),
        reader.GetString("illustrator"),
        reader.GetString("description"),
        reader.GetInt("standing_id"),
    }));
}

// Zero-padded to at least five digits: id 123 gives "c00123", and a six-digit id is kept whole.
std::string MasterChara::GetResourceId() const { return fmt::format("c{:05d}", columns_.id); }

double MasterChara::GetBaseExp() const { return GetBaseExp(columns_.rarity); }

double MasterChara::GetBaseExp(Rarity rarity) {
    // The rate is a percentage: a base of 200 and a rate of 150 give 200 * 150 / 100 = 300.
    // Working in double keeps any fraction.
    const double rate = static_cast<double>(MasterGameConstant::GetByRarity("ENHANCEMENT_RARITY_RATE_", rarity).GetFloat());
    return static_cast<double>(MasterGameConstant::Get("ENHANCEMENT_CHARA_BASE_EXP").GetFloat()) * rate / 100;
}

std::vector<int32_t> MasterChara::GetRequireExpList() const {
    return StatusCalculate::GetRequireExpList(columns_.max_level, GetBaseExp());
}

int32_t MasterChara::GetAwakeningCost() const { return GetAwakeningCost(columns_.rarity); }

int32_t MasterChara::GetAwakeningCost(Rarity rarity) {
    return MasterGameConstant::GetByRarity("AWAKENING_COST_", rarity).GetInt();
}

MasterChara::Growths MasterChara::MasterCharaActiveSkillGrowths() const {
    Growths growths;
    // Rows come out in table order, which SortedGrowths relies on to settle equal levels; a group
    // without rows gives an empty list.
    for (const auto& row : MasterData::charaActiveSkillGrowth())
        if (row->group_id() == columns_.chara_active_skill_growth_group_id) growths.push_back(row);
    return growths;
}

MasterChara::Growths MasterChara::SortedGrowths(ActiveSkillType type) const {
    Growths growths = MasterCharaActiveSkillGrowths();
    std::erase_if(growths, [type](const auto& row) { return row->active_skill_type() != type; });
    // The sort is stable, so rows of equal chara_level keep their table order and the searches
    // below give repeatable results.
    std::stable_sort(growths.begin(), growths.end(),
                     [](const auto& a, const auto& b) { return a->chara_level() < b->chara_level(); });
    return growths;
}

int32_t MasterChara::GetMaxActiveSkillGrowthCount(ActiveSkillType type) const {
    return static_cast<int32_t>(SortedGrowths(type).size());
}

std::shared_ptr<const MasterCharaActiveSkillGrowth> MasterChara::GetCurrentActiveSkill(ActiveSkillType type,
                                                                                       int32_t level) const {
    const Growths growths = SortedGrowths(type);
    // Searching from the back finds the highest level reached: with rows at 1, 20 and 50, level 30
    // gives the row at 20. Among equal levels the last in the table wins. Below the first row the
    // result is null.
    const auto last = std::find_if(growths.rbegin(), growths.rend(),
                                   [level](const auto& row) { return row->chara_level() <= level; });
    return last != growths.rend() ? *last : nullptr;
}

std::shared_ptr<const MasterCharaActiveSkillGrowth> MasterChara::GetNextActiveSkill(ActiveSkillType type,
                                                                                    int32_t level) const {
    const Growths growths = SortedGrowths(type);
    // The bound is strict, so a row at exactly this level counts as current, not next: with rows
    // at 1, 20 and 50, level 20 gives the row at 50, and level 50 gives null.
    const auto first = std::find_if(growths.begin(), growths.end(),
                                    [level](const auto& row) { return row->chara_level() > level; });
    return first != growths.end() ? *first : nullptr;
}

int32_t MasterChara::GetCurrentActiveSkillGrowthCount(ActiveSkillType type, int32_t level) const {
    const Growths growths = SortedGrowths(type);
    // Counts rows, not distinct levels, so it agrees with GetMaxActiveSkillGrowthCount once the
    // last row is reached.
    return static_cast<int32_t>(
        std::count_if(growths.begin(), growths.end(), [level](const auto& row) { return row->chara_level() <= level; }));
}

int32_t MasterChara::GetActiveSkillLevel(ActiveSkillType type) const {
    const Growths growths = SortedGrowths(type);
    // front() on an empty vector is undefined, so a character without this skill type must be
    // stopped here.
    if (growths.empty()) throw std::runtime_error("Sequence contains no elements");
    return growths.front()->chara_level();
}

int32_t MasterChara::GetActivePrevSkillLevel(ActiveSkillType type, int32_t level) const {
    const Growths growths = SortedGrowths(type);
    // Strictly below level: with rows at 1, 20 and 50, level 20 gives 1, but level 30 gives 20,
    // which is the current row itself.
    const auto before = std::find_if(growths.rbegin(), growths.rend(),
                                     [level](const auto& row) { return row->chara_level() < level; });
    if (before != growths.rend()) return (*before)->chara_level();
    // Reached when no row lies below level. A row at exactly this level then gives its own level,
    // so a first row at 1 answers 1 for level 1; level 0 has no row at all and throws.
    const auto current = GetCurrentActiveSkill(type, level);
    if (!current)
        throw std::runtime_error("chara " + std::to_string(columns_.id) + " has no active skill at level " +
                                 std::to_string(level));
    return current->chara_level();
}

const MasterCharaSkillActive& MasterChara::PrismBurstMasterCharaSkillActive() const {
    // Returns a plain reference that does not keep the row alive; the table has to.
    return *MasterData::charaSkillActive().at(columns_.prism_burst_id);
}

std::optional<int32_t> MasterChara::OwnAwakeningItemId() const {
    for (const auto& row : MasterData::charaAwakeningItem())
        if (row->chara_id() == columns_.id) return row->item_id();
    return std::nullopt;
}

tsl::ordered_map<int32_t, int32_t> MasterChara::GetAwakeningItemIdAndCountPairs() const {
    // An item of the character's own replaces the whole rarity recipe, and exactly one is needed.
    if (const auto own = OwnAwakeningItemId()) return {{*own, 1}};
    switch (columns_.rarity) {
    // The index passed on is the item's distance below the character's rarity: for LE, the LE item
    // uses 0, UR 1 and SR 2. The map keeps insertion order, so callers see the lowest item first.
    case Rarity::LE:
        return {{MasterItem::ID_CHARA_AWAKE_SR, MasterGameConstant::AwakeningItemRequireNumber(2)},
                {MasterItem::ID_CHARA_AWAKE_UR, MasterGameConstant::AwakeningItemRequireNumber(1)},
                {MasterItem::ID_CHARA_AWAKE_LE, MasterGameConstant::AwakeningItemRequireNumber(0)}};
    case Rarity::UR:
        return {{MasterItem::ID_CHARA_AWAKE_SR, MasterGameConstant::AwakeningItemRequireNumber(1)},
                {MasterItem::ID_CHARA_AWAKE_UR, MasterGameConstant::AwakeningItemRequireNumber(0)}};
    case Rarity::SR: return {{MasterItem::ID_CHARA_AWAKE_SR, MasterGameConstant::AwakeningItemRequireNumber(0)}};
    case Rarity::R: break;
    }
    // A rarity without a recipe, such as R, needs nothing, so callers must accept an empty map.
    return {};
}

std::shared_ptr<const MasterItem> MasterChara::GetReplacementItem() const {
    // Same precedence as in GetAwakeningItemIdAndCountPairs; keep the two in step, or the item
    // shown here could differ from the one required there.
    if (const auto own = OwnAwakeningItemId()) return MasterData::itemList().at(*own);
    switch (columns_.rarity) {
    case Rarity::SR: return MasterData::itemList().at(MasterItem::ID_CHARA_AWAKE_SR);
    case Rarity::UR: return MasterData::itemList().at(MasterItem::ID_CHARA_AWAKE_UR);
    case Rarity::LE: return MasterData::itemList().at(MasterItem::ID_CHARA_AWAKE_LE);
    case Rarity::R: break;
    }
    // R without an item of its own ends here, so callers must check for null.
    return nullptr;
}

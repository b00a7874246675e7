#pragma once
// One row of "chara.csv": a playable character's fixed definition, and its rarity-keyed growth and
// awakening rules and skill-growth queries over the other character tables.

#include "content/ActiveSkillType.h"
#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "content/Rarity.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MasterCharaActiveSkillGrowth;
class MasterCharaSkillActive;
class MasterItem;
class TableCsvReader;

class MasterChara {
public:
    using Growths = std::vector<std::shared_ptr<const MasterCharaActiveSkillGrowth>>;

    /// The values of one row, in the table's column order.
    struct Columns {
        int32_t id = 0;
        std::string name;
        std::string crown_name;
        Rarity rarity = Rarity::R;
        Attribute attribute = Attribute::None;
        AttackType attack_type = AttackType::None;
        AttackRange attack_range = AttackRange::Short;
        int32_t max_level = 0;
        int32_t hp = 0;
        int32_t max_hp = 0;
        int32_t attack = 0;
        int32_t max_attack = 0;
        int32_t defense = 0;
        int32_t max_defense = 0;
        int32_t avoidance_prob = 0;
        int32_t max_avoidance_prob = 0;
        int32_t prism_burst_id = 0;
        int32_t chara_active_skill_growth_group_id = 0;
        std::string voice_actor;
        std::string illustrator;
        std::string description;
        int32_t standing_id = 0;
    };

    explicit MasterChara(Columns columns);
    /// The current row of "chara.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterChara> FromRow(const TableCsvReader& reader);

    int32_t id() const { return columns_.id; }
    const std::string& name() const { return columns_.name; }
    /// Shown before the name once the owned character has awakened more than three times.
    const std::string& crown_name() const { return columns_.crown_name; }
    Rarity rarity() const { return columns_.rarity; }
    Attribute attribute() const { return columns_.attribute; }
    AttackType attack_type() const { return columns_.attack_type; }
    AttackRange attack_range() const { return columns_.attack_range; }
    /// The level cap and the length of GetRequireExpList.
    int32_t max_level() const { return columns_.max_level; }
    /// The stats at level 1 and at max_level; the owned character interpolates between them.
    int32_t hp() const { return columns_.hp; }
    int32_t max_hp() const { return columns_.max_hp; }
    int32_t attack() const { return columns_.attack; }
    int32_t max_attack() const { return columns_.max_attack; }
    int32_t defense() const { return columns_.defense; }
    int32_t max_defense() const { return columns_.max_defense; }
    int32_t avoidance_prob() const { return columns_.avoidance_prob; }
    int32_t max_avoidance_prob() const { return columns_.max_avoidance_prob; }
    /// An id of MasterData::charaSkillActive.
    int32_t prism_burst_id() const { return columns_.prism_burst_id; }
    /// The group_id of the character's rows of MasterData::charaActiveSkillGrowth.
    int32_t chara_active_skill_growth_group_id() const { return columns_.chara_active_skill_growth_group_id; }
    const std::string& voice_actor() const { return columns_.voice_actor; }
    const std::string& illustrator() const { return columns_.illustrator; }
    /// Without carriage returns, "<br>" turned into line feeds.
    const std::string& description() const { return columns_.description; }
    /// 0, or the number of the shared standing picture "npc" + at least five digits shown instead.
    int32_t standing_id() const { return columns_.standing_id; }

    /// "c" and the id, zero-padded to at least five digits: the name of the character's pictures.
    std::string GetResourceId() const;

    /// The game constants below are looked up at each call. A missing constant or a rarity outside
    /// R to LE throws std::out_of_range; a constant that is no number counts as 0.
    double GetBaseExp() const;
    /// "ENHANCEMENT_CHARA_BASE_EXP" times the rarity's enhancement rate, divided by 100.
    static double GetBaseExp(Rarity rarity);
    /// max_level entries; entry i is the total experience at which the character reaches level i + 1.
    std::vector<int32_t> GetRequireExpList() const;
    int32_t GetAwakeningCost() const;
    /// "AWAKENING_COST_<rarity>": the Glint cost of one awakening.
    static int32_t GetAwakeningCost(Rarity rarity);

    /// The growth rows of the character's group, in file order. Every query below filters them anew.
    Growths MasterCharaActiveSkillGrowths() const;
    int32_t GetMaxActiveSkillGrowthCount(ActiveSkillType type) const;
    /// The slot's row of the highest chara_level not above level (the later of equal levels); nullptr
    /// when none applies yet.
    std::shared_ptr<const MasterCharaActiveSkillGrowth> GetCurrentActiveSkill(ActiveSkillType type,
                                                                              int32_t level) const;
    /// The slot's row of the lowest chara_level above level (the earlier of equal levels); nullptr
    /// when none follows.
    std::shared_ptr<const MasterCharaActiveSkillGrowth> GetNextActiveSkill(ActiveSkillType type, int32_t level) const;
    /// How many of the slot's rows apply at level.
    int32_t GetCurrentActiveSkillGrowthCount(ActiveSkillType type, int32_t level) const;
    /// The lowest chara_level of the slot; throws std::runtime_error when the slot has no row.
    int32_t GetActiveSkillLevel(ActiveSkillType type) const;
    /// The chara_level of the slot's last change below level, else of its current row at level;
    /// throws std::runtime_error when no row applies at level.
    int32_t GetActivePrevSkillLevel(ActiveSkillType type, int32_t level) const;
    /// The row of MasterData::charaSkillActive under prism_burst_id; throws std::out_of_range when
    /// there is none.
    const MasterCharaSkillActive& PrismBurstMasterCharaSkillActive() const;

    /// Item id to count: the character's own awakening item once, else the common awakening items of
    /// its rarity with the counts of "AWAKENING_ITEM_REQUIRE_NUMBER_0" to "_2"; empty for R.
    tsl::ordered_map<int32_t, int32_t> GetAwakeningItemIdAndCountPairs() const;
    /// What a duplicate of the character turns into: its own awakening item, else the common one of
    /// its rarity; nullptr for R. An item id the item table lacks throws std::out_of_range.
    std::shared_ptr<const MasterItem> GetReplacementItem() const;

private:
    /// The slot's rows ordered by chara_level, rows of equal levels in file order.
    Growths SortedGrowths(ActiveSkillType type) const;
    /// The item id of the character's first own row of MasterData::charaAwakeningItem.
    std::optional<int32_t> OwnAwakeningItemId() const;

    Columns columns_;
};

#pragma once
// One row of "element_stone.csv": an element stone, its formation and passive skills, and its
// rarity-keyed growth and awakening rules.

#include "content/Rarity.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MasterElementSkillActive;
class MasterElementSkillPassive;
class MasterFormationPattern;
class MasterItem;
class TableCsvReader;

class MasterElementStone {
public:
    MasterElementStone(int32_t id, std::string name, Attribute attribute, Rarity rarity, int32_t skill_active_id,
                       float skill_active_rate, int32_t skill_active_max_level, int32_t skill_passive_id_1,
                       int32_t skill_passive_id_2, int32_t skill_passive_id_3, int32_t skill_passive_id_4,
                       std::string description);
    /// The current row of "element_stone.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterElementStone> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    Attribute attribute() const { return attribute_; }
    Rarity rarity() const { return rarity_; }
    /// An id of MasterData::elementSkillActive.
    int32_t skill_active_id() const { return skill_active_id_; }
    float skill_active_rate() const { return skill_active_rate_; }
    /// The level cap of an owned stone's formation skill.
    int32_t skill_active_max_level() const { return skill_active_max_level_; }
    /// Ids of MasterData::elementSkillPassive: the main skill from grade 1, the sub skills from grades
    /// 2 and 3, and the skill that replaces the main one from grade 4 (the grade is the owned stone's
    /// awakening count).
    int32_t skill_passive_id_1() const { return skill_passive_id_1_; }
    int32_t skill_passive_id_2() const { return skill_passive_id_2_; }
    int32_t skill_passive_id_3() const { return skill_passive_id_3_; }
    int32_t skill_passive_id_4() const { return skill_passive_id_4_; }
    /// Without carriage returns, "<br>" turned into line feeds.
    const std::string& description() const { return description_; }

    /// "el" and the id, zero-padded to at least five digits: the stone's pictures and summon effect.
    std::string GetResourceId() const;

    /// The skill rows below throw std::out_of_range when their table lacks the id.
    const MasterElementSkillActive& ElementSkillActive() const;
    /// The pattern of the formation skill.
    const ::MasterFormationPattern& MasterFormationPattern() const;
    const MasterElementSkillPassive& MainSkillPassive() const;
    const MasterElementSkillPassive& SubSkillPassive1() const;
    const MasterElementSkillPassive& SubSkillPassive2() const;
    const MasterElementSkillPassive& ChangeMainSkillPassive() const;

    /// The game constants below are looked up at each call. A missing constant or a rarity outside
    /// R to LE throws std::out_of_range; a constant that is no number counts as 0.
    double GetBaseSkillLevelRate() const;
    /// "ELEMENTSTONE_SKILL_LEVEL_RATE_<rarity>", unscaled: the divisor of the formation skill's
    /// level-up chance.
    static double GetBaseSkillLevelRate(Rarity rarity);
    int32_t GetAwakeningCost() const;
    /// "AWAKENING_COST_<rarity>": the Glint cost of one awakening.
    static int32_t GetAwakeningCost(Rarity rarity);

    /// Item id to count: the stone's own awakening item once, else the common stone awakening items
    /// up to its rarity's, that of its rarity with "AWAKENING_ITEM_REQUIRE_NUMBER_0" and each lower
    /// one with the next number; empty for a rarity outside R to LE.
    tsl::ordered_map<int32_t, int32_t> GetAwakeningItemIdAndCountPairs() const;
    /// What a duplicate of the stone turns into: its own awakening item, else the common one of its
    /// rarity; nullptr for a rarity outside R to LE. An item the item table lacks throws
    /// std::out_of_range.
    std::shared_ptr<const MasterItem> GetReplacementItem() const;

private:
    /// The item id of the stone's first row of MasterData::elementStoneAwakeningItem.
    std::optional<int32_t> OwnAwakeningItemId() const;

    int32_t id_;
    std::string name_;
    Attribute attribute_;
    Rarity rarity_;
    int32_t skill_active_id_;
    float skill_active_rate_;
    int32_t skill_active_max_level_;
    int32_t skill_passive_id_1_;
    int32_t skill_passive_id_2_;
    int32_t skill_passive_id_3_;
    int32_t skill_passive_id_4_;
    std::string description_;
};

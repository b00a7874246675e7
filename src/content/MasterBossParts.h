#pragma once
// One row of "boss_parts.csv": a body piece of a boss with HP of its own that can break and come back.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterBossParts {
public:
    MasterBossParts(int32_t id, std::string ai_label, std::string label, int32_t attribute,
                    std::string motion_appear, std::string motion_dead, std::string appear_conditions,
                    std::string appear_conditions_parts, int32_t appear_pos, int32_t hp_ratio, int32_t hp_type,
                    int32_t stun_target, int32_t defense_ratio, int32_t avoid_prob, int32_t stun_prob,
                    float repop_time, int32_t repop_limit);
    /// The current row of "boss_parts.csv": an empty stun_prob reads as -1, an empty defense_ratio as
    /// 100. Throws what the reader's getters throw.
    static std::shared_ptr<const MasterBossParts> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// The boss the part belongs to.
    const std::string& ai_label() const { return ai_label_; }
    /// The part's name within its boss; a row with an empty label makes no part.
    const std::string& label() const { return label_; }
    /// An Attribute number; 0 means the boss's own.
    int32_t attribute() const { return attribute_; }
    const std::string& motion_appear() const { return motion_appear_; }
    /// The action the boss runs when the part breaks; empty for none.
    const std::string& motion_dead() const { return motion_dead_; }
    const std::string& appear_conditions() const { return appear_conditions_; }
    const std::string& appear_conditions_parts() const { return appear_conditions_parts_; }
    /// Lane 1 to 3; lane 2 is the body's own.
    int32_t appear_pos() const { return appear_pos_; }
    /// Maximum HP as a percentage of the boss's.
    int32_t hp_ratio() const { return hp_ratio_; }
    /// 1: carved out of the body's HP; 2: on top of it, outside the total; other values: no HP.
    int32_t hp_type() const { return hp_type_; }
    /// 1: stun hits on the part's lane stun the part.
    int32_t stun_target() const { return stun_target_; }
    int32_t defense_ratio() const { return defense_ratio_; }
    int32_t avoid_prob() const { return avoid_prob_; }
    /// Negative: the boss's own stun probability.
    int32_t stun_prob() const { return stun_prob_; }
    /// Seconds before a broken part comes back.
    float repop_time() const { return repop_time_; }
    /// How often the part may come back; -1 without limit.
    int32_t repop_limit() const { return repop_limit_; }

private:
    int32_t id_;
    std::string ai_label_;
    std::string label_;
    int32_t attribute_;
    std::string motion_appear_;
    std::string motion_dead_;
    std::string appear_conditions_;
    std::string appear_conditions_parts_;
    int32_t appear_pos_;
    int32_t hp_ratio_;
    int32_t hp_type_;
    int32_t stun_target_;
    int32_t defense_ratio_;
    int32_t avoid_prob_;
    int32_t stun_prob_;
    float repop_time_;
    int32_t repop_limit_;
};

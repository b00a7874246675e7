#pragma once
// One row of "boss_action.csv": an action of a boss's scripted action set (the rows of one ai_label,
// in file order): when it may be chosen, what it plays and how it changes the boss while it runs.

#include "content/MasterData.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterBossAction {
public:
    /// The text columns of a row, in the table's order.
    struct Texts {
        std::string ai_label;
        std::string label;
        std::string action_name;
        std::string mode;
        std::string mode_next;
        std::string mode_condition_value;
        std::string mode_action;
        std::string script_id;
        std::string act_parts_00;
        std::string act_parts_01;
        std::string act_sequence_action;
    };
    /// The choice weights of a row.
    struct Weights {
        int32_t act_certain_start;
        int32_t act_prob_00;
        int32_t act_prob_01;
        int32_t act_certain_00;
        int32_t act_prob_02;
        int32_t act_certain_01;
        int32_t act_prob_03;
    };
    /// The numbers the action puts in place of the boss's own while it runs.
    struct Corrections {
        int32_t attack_ratio;
        int32_t defense_ratio;
        int32_t hit_prob;
        int32_t avoid_prob;
        int32_t critical_prob;
        int32_t stun_atk_prob;
        int32_t stun_prob;
        int32_t param_correction_target;
        float interval_min;
        float interval_max;
    };

    MasterBossAction(int32_t id, Texts texts, int32_t mode_condition, int32_t attribute, int32_t act_parts_exist,
                     const Weights& weights, int32_t target_panel, int32_t skill_active_id, int32_t target_character,
                     const Corrections& corrections);
    /// The current row of "boss_action.csv". Empty attack_ratio and defense_ratio read as 100, empty
    /// interval_min and interval_max as -1.0, empty critical_prob, stun_atk_prob and stun_prob as -1;
    /// every other empty number as 0. Throws what the reader's getters throw.
    static std::shared_ptr<const MasterBossAction> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& ai_label() const { return texts_.ai_label; }
    /// The action's name within its set; other rows name it in act_sequence_action and mode_action.
    const std::string& label() const { return texts_.label; }
    /// Shown on the battle screen while the action runs.
    const std::string& action_name() const { return texts_.action_name; }
    /// The mode in which the action is a candidate; a boss starts in the empty mode.
    const std::string& mode() const { return texts_.mode; }
    const std::string& mode_next() const { return texts_.mode_next; }
    /// 0 at once; 1 after mode_condition_value actions; 2 after that much damage; 3 after a time drawn
    /// between the two seconds of mode_condition_value; 4 as 3 or when no called-in enemy remains.
    int32_t mode_condition() const { return mode_condition_; }
    /// A whole number, or for conditions 3 and 4 "min_max" in seconds.
    const std::string& mode_condition_value() const { return texts_.mode_condition_value; }
    const std::string& mode_action() const { return texts_.mode_action; }
    /// The action-script section the action plays.
    const std::string& script_id() const { return texts_.script_id; }
    int32_t attribute() const { return attribute_; }
    /// 0: the named parts intact; 1: all broken; 2: act_parts_00 broken and act_parts_01 intact.
    int32_t act_parts_exist() const { return act_parts_exist_; }
    const std::string& act_parts_00() const { return texts_.act_parts_00; }
    const std::string& act_parts_01() const { return texts_.act_parts_01; }
    const std::string& act_sequence_action() const { return texts_.act_sequence_action; }
    /// Weight as the first action; 0 never.
    int32_t act_certain_start() const { return weights_.act_certain_start; }
    int32_t act_prob_00() const { return weights_.act_prob_00; }
    int32_t act_prob_01() const { return weights_.act_prob_01; }
    /// Weight of the one-off action when the HP first falls to half or less.
    int32_t act_certain_00() const { return weights_.act_certain_00; }
    int32_t act_prob_02() const { return weights_.act_prob_02; }
    /// Weight of the one-off action when the HP first falls to a quarter or less.
    int32_t act_certain_01() const { return weights_.act_certain_01; }
    int32_t act_prob_03() const { return weights_.act_prob_03; }
    int32_t target_panel() const { return target_panel_; }
    /// An id of MasterData::bossSkillActive; 0 or less means none.
    int32_t skill_active_id() const { return skill_active_id_; }
    int32_t target_character() const { return target_character_; }
    /// Percent on the damage the boss deals.
    int32_t attack_ratio() const { return corrections_.attack_ratio; }
    /// Percent on the damage the body (and with param_correction_target 3 the parts) takes.
    int32_t defense_ratio() const { return corrections_.defense_ratio; }
    /// 0 or less: the boss's own.
    int32_t hit_prob() const { return corrections_.hit_prob; }
    int32_t avoid_prob() const { return corrections_.avoid_prob; }
    /// -1: the boss's own.
    int32_t critical_prob() const { return corrections_.critical_prob; }
    /// -1: the boss's own.
    int32_t stun_atk_prob() const { return corrections_.stun_atk_prob; }
    /// -1: the boss's own.
    int32_t stun_prob() const { return corrections_.stun_prob; }
    int32_t param_correction_target() const { return corrections_.param_correction_target; }
    /// Seconds of the wait after the action; negative: the bound of the boss's status line.
    float interval_min() const { return corrections_.interval_min; }
    float interval_max() const { return corrections_.interval_max; }

    /// The weight of the HP band that hp falls in: act_prob_00 above maxHp * 3 / 4, act_prob_01 above
    /// maxHp / 2, act_prob_02 above maxHp / 4, act_prob_03 at or below; each quotient rounded down.
    int32_t ActProbAtHp(int32_t hp, int32_t maxHp) const;
    /// The effect rows of the action's boss skill; empty without one. Throws std::out_of_range when
    /// skill_active_id names no skill, or the skill an effect row the table lacks.
    MasterData::List<MasterBossOriginalSkillActive> BuffParamList() const;

private:
    int32_t id_;
    Texts texts_;
    int32_t mode_condition_;
    int32_t attribute_;
    int32_t act_parts_exist_;
    Weights weights_;
    int32_t target_panel_;
    int32_t skill_active_id_;
    int32_t target_character_;
    Corrections corrections_;
};

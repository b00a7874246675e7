#pragma once
// One enemy, boss or treasure-box placement of the running stage, from the quest-start answer.

#include <cstdint>
#include <string>

namespace net::wire {
struct StagePlacement;
}

struct StagePlacements {
    enum class CreationType : int32_t { Enemy = 1, Boss = 2, TreasureBox = 6, RareEneny = 7 };
    enum class PrePerformance : int32_t { None = 0, Warning = 1 };

    StagePlacements() = default;
    /// Numbers that do not parse become 0; the row's object_level and reward_group_no are not kept.
    explicit StagePlacements(const net::wire::StagePlacement& row);

    int32_t id = 0;
    int32_t creation_type = 0;
    int32_t wave_group = 0;
    int32_t pre_performance = 0;
    std::string bgm_switch;
    std::string label;
    int32_t offset_x = 0;
    int32_t line_y = 0;
    int32_t move_speed = 0;
    int32_t action_id = 0;
    int32_t creation_prob = 0;  // never filled
    std::string line_change_interval;
    int32_t line_change_prob = 0;
};

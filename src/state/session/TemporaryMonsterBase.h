#pragma once
// The base status line of one monster or boss of the running battle, from the quest-start answer (or
// a row of "monster_base.csv").

#include <cstdint>
#include <string>

namespace net::wire {
struct MonsterBase;
}
class TableCsvReader;

struct TemporaryMonsterBase {
    TemporaryMonsterBase() = default;
    /// Every number parsed from its text; a text that does not parse gives 0.
    explicit TemporaryMonsterBase(const net::wire::MonsterBase& row);
    /// The row of a local monster table; note the order differs from the fields'.
    TemporaryMonsterBase(int32_t id, int32_t quest_id, std::string label, int32_t monster_type, std::string resource_id,
                         int32_t attribute, std::string ai_label, int32_t hp, int32_t attack, int32_t defense,
                         int32_t hit_prob, int32_t critical_prob, float interval_min, float interval_max, int32_t prism,
                         int32_t stun_atk_prob, int32_t stun_prob, int32_t target_panel, int32_t reward_group_no);
    /// The current row of "monster_base.csv"; an empty critical_prob, stun_atk_prob or stun_prob cell
    /// gives 100. Throws what the reader's getters throw.
    static TemporaryMonsterBase FromRow(const TableCsvReader& reader);

    int32_t id = 0;
    int32_t quest_id = 0;
    std::string label;
    int32_t monster_type = 0;
    std::string resource_id;
    int32_t attribute = 0;
    std::string ai_label;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t hit_prob = 0;
    int32_t critical_prob = 0;
    int32_t stun_atk_prob = 0;
    int32_t stun_prob = 0;
    int32_t target_panel = 0;
    float interval_min = 0;  // seconds
    float interval_max = 0;
    int32_t prism = 0;
    int32_t reward_group_no = 0;
};

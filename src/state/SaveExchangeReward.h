/*
 * A plain record without methods: each count and id starts at 0, each enum at its zero value and
 * both dates as empty texts until a caller fills them.
 */
#pragma once
// One offer of an exchange shop: what it gives, what it takes (up to four recipe entries), its
// limits and counts.

#include "net/WireEnums.h"

#include <cstdint>
#include <string>

class SaveExchangeReward {
public:
    int32_t id = 0;
    int32_t exchange_id = 0;
    net::wire::PresentType reward_type{};
    int32_t reward_id = 0;
    int32_t reward_num = 0;
    int32_t bonus_reward_chara_id = 0;
    // Both ends of the period are kept as texts; nothing here parses them, so code that compares
    // them with a time must convert them first.
    std::string start_at;
    std::string end_at;
    int32_t limit_cnt_day = 0;
    int32_t limit_cnt_month = 0;
    int32_t limit_cnt_total = 0;
    net::wire::PresentType unlock_item_type{};
    int32_t unlock_item_id = 0;
    int32_t unlock_quest_episode_id = 0;
    // Type, id and number with the same suffix form one recipe entry.
    net::wire::PresentType recipe_type_1{};
    int32_t recipe_id_1 = 0;
    int32_t recipe_num_1 = 0;
    net::wire::PresentType recipe_type_2{};
    int32_t recipe_id_2 = 0;
    int32_t recipe_num_2 = 0;
    net::wire::PresentType recipe_type_3{};
    int32_t recipe_id_3 = 0;
    int32_t recipe_num_3 = 0;
    net::wire::PresentType recipe_type_4{};
    int32_t recipe_id_4 = 0;
    int32_t recipe_num_4 = 0;
    int32_t exchange_cnt_day = 0;
    int32_t exchange_cnt_month = 0;
    int32_t exchange_cnt_total = 0;
    net::wire::ExchangeDisplayStatus display_state{};
};

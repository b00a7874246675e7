#pragma once
// One offer of an exchange shop: the reward, what one exchange costs, and its period and limits.

#include "net/DateTime.h"
#include "net/WireEnums.h"

#include <cstdint>
#include <string>

namespace net::wire { struct ExchangeReward; }

/// The rules read the application time of QuestProgressClock and the held counts of SaveData.
class SaveExchangeReward {
public:
    SaveExchangeReward() = default;
    /// Copies every member; numbers and enum texts that do not parse read as 0, dates as the zero date.
    explicit SaveExchangeReward(const net::wire::ExchangeReward& row);

    /// The display name of the reward.
    std::string GetName() const;
    /// The limit minus the count of its period, not clamped: a limit of 0 gives 0 or less.
    int32_t GetLeftCountDay() const;
    int32_t GetLeftCountMonth() const;
    int32_t GetLeftCountTotal() const;
    /// After a successful exchange: one more of the day, the month and the total.
    void IncrementExchangeCount();
    /// The application time is at or before end_at.
    bool MeetsTimeCondition() const;
    /// A limit of 0 is no limit; otherwise the count of the period is below it.
    bool MeetsTodayExchangeCountCondition() const;
    bool MeetsMonthlyExchangeCountCondition() const;
    bool MeetsTotalExchangeCountCondition() const;
    /// Every recipe entry whose id is not 0 is held in its number: equipment counts every held piece of
    /// the named piece's group, materials and items their held stacks, other types nothing.
    bool MeetsBaseItemCountCondition() const;

    int32_t id = 0;
    /// The id of a row of MasterData::exchange.
    int32_t exchange_id = 0;
    net::wire::PresentType reward_type{};
    int32_t reward_id = 0;
    int32_t reward_num = 0;
    int32_t bonus_reward_chara_id = 0;
    DateTime start_at = ZeroDateTime();
    DateTime end_at = ZeroDateTime();
    /// 0 means no limit.
    int32_t limit_cnt_day = 0;
    int32_t limit_cnt_month = 0;
    int32_t limit_cnt_total = 0;
    net::wire::PresentType unlock_item_type{};
    int32_t unlock_item_id = 0;
    int32_t unlock_quest_episode_id = 0;
    /// Entry n asks for recipe_num_n of the thing recipe_id_n of type recipe_type_n; id 0 asks for nothing.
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

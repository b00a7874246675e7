/*
 * Turns the texts of one exchange row into typed fields and answers, one condition at a time,
 * whether the reward can still be exchanged. Each condition method stands alone, so a caller has
 * to combine those it needs. The limits are compared with the counts kept in this object, which
 * IncrementExchangeCount raises, while the cost is compared with what SaveData says the player
 * holds.
 */
#include "state/session/SaveExchangeReward.h"

#include "net/RewardRecords.h"
#include "state/EquipmentGroupTable.h"
#include "state/LenientNumber.h"
#include "state/SaturatedInt.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "state/session/TemporaryReward.h"

#include <algorithm>
#include <array>

namespace {

using net::wire::PresentType;

PresentType PresentTypeOf(const net::wire::Text& text) { return net::wire::EnumFromText<PresentType>(text); }

// A limit of 0 means unlimited. With a limit of 3, a count of 2 passes and a count of 3 does not.
bool MeetsLimit(int32_t limit, int32_t count) { return limit == 0 || count < limit; }

struct RecipeEntry {
    PresentType type;
    int32_t id;
    int32_t num;
};

// Equipment is counted by group: the entry's id is mapped to its group, and the whole group's
// count is used. An id without a group counts as 0.
int32_t HeldCount(const RecipeEntry& entry) {
    switch (entry.type) {
    case PresentType::Equipment: {
        const auto group = GetEquipmentGroupTable().GroupIdOf(entry.id);
        return group ? SaveData::GetEquipmentGroupCount(*group) : 0;
    }
    case PresentType::Material: return SaveData::GetMaterialCount(entry.id);
    case PresentType::Item: return SaveData::GetItemCount(entry.id);
    // Other types count as none held, so an entry of such a type with a non-zero id and a positive
    // amount is never met.
    default: return 0;
    }
}

}  // namespace

SaveExchangeReward::SaveExchangeReward(const net::wire::ExchangeReward& row)
    : id(ParseInt32Leniently(row.id)),
      exchange_id(ParseInt32Leniently(row.exchange_id)),
      reward_type(PresentTypeOf(row.reward_type)),
      reward_id(ParseInt32Leniently(row.reward_id)),
      reward_num(ParseInt32Leniently(row.reward_num)),
      bonus_reward_chara_id(ParseInt32Leniently(row.bonus_reward_chara_id)),
      start_at(ParseDateTimeLeniently(row.start_at)),
      end_at(ParseDateTimeLeniently(row.end_at)),
      limit_cnt_day(ParseInt32Leniently(row.limit_cnt_day)),
      limit_cnt_month(ParseInt32Leniently(row.limit_cnt_month)),
      limit_cnt_total(ParseInt32Leniently(row.limit_cnt_total)),
      unlock_item_type(PresentTypeOf(row.unlock_item_type)),
      unlock_item_id(ParseInt32Leniently(row.unlock_item_id)),
      unlock_quest_episode_id(ParseInt32Leniently(row.unlock_quest_episode_id)),
      recipe_type_1(PresentTypeOf(row.recipe_type_1)),
      recipe_id_1(ParseInt32Leniently(row.recipe_id_1)),
      recipe_num_1(ParseInt32Leniently(row.recipe_num_1)),
      recipe_type_2(PresentTypeOf(row.recipe_type_2)),
      recipe_id_2(ParseInt32Leniently(row.recipe_id_2)),
      recipe_num_2(ParseInt32Leniently(row.recipe_num_2)),
      recipe_type_3(PresentTypeOf(row.recipe_type_3)),
      recipe_id_3(ParseInt32Leniently(row.recipe_id_3)),
      recipe_num_3(ParseInt32Leniently(row.recipe_num_3)),
      recipe_type_4(PresentTypeOf(row.recipe_type_4)),
      recipe_id_4(ParseInt32Leniently(row.recipe_id_4)),
      recipe_num_4(ParseInt32Leniently(row.recipe_num_4)),
      exchange_cnt_day(ParseInt32Leniently(row.exchange_cnt_day)),
      exchange_cnt_month(ParseInt32Leniently(row.exchange_cnt_month)),
      exchange_cnt_total(ParseInt32Leniently(row.exchange_cnt_total)),
      display_state(net::wire::EnumFromText<net::wire::ExchangeDisplayStatus>(row.display_state)) {}

std::string SaveExchangeReward::GetName() const { return TemporaryReward::GetNameFromTypeAndId(reward_type, reward_id); }

// Counts from the server are 32-bit; the differences and the increment stay in range instead of wrapping.
int32_t SaveExchangeReward::GetLeftCountDay() const {
    // Widening to 64 bits comes first, so the subtraction itself cannot overflow. An unlimited
    // reward does not give a large number here: limit 0 with 4 exchanges gives -4, so the result
    // is a remaining count only where a limit is set.
    return SaturatedInt::From(int64_t{limit_cnt_day} - exchange_cnt_day);
}

int32_t SaveExchangeReward::GetLeftCountMonth() const {
    return SaturatedInt::From(int64_t{limit_cnt_month} - exchange_cnt_month);
}

int32_t SaveExchangeReward::GetLeftCountTotal() const {
    return SaturatedInt::From(int64_t{limit_cnt_total} - exchange_cnt_total);
}

// Raises all three counts together without testing a limit; the conditions must be asked
// beforehand. A count already at 2147483647 stays there.
void SaveExchangeReward::IncrementExchangeCount() {
    for (int32_t* count : {&exchange_cnt_day, &exchange_cnt_month, &exchange_cnt_total})
        *count = SaturatedInt::From(int64_t{*count} + 1);
}

// Only the end is compared, and inclusively: at exactly end_at the condition still holds.
bool SaveExchangeReward::MeetsTimeCondition() const { return GetQuestProgressClock().GetApplicationTime() <= end_at; }

bool SaveExchangeReward::MeetsTodayExchangeCountCondition() const {
    return MeetsLimit(limit_cnt_day, exchange_cnt_day);
}

bool SaveExchangeReward::MeetsMonthlyExchangeCountCondition() const {
    return MeetsLimit(limit_cnt_month, exchange_cnt_month);
}

bool SaveExchangeReward::MeetsTotalExchangeCountCondition() const {
    return MeetsLimit(limit_cnt_total, exchange_cnt_total);
}

// The four recipe slots are gathered into one array so that a single rule covers them, and every
// slot has to pass.
bool SaveExchangeReward::MeetsBaseItemCountCondition() const {
    const std::array<RecipeEntry, 4> entries{{{recipe_type_1, recipe_id_1, recipe_num_1},
                                              {recipe_type_2, recipe_id_2, recipe_num_2},
                                              {recipe_type_3, recipe_id_3, recipe_num_3},
                                              {recipe_type_4, recipe_id_4, recipe_num_4}}};
    // Id 0 marks an unused slot, which passes whatever its amount. A used slot asking for 5 passes
    // with 5 held and fails with 4. With all four slots unused the condition holds.
    return std::all_of(entries.begin(), entries.end(),
                       [](const RecipeEntry& entry) { return entry.id == 0 || HeldCount(entry) >= entry.num; });
}

/*
 * Converts a wire challenge row into typed fields once, in the constructor, so that the cleared
 * and period checks work on plain numbers and dates. Neither check changes the record, and the
 * period check takes the time from its caller.
 */
#include "state/SaveChallenge.h"

#include "net/RewardRecords.h"
#include "state/LenientNumber.h"

SaveChallenge::SaveChallenge(const net::wire::Challenge& row)
    : id(ParseInt32Leniently(row.id)),
      group_no(ParseInt32Leniently(row.group_no)),
      name(row.name),
      category(net::wire::EnumFromText<net::wire::ListCategory>(row.category)),
      rarity(net::wire::EnumFromText<net::wire::ChallengeRankIconType>(row.rarity)),
      record_cnt(ParseInt32Leniently(row.record_cnt)),
      description(row.description),
      reward_type(net::wire::EnumFromText<net::wire::PresentType>(row.reward_type)),
      reward_id(ParseInt32Leniently(row.reward_id)),
      reward_num(ParseInt32Leniently(row.reward_num)),
      category_segment(ParseInt32Leniently(row.category_segment)),
      star_max(ParseInt32Leniently(row.star_max)),
      star_cnt(ParseInt32Leniently(row.star_cnt)),
      start_at(ParseDateTimeLeniently(row.start_at)),
      end_at(ParseDateTimeLeniently(row.end_at)),
      link(row.link),
      param_1(row.param_1),
      param_2(row.param_2),
      record_numerator(ParseInt32Leniently(row.record_numerator)),
      display_state(net::wire::EnumFromText<net::wire::ChallengeDisplayStatus>(row.display_state)) {}

bool SaveChallenge::IsCleared() const {
    // Keeps a zero divisor from the division below; a count text that does not parse also ends up
    // here.
    if (record_cnt == 0) return false;
    // In 64 bits, so that the lowest count over -1 cannot overflow.
    return static_cast<int64_t>(record_numerator) / record_cnt > 0;
}

bool SaveChallenge::IsDuringPeriod(DateTime applicationTime) const {
    // The end is exclusive, so a row whose start and end are equal, as when both dates read as the
    // zero date, is never running.
    return start_at <= applicationTime && applicationTime < end_at;
}

#pragma once
// One challenge (mission) of the user; the worn one is the user's title.

#include "net/DateTime.h"
#include "net/WireEnums.h"

#include <cstdint>

namespace net::wire { struct Challenge; }

class SaveChallenge {
public:
    SaveChallenge() = default;
    /// Copies every member; numbers and enum texts that do not parse read as 0, dates as the zero date.
    explicit SaveChallenge(const net::wire::Challenge& row);

    /// The count reached, divided by the count to reach in whole numbers, is above 0; a challenge whose
    /// count to reach is 0 is not cleared.
    bool IsCleared() const;
    /// start_at <= applicationTime < end_at.
    bool IsDuringPeriod(DateTime applicationTime) const;

    int32_t id = 0;
    int32_t group_no = 0;
    net::wire::Text name;
    net::wire::ListCategory category{};
    net::wire::ChallengeRankIconType rarity{};
    /// The count to reach.
    int32_t record_cnt = 0;
    net::wire::Text description;
    net::wire::PresentType reward_type{};
    int32_t reward_id = 0;
    int32_t reward_num = 0;
    int32_t category_segment = 0;
    int32_t star_max = 0;
    int32_t star_cnt = 0;
    DateTime start_at = ZeroDateTime();
    DateTime end_at = ZeroDateTime();
    net::wire::Text link;
    net::wire::Text param_1;
    net::wire::Text param_2;
    /// The count reached.
    int32_t record_numerator = 0;
    net::wire::ChallengeDisplayStatus display_state{};
};

#pragma once
// What the challenge list decides without a view: the target code of a form and category, the shown
// page count, a row's progress and the unit its remaining time shows in.

#include "net/WireEnums.h"

#include <chrono>
#include <cstdint>
#include <string>

enum class ChallengeListForm : int32_t { List = 0, Select = 1 };
enum class ChallengeListTab : int32_t { Detail = 0, Simple = 1 };

class ChallengeListRules {
public:
    static constexpr int32_t MAX_ITEM_COUNT_IN_PAGE = 20;

    /// The not-cleared code of the category in the List form, the cleared one in the Select form;
    /// None for a category outside 1 to 6.
    static net::wire::ChallengeListTarget RequestTarget(ChallengeListForm form, net::wire::ListCategory category);
    /// A count from the server, below 0 read as 0.
    static int32_t ListItemCount(int32_t fromServer);
    /// The page count of the count, raised to the shown page; the page itself is never lowered.
    static int32_t PageCount(int32_t listItemCount, int32_t page);

    struct Progress {
        std::string numerator;
        std::string denominator;
        /// 0 to 1; 0 (an empty bar) for a numerator of 0 and for a denominator of 0 or below.
        float fill = 0;
        bool reached = false;
    };
    static Progress SetProgress(int32_t numerator, int32_t denominator);

    enum class TimeUnit { Days, Hours, Minutes, Seconds, Expired };
    struct TimeLeft {
        /// The time limit root stands only while the end is at most 999 days away.
        bool shown = false;
        TimeUnit unit = TimeUnit::Expired;
        int64_t number = 0;
    };
    static TimeLeft RemainingTime(std::chrono::microseconds remaining);
};

/*
 * Holds the challenge list's decisions as plain functions of their arguments, with no state kept
 * between calls. The views pass in counts, a form and category or a time span, and get back values
 * ready to show.
 */
#include "events/challengelist/ChallengeListRules.h"

#include "events/present/PagedList.h"

#include <algorithm>

using net::wire::ChallengeListTarget;
using net::wire::ListCategory;

ChallengeListTarget ChallengeListRules::RequestTarget(ChallengeListForm form, ListCategory category) {
    const bool list = form == ChallengeListForm::List;
    switch (category) {
    case ListCategory::Quest: return list ? ChallengeListTarget::NotClearQuest : ChallengeListTarget::ClearQuest;
    case ListCategory::Event: return list ? ChallengeListTarget::NotClearEvent : ChallengeListTarget::ClearEvent;
    case ListCategory::Favor: return list ? ChallengeListTarget::NotClearFavor : ChallengeListTarget::ClearFavor;
    case ListCategory::Daily: return list ? ChallengeListTarget::NotClearDaily : ChallengeListTarget::ClearDaily;
    case ListCategory::Buster: return list ? ChallengeListTarget::NotClearBuster : ChallengeListTarget::ClearBuster;
    case ListCategory::Beginner: return list ? ChallengeListTarget::NotClearBeginner : ChallengeListTarget::ClearBeginner;
    }
    // The switch has no default, so a category value outside the enumerators ends here.
    return ChallengeListTarget::None;
}

int32_t ChallengeListRules::ListItemCount(int32_t fromServer) { return std::max(fromServer, 0); }

int32_t ChallengeListRules::PageCount(int32_t listItemCount, int32_t page) {
    // With a count of 0 and page 3 the result is at least 3, so the shown page is never above the
    // page count.
    return std::max(PagedListPageCount(ListItemCount(listItemCount), MAX_ITEM_COUNT_IN_PAGE), page);
}

ChallengeListRules::Progress ChallengeListRules::SetProgress(int32_t numerator, int32_t denominator) {
    Progress progress;
    // Only the shown numerator is capped: 7 of 5 reads "5" and "5" with a full bar, and 3 of 5
    // fills 0.6.
    progress.numerator = std::to_string(std::min(numerator, denominator));
    progress.denominator = std::to_string(denominator);
    // A challenge without a goal shows an empty bar rather than dividing by it.
    if (numerator != 0 && denominator > 0)
        progress.fill = std::clamp(static_cast<float>(numerator) / static_cast<float>(denominator), 0.0f, 1.0f);
    // Compares the uncapped values, so 0 of 0 counts as reached although its bar stays empty.
    progress.reached = numerator >= denominator;
    return progress;
}

ChallengeListRules::TimeLeft ChallengeListRules::RemainingTime(std::chrono::microseconds remaining) {
    using namespace std::chrono;
    TimeLeft left;
    left.shown = duration<double, days::period>(remaining).count() <= 999.0;
    // The casts drop fractions, and the remainders leave what the larger units do not cover. For
    // 90 minutes that is 0 days, 1 hour and 30 minutes.
    const auto wholeDays = duration_cast<days>(remaining).count();
    const auto hoursPart = duration_cast<hours>(remaining).count() % 24;
    const auto minutesPart = duration_cast<minutes>(remaining).count() % 60;
    const auto secondsPart = duration_cast<seconds>(remaining).count() % 60;
    // The largest unit with at least 1 wins and the rest are dropped: 29 hours show as 1 day, 90
    // minutes as 1 hour. Under one second, or with a negative span, no unit reaches 1 and the
    // result is Expired.
    if (wholeDays >= 1) left = {left.shown, TimeUnit::Days, wholeDays};
    else if (hoursPart >= 1) left = {left.shown, TimeUnit::Hours, hoursPart};
    else if (minutesPart >= 1) left = {left.shown, TimeUnit::Minutes, minutesPart};
    else if (secondsPart >= 1) left = {left.shown, TimeUnit::Seconds, secondsPart};
    else left = {left.shown, TimeUnit::Expired, 0};
    return left;
}

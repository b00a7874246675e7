/*
 * Holds the present box's decisions apart from the view: page counts, the order and slices of the
 * lists, the local log of received presents and the result of a receive. A receive takes two
 * steps: DivideReceive sorts the targets into received, expired and returned without changing the
 * saved lists, and TakeReceive applies that outcome to the badge, the log and the waiting list.
 * The log is kept oldest first, which both the capping and the newest-first display rely on.
 */
#include "events/present/PresentBoxRules.h"

#include "engine/Log.h"
#include "events/present/PagedList.h"
#include "net/RewardRecords.h"
#include "state/possession/SaveDataPresents.h"
#include "state/possession/SavePresent.h"
#include "state/possession/SavePresentReceiveLog.h"
#include "state/session/TemporaryReward.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

namespace {

using namespace std::chrono_literals;

std::string TwoDigits(unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not replaced again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

PresentBoxTab PresentBoxRules::OpeningTab(const net::wire::SavePresentBadge& badge) {
    if (badge.limit_less != 0) return PresentBoxTab::LimitlessList;
    if (badge.limited != 0) return PresentBoxTab::LimitedList;
    return PresentBoxTab::LimitlessList;
}

int64_t PresentBoxRules::ItemCount(PresentBoxTab tab) {
    switch (tab) {
    case PresentBoxTab::ReceivedList: return static_cast<int64_t>(SaveData::ReceivedPresentList().size());
    // The badge counts the presents waiting in all, not those loaded: with 45 limited ones the
    // pager needs 3 pages, though one request asks for 20.
    case PresentBoxTab::LimitedList: return SaveData::PresentBadge().limited;
    case PresentBoxTab::LimitlessList: break;
    }
    return SaveData::PresentBadge().limit_less;
}

int32_t PresentBoxRules::PageCount(PresentBoxTab tab) { return PagedListPageCount(ItemCount(tab), MAX_ITEM_COUNT_IN_PAGE); }

void PresentBoxRules::TrimReceivedLog(SaveData::List<SavePresent>& log, DateTime now) {
    std::erase_if(log, [&](const std::shared_ptr<SavePresent>& present) {
        // An entry exactly three days old is kept; one a moment older goes.
        return !present || !present->received_time || now - *present->received_time > std::chrono::days{3};
    });
    CapReceivedLog(log);
}

void PresentBoxRules::CapReceivedLog(SaveData::List<SavePresent>& log) {
    // New entries are appended, so the front is the oldest: 203 entries lose the first 3. Without
    // the size check, a shorter log would put the end of the range before its beginning.
    if (log.size() > static_cast<std::size_t>(MAX_RECEIVED_ITEM))
        log.erase(log.begin(), log.end() - MAX_RECEIVED_ITEM);
}

void PresentBoxRules::LoadReceivedLog(DateTime now) {
    auto stored = SavePresentReceiveLog::Read();
    if (!stored) {
        engine::Log(engine::LogLevel::Warning, "present box: received log unreadable, read as empty: " + stored.Error());
        SaveData::ReceivedPresentList().clear();
        return;
    }
    SaveData::ReceivedPresentList() = std::move(stored).Value();
    TrimReceivedLog(SaveData::ReceivedPresentList(), now);
}

SaveData::List<SavePresent> PresentBoxRules::PagePresents(PresentBoxTab tab, int32_t limit, int32_t offset) {
    SaveData::List<SavePresent> presents;
    switch (tab) {
    case PresentBoxTab::ReceivedList: {
        const auto& log = SaveData::ReceivedPresentList();
        // Reversed first, then sorted stably, so among entries received at the same time, as in
        // one page receive, the later appended stays in front.
        presents.assign(log.rbegin(), log.rend());
        std::stable_sort(presents.begin(), presents.end(), [](const auto& a, const auto& b) {
            return a->received_time.value_or(ZeroDateTime()) > b->received_time.value_or(ZeroDateTime());
        });
        // Both ends are clamped: with 45 entries, offset 40 and limit 20 give entries 40 to 44,
        // and an offset past the end gives an empty page.
        const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(std::max(offset, 0)), presents.size());
        const std::size_t to = from + std::min<std::size_t>(static_cast<std::size_t>(std::max(limit, 0)), presents.size() - from);
        return SaveData::List<SavePresent>(presents.begin() + static_cast<std::ptrdiff_t>(from),
                                           presents.begin() + static_cast<std::ptrdiff_t>(to));
    }
    case PresentBoxTab::LimitedList:
        // The request already limited this list to one page, so limit and offset are not applied
        // again. The sort needs every entry here to have an expire_time.
        presents = SaveDataPresents::GetLimitedPresentList();
        std::stable_sort(presents.begin(), presents.end(),
                         [](const auto& a, const auto& b) { return *a->expire_time < *b->expire_time; });
        return presents;
    case PresentBoxTab::LimitlessList: break;
    }
    presents = SaveDataPresents::GetLimitlessPresentList();
    std::stable_sort(presents.begin(), presents.end(),
                     [](const auto& a, const auto& b) { return a->created_time > b->created_time; });
    return presents;
}

PresentBoxRules::ReceiveOutcome PresentBoxRules::DivideReceive(const SaveData::List<SavePresent>& targets,
                                                               const std::vector<std::shared_ptr<TemporaryReward>>& rewards,
                                                               const std::vector<int32_t>& expiredIds) {
    ReceiveOutcome outcome;
    std::map<int32_t, int> targetsById;
    for (const auto& target : targets) ++targetsById[target->id];
    std::set<int32_t> notReceived;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // An overflowed reward sets the flag whether or not it went back to the box.
        if (reward->IsOverflow()) outcome.deletedItemExists = true;
        if (!reward->ExistsInPresentBox()) {
            outcome.shownRewards.push_back(reward);
            continue;
        }
        outcome.notReceivedItemExists = true;
        const int32_t presentId = reward->GetPresentId();
        const auto matched = targetsById.find(presentId);
        if (matched == targetsById.end()) {
            engine::Log(engine::LogLevel::Warning,
                        "present box: returned present " + std::to_string(presentId) + " matches no target");
            continue;
        }
        if (matched->second > 1)
            engine::Log(engine::LogLevel::Warning, "present box: returned present " + std::to_string(presentId) +
                                                       " matches " + std::to_string(matched->second) + " targets");
        notReceived.insert(presentId);
    }
    const std::set<int32_t> expired(expiredIds.begin(), expiredIds.end());
    for (const auto& target : targets) {
        // A target named by neither set counts as received. With targets 5, 6 and 7, a returned
        // reward for 6 and 7 expired, 5 is received and 6 stays out of both lists. Expiry is
        // tested first, so an id in both sets counts as expired.
        if (expired.contains(target->id)) {
            outcome.expired.push_back(target);
        } else if (!notReceived.contains(target->id)) {
            outcome.received.push_back(target);
            ++(target->expire_time ? outcome.receivedLimited : outcome.receivedLimitless);
        }
    }
    return outcome;
}

void PresentBoxRules::TakeReceive(const ReceiveOutcome& outcome, DateTime now) {
    // Stamped before the log is written: an entry without a received time would be dropped by the
    // next TrimReceivedLog.
    for (const auto& present : outcome.received) present->received_time = now;
    // Expired presents go into the limited count: 2 limitless and 3 limited received with 1
    // expired pass 2 and 4.
    SaveDataPresents::SetPresentBadge(outcome.receivedLimitless,
                                      outcome.receivedLimited + static_cast<int32_t>(outcome.expired.size()));
    auto& log = SaveData::ReceivedPresentList();
    log.insert(log.end(), outcome.received.begin(), outcome.received.end());
    SavePresentReceiveLog::Write(log);
    std::set<int32_t> gone;
    // Presents returned to the box are in neither list, so they stay waiting.
    for (const auto& present : outcome.received) gone.insert(present->id);
    for (const auto& present : outcome.expired) gone.insert(present->id);
    std::erase_if(SaveData::NotReceivedPresentList(),
                  [&](const std::shared_ptr<SavePresent>& present) { return gone.contains(present->id); });
    CapReceivedLog(log);
}

std::string PresentBoxRules::FillYearMonthDay(std::string pattern, DateTime time) {
    const date::year_month_day day{date::floor<date::days>(time)};
    ReplaceAll(pattern, "<year>", std::to_string(static_cast<int>(day.year())));
    ReplaceAll(pattern, "<month>", TwoDigits(static_cast<unsigned>(day.month())));
    ReplaceAll(pattern, "<day>", TwoDigits(static_cast<unsigned>(day.day())));
    return pattern;
}

std::string PresentBoxRules::FillHourMinute(std::string pattern, DateTime time) {
    // Flooring to the day keeps the hour within 0 to 23, also for times before 1970.
    const date::hh_mm_ss<std::chrono::microseconds> clock{time - date::floor<date::days>(time)};
    ReplaceAll(pattern, "<hour>", TwoDigits(static_cast<unsigned>(clock.hours().count())));
    ReplaceAll(pattern, "<minute>", TwoDigits(static_cast<unsigned>(clock.minutes().count())));
    return pattern;
}

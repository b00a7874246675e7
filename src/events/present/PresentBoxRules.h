#pragma once
// What the present box decides without a view: the opening tab, the received log's trim and how the
// answer of "present/receive" divides the targets.

#include "net/DateTime.h"
#include "state/SaveData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TemporaryReward;
namespace net::wire { struct SavePresentBadge; }

enum class PresentBoxTab : int32_t { LimitlessList = 0, LimitedList = 1, ReceivedList = 2 };

/// Main thread only.
class PresentBoxRules {
public:
    static constexpr int32_t MAX_ITEM_COUNT_IN_PAGE = 20;
    static constexpr int32_t MAX_RECEIVED_ITEM = 200;

    /// Limitless while it holds presents, else limited while that does, else limitless.
    static PresentBoxTab OpeningTab(const net::wire::SavePresentBadge& badge);
    /// The number of entries the tab's pages count: the log's length or a badge count.
    static int64_t ItemCount(PresentBoxTab tab);
    static int32_t PageCount(PresentBoxTab tab);

    /// Drops the entries without a received time and those received more than three days before now,
    /// then the oldest from the front until at most MAX_RECEIVED_ITEM remain.
    static void TrimReceivedLog(SaveData::List<SavePresent>& log, DateTime now);
    /// Drops the oldest from the front until at most MAX_RECEIVED_ITEM remain.
    static void CapReceivedLog(SaveData::List<SavePresent>& log);
    /// The stored log into SaveData::ReceivedPresentList, trimmed; a stored text that cannot be read
    /// gives an empty log (logged).
    static void LoadReceivedLog(DateTime now);

    /// The shown presents of a page: the log newest received first (the later appended first among
    /// equal times) with offset and limit; the limited presents soonest expiry first; the limitless
    /// ones newest first.
    static SaveData::List<SavePresent> PagePresents(PresentBoxTab tab, int32_t limit, int32_t offset);

    struct ReceiveOutcome {
        /// The rewards granted, in answer order (those returned to the box left out).
        std::vector<std::shared_ptr<TemporaryReward>> shownRewards;
        /// Target order.
        SaveData::List<SavePresent> received;
        SaveData::List<SavePresent> expired;
        int32_t receivedLimitless = 0;
        int32_t receivedLimited = 0;
        bool notReceivedItemExists = false;
        bool deletedItemExists = false;
    };
    /// Divides the targets by the applied rewards and the expired ids. A returned reward whose present
    /// id matches no target marks none (logged); matching several, none of them counts as received.
    static ReceiveOutcome DivideReceive(const SaveData::List<SavePresent>& targets,
                                        const std::vector<std::shared_ptr<TemporaryReward>>& rewards,
                                        const std::vector<int32_t>& expiredIds);
    /// Stamps the received presents with now, lowers the badge by the received and the expired ones,
    /// appends the received to the log and stores it, removes both from the not-received list and caps
    /// the log.
    static void TakeReceive(const ReceiveOutcome& outcome, DateTime now);

    /// The date group's texts: "<year>", "<month>", "<day>" and "<hour>", "<minute>" replaced, all but
    /// the year in two digits.
    static std::string FillYearMonthDay(std::string pattern, DateTime time);
    static std::string FillHourMinute(std::string pattern, DateTime time);
};

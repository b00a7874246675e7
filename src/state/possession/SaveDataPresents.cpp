/*
 * Maintains SaveData's list of presents not yet received and its three badge counts. New server
 * rows are staged in a local list and take the place of the old ones only when all convert, while
 * single presents are appended through the same function that the replacement uses. The getters
 * hand out filtered copies of the list. The badge is lowered on its own, from counts the caller
 * passes, and is never recomputed from the list.
 */
#include "state/possession/SaveDataPresents.h"

#include "engine/Log.h"
#include "net/RewardRecords.h"
#include "state/possession/SavePresent.h"
#include "state/progress/QuestProgressClock.h"

#include <algorithm>
#include <string>

namespace {

template <typename Keep>
SaveData::List<SavePresent> PresentsWhere(Keep keep) {
    // Only the pointers are copied: a change to a present reached through the result shows in
    // SaveData as well.
    SaveData::List<SavePresent> presents;
    std::copy_if(SaveData::NotReceivedPresentList().begin(), SaveData::NotReceivedPresentList().end(),
                 std::back_inserter(presents), [&](const std::shared_ptr<SavePresent>& present) { return keep(*present); });
    return presents;
}

}  // namespace

engine::Result<void> SaveDataPresents::OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& rows) {
    SaveData::List<SavePresent> presents;
    presents.reserve(rows.size());
    for (const auto& row : rows) {
        auto present = SavePresent::Create(row);
        // Returns before SaveData is touched; the presents staged so far go away with the local
        // list.
        if (!present) return engine::Fail("present list: " + present.Error());
        presents.push_back(std::move(present).Value());
    }
    SaveData::NotReceivedPresentList().clear();
    for (auto& present : presents) OverwriteNotReceivedPresent(std::move(present));
    return {};
}

void SaveDataPresents::OverwriteNotReceivedPresent(std::shared_ptr<SavePresent> present) {
    SaveData::NotReceivedPresentList().push_back(std::move(present));
}

SaveData::List<SavePresent> SaveDataPresents::GetLimitlessPresentList() {
    return PresentsWhere([](const SavePresent& present) { return !present.expire_time; });
}

SaveData::List<SavePresent> SaveDataPresents::GetLimitedPresentList() {
    return PresentsWhere([](const SavePresent& present) { return present.expire_time.has_value(); });
}

void SaveDataPresents::DeleteExpiredPresents() {
    // One reading of the clock serves the whole pass, so presents with equal times share the same
    // fate.
    const DateTime now = GetQuestProgressClock().GetApplicationTime();
    std::erase_if(SaveData::NotReceivedPresentList(), [&](const std::shared_ptr<SavePresent>& present) {
        return present->expire_time && *present->expire_time < now;
    });
}

void SaveDataPresents::SetPresentBadge(int32_t limitless, int32_t limited) {
    // The counts come from the server; a receive that takes more than they hold (a stale badge) must
    // not leave a negative count that the box's pages and the home badge would then show.
    auto& badge = SaveData::PresentBadge();
    // Subtracts in 64 bits, so the result cannot wrap before it is compared with 0. A count of 2
    // lowered by 5 gives -3, is logged and stored as 0.
    const auto lower = [](int32_t& count, int64_t by, const char* name) {
        const int64_t lowered = int64_t{count} - by;
        if (lowered < 0) engine::Log(engine::LogLevel::Warning, "present badge: " + std::string(name) + " " + std::to_string(count) + " lowered by " + std::to_string(by) + " stops at 0");
        count = static_cast<int32_t>(std::max<int64_t>(lowered, 0));
    };
    // One operand is widened first, so the sum cannot overflow either. Each count stops at 0 by
    // itself, so the total can drift from its parts: with 5 in all, 1 limitless and 4 limited,
    // taking 3 limitless leaves 2, 0 and 4.
    lower(badge.all, int64_t{limitless} + limited, "all");
    lower(badge.limit_less, limitless, "limit_less");
    lower(badge.limited, limited, "limited");
}

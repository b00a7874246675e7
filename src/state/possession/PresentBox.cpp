/*
 * Keeps the one list of presents not yet received, held in SaveData, and the badge counts stored
 * beside it. Server rows are converted first and replace the list only when every one succeeds.
 * The getters then split that list by whether a present has an expiry time, and the purge removes
 * those whose time has passed. List and badge change separately: no function here updates both.
 */
#include "state/possession/PresentBox.h"

#include "net/RewardRecords.h"
#include "state/possession/SavePresent.h"
#include "state/progress/QuestProgressClock.h"

#include <algorithm>

namespace {

template <typename Keep>
SaveData::List<SavePresent> PresentsWhere(Keep keep) {
    // The result is a new list that shares the present objects, so a later erase in SaveData does
    // not shorten it.
    SaveData::List<SavePresent> presents;
    std::copy_if(SaveData::NotReceivedPresentList().begin(), SaveData::NotReceivedPresentList().end(),
                 std::back_inserter(presents), [&](const std::shared_ptr<SavePresent>& present) { return keep(*present); });
    return presents;
}

}  // namespace

engine::Result<void> PresentBox::OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& rows) {
    SaveData::List<SavePresent> presents;
    presents.reserve(rows.size());
    for (const auto& row : rows) {
        auto present = SavePresent::Create(row);
        if (!present) return engine::Fail("present list: " + present.Error());
        presents.push_back(std::move(present).Value());
    }
    // Reached only after every row converted; clearing earlier would lose the old list when a row
    // fails.
    SaveData::NotReceivedPresentList().clear();
    for (auto& present : presents) OverwriteNotReceivedPresent(std::move(present));
    return {};
}

void PresentBox::OverwriteNotReceivedPresent(std::shared_ptr<SavePresent> present) {
    SaveData::NotReceivedPresentList().push_back(std::move(present));
}

SaveData::List<SavePresent> PresentBox::GetLimitlessPresentList() {
    return PresentsWhere([](const SavePresent& present) { return !present.expire_time; });
}

SaveData::List<SavePresent> PresentBox::GetLimitedPresentList() {
    return PresentsWhere([](const SavePresent& present) { return present.expire_time.has_value(); });
}

void PresentBox::DeleteExpiredPresents() {
    // Read once, so every present is measured against the same instant.
    const DateTime now = GetQuestProgressClock().GetApplicationTime();
    std::erase_if(SaveData::NotReceivedPresentList(), [&](const std::shared_ptr<SavePresent>& present) {
        return present->expire_time && *present->expire_time < now;
    });
}

void PresentBox::SetPresentBadge(int32_t limitless, int32_t limited) {
    auto& badge = SaveData::PresentBadge();
    badge.all -= limitless + limited;
    badge.limit_less -= limitless;
    badge.limited -= limited;
}

/*
 * Resolves a drop's reward id against the current quest's stage reward rows. The constructor looks
 * the row up once, logs a missing or repeated id and copies the group number; the accessors search
 * again on each call without logging, so their answers follow the rows held at that moment.
 */
#include "state/session/TemporaryDropItem.h"

#include "content/MasterQuestReward.h"
#include "engine/Log.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <string>

namespace {

std::shared_ptr<const MasterQuestReward> StageRow(int32_t id, bool report) {
    // Ids below 1 mean no row and are not reported, even when report is set.
    if (id < 1) return nullptr;
    const auto& rows = TemporaryData::QuestData().StageReward;
    // Null entries in the list are skipped.
    const auto matches = [id](const auto& row) { return row && row->id() == id; };
    const auto first = std::find_if(rows.begin(), rows.end(), matches);
    if (first == rows.end()) {
        if (report)
            engine::Log(engine::LogLevel::Warning,
                        "drop: the stage has no reward row of id " + std::to_string(id) + "; it drops as Glint");
        return nullptr;
    }
    // first is a real element here, so stepping past it is valid; the search for a duplicate runs
    // only when it would be logged.
    if (report && std::any_of(std::next(first), rows.end(), matches))
        engine::Log(engine::LogLevel::Warning,
                    "drop: the stage has several reward rows of id " + std::to_string(id) + "; the first counts");
    return *first;
}

}  // namespace

// Without a row, rewardGroupNo_ keeps its initial value.
TemporaryDropItem::TemporaryDropItem(int32_t rewardId) : id(rewardId) {
    if (const auto row = StageRow(id, true)) rewardGroupNo_ = row->reward_group_no();
}

TemporaryDropItem::RewordType TemporaryDropItem::reward_type() const {
    const auto row = StageRow(id, false);
    return row ? static_cast<RewordType>(row->reward_type()) : RewordType::Glint;
}

TemporaryDropItem::DropType TemporaryDropItem::drop_type() const {
    const auto row = StageRow(id, false);
    return row ? static_cast<DropType>(row->drop_type()) : DropType::Glint;
}

// Null when no row matches, so callers must check; a returned row stays alive even if the quest's
// list is cleared.
std::shared_ptr<const MasterQuestReward> TemporaryDropItem::ContentsReward() const { return StageRow(id, false); }

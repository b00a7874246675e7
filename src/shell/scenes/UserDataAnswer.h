#pragma once
// The "user/data" answer as the login applies it to the user-state mirror and the session holders:
// read and checked whole first, so that an answer that cannot be applied changes nothing.

#include "engine/Result.h"
#include "state/SaveData.h"
#include "state/session/TemporaryGachaGroup.h"

#include <vector>

namespace net::wire {
struct ResponseData;
}  // namespace net::wire

class UserDataAnswer {
public:
    /// The gacha groups and draw histories of an answer, read whole.
    struct GachaLists {
        std::vector<TemporaryGachaGroup> groups;
        std::vector<TemporaryGachaHistory> histories;
        std::vector<TemporaryGachaGroupHistory> groupHistories;

        /// Replaces the three session lists, an empty list of the answer by an empty one.
        void Apply() const;
    };

    /// Fails, naming the row, for a group or history id that is not a decimal integer.
    static engine::Result<GachaLists> ReadGachaLists(const net::wire::ResponseData& answer);

    /// Builds the gacha and present records and checks every number of the answer. Fails, naming the
    /// row, for a gacha or history id, a quest history or episode number, or a present that cannot be
    /// read. The answer must outlive the result.
    static engine::Result<UserDataAnswer> Read(const net::wire::ResponseData& answer);

    /// Replaces the possessions, the parties, the quest progress, the presents, the gacha lists and
    /// the quest event periods, all or nothing: fails, changing nothing, when a possession names a
    /// master row the tables lack.
    engine::Result<void> Apply() const;

private:
    explicit UserDataAnswer(const net::wire::ResponseData& answer) : answer_(&answer) {}

    const net::wire::ResponseData* answer_;
    GachaLists gacha_;
    SaveData::List<SavePresent> presents_;
};

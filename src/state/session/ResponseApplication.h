#pragma once
// Applies the larger server answers to the mirror: the login bonus, reward lists and the quest result,
// with what they newly opened (quests, groups, a character's limit break, episodes to announce).

#include "engine/Result.h"
#include "net/WireTypes.h"

#include <memory>
#include <string_view>
#include <vector>

class TemporaryReward;
namespace net::wire {
struct Reward;
struct ResponseData;
struct UserMaster;
struct UserVirtualMoneySummary;
}  // namespace net::wire

/// Main thread, inside a request's success action.
class ResponseApplication {
public:
    /// The profile, the worn title and the rewards always; the bonus boards only when one was granted,
    /// and the event boards only when the answer lists some.
    static void ApplyLoginBonusResponse(const net::wire::ResponseData& response);
    /// One reward record per row, in row order. Side episodes the rows made playable, then those a new
    /// item unlocked, are recorded for announcement.
    static std::vector<std::shared_ptr<TemporaryReward>> ApplyRewardList(const net::wire::List<net::wire::Reward>& rewardList);
    static std::shared_ptr<TemporaryReward> ApplyReward(const net::wire::Reward& reward);
    /// The "quest/end" answer of the battle record's quest; returns the quest's rewards (not the episode
    /// rewards). All or nothing: fails, changing nothing, when the quest-progress tree lacks the played
    /// quest, a character names a row the master table lacks, a present cannot be read or a history
    /// or clear-count number is not a decimal integer.
    static engine::Result<std::vector<std::shared_ptr<TemporaryReward>>> ApplyQuestResult(
        const net::wire::ResponseData& responseParam);
    /// The rows of `UserItemList`, then `UserItem` when its id is not empty, replace the held items of
    /// their ids.
    static void ApplyChangedItems(const net::wire::ResponseData& response);
    /// The user's action points and their recovery time from the row; a value that does not read
    /// leaves its field as it was and is logged under the call's name.
    static void ApplyActionPoint(const net::wire::UserMaster& row, std::string_view call);
    /// The free gems and the paid ones (both store amounts together) from the row; a row with an
    /// amount that does not read leaves both balances as they were and is logged.
    static void ApplyGemSummary(const net::wire::UserVirtualMoneySummary& row, std::string_view call);
};

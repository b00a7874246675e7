#pragma once
// The "gacha/start" answer applied to the mirror: the tutorial step, the rewards, the spent item, the
// gem balances, the groups on offer and the draw histories.

#include "engine/Result.h"

#include <memory>
#include <vector>

class TemporaryReward;
namespace net::wire {
struct ResponseData;
}  // namespace net::wire

namespace GachaDrawAnswer {

/// Applies the answer and returns one reward record per row of its "RewardList", in answer order. The
/// gacha tutorial step is marked played here while it is the one to play; an empty group list keeps the
/// groups; a history row replaces the held row of its id and goes to the end; side episodes the draw
/// opened are recorded. A list the answer lacks counts as empty. All or nothing: fails, changing nothing,
/// when a group or history id, or the spent item's id or number, is not a decimal integer.
engine::Result<std::vector<std::shared_ptr<TemporaryReward>>> Apply(const net::wire::ResponseData& answer);

}  // namespace GachaDrawAnswer

// The small rules that go with single records.

#include "engine/AsciiText.h"
#include "net/GachaStoreRecords.h"
#include "net/QuestRecords.h"
#include "net/RewardRecords.h"
#include "net/RosterRecords.h"

#include <algorithm>
#include <charconv>

namespace net::wire {

Text SlotId(int64_t id) {
    if (id == 0) return std::nullopt;
    return std::to_string(id);
}

engine::Result<std::optional<int64_t>> FriendSearchIdFromText(std::string_view searchId) {
    // Digits are checked first because from_chars would accept a leading minus: "-5" fails here,
    // while "007" passes and gives 7.
    const bool digits = !searchId.empty() &&
                        std::all_of(searchId.begin(), searchId.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return engine::Fail("friend search id is not a number: '" + std::string(searchId) + "'");
    int64_t number = 0;
    const char* end = searchId.data() + searchId.size();
    // With digits alone, the failure left is overflow, as for 9223372036854775808, one above the
    // int64 maximum.
    if (auto [ptr, ec] = std::from_chars(searchId.data(), end, number); ec != std::errc{} || ptr != end)
        return engine::Fail("friend search id is out of range: '" + std::string(searchId) + "'");
    // An id of 0, also written "000", is a success that holds no id, so callers must check both
    // the result and the optional.
    if (number == 0) return std::optional<int64_t>{};
    return std::optional<int64_t>{number};
}

bool SkipsVerification(const Text& receipt, const Text& signedData, const Text& signature) {
    auto none = [](const Text& text) { return !text || text->empty(); };
    // One filled text among the three is enough to give false.
    return none(receipt) && none(signedData) && none(signature);
}

// The reward type arrives as text: "Equipment" and "3" both give Equipment, and an unknown name
// gives 0, which is no named PresentType.
TreasuresItemList::TreasuresItemList(Text id, int32_t treasureHuntId, const Text& rewardType, int32_t rewardId,
                                     int32_t rewardNum, int32_t totalPoint)
    : Id(std::move(id)), TreasureHuntId(treasureHuntId), RewardType(EnumFromText<PresentType>(rewardType)),
      RewardId(rewardId), RewardNum(rewardNum), TotalPoint(totalPoint) {}

bool IsOtherPlayersReceipt(const BillingGooglePurchase& purchase) {
    return purchase.UserDifferentId >= 1 && purchase.UserDifferentName && !purchase.UserDifferentName->empty();
}

bool IsNew(const Reward& reward) {
    if (!reward.is_new) return false;
    // Case is ignored, so "True" counts as new, but "1" does not.
    return engine::AsciiLower(*reward.is_new) == "true";
}

}  // namespace net::wire

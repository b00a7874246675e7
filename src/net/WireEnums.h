#pragma once
// Enumerations carried by the wire records, and the reading of enum texts (a number or a name).

#include "net/WireTypes.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace net::wire {

enum class DataLinkServiceType : int32_t { GC = 1, GPGS = 2, ORVIK_ID = 3, FACEBOOK = 4 };
enum class ApRecoveryWay : int32_t { Potion = 1, HalfPotion = 2, Gem = 3 };
enum class PresentType : int32_t { Item = 1, Material = 2, Equipment = 3, Character = 4, ElementStone = 5 };
enum class DropType : int32_t { Bag = 1, Box = 2, Glint = 3 };
enum class ListCategory : int32_t { Quest = 1, Event = 2, Favor = 3, Daily = 4, Buster = 5, Beginner = 6 };
enum class ChallengeRankIconType : int32_t { Bronze = 1, Silver = 2, Gold = 3, Rainbow = 4 };
enum class ChallengeDisplayStatus : int32_t { None = 0, New = 1 };
enum class ExchangeDisplayStatus : int32_t { None = 0, New = 1 };
enum class FriendStatus : int32_t { LOGICAL_DELETE = 0, FIRST_TO_SECOND = 1, SECOND_TO_FIRST = 2, MUTUAL_FOLLOW = 3 };

/// Masks of "friend/list" and "challenge/list" targets; a target is a sum of them.
enum class FriendListTarget : int32_t {
    FollowListOrderFollowTime = 1, FollowListOrderLoginAt = 2, FollowerListOrderFollowerTime = 4,
    FollowerListOrderLoginAt = 8, RecommendList = 16
};
/// The `option` of "friend/list": ExceptAccompanied leaves out the users already accompanying.
enum class FriendListOption : int32_t { None = 0, ExceptAccompanied = 1 };
enum class ChallengeListTarget : int32_t {
    None = 0, NotClearQuest = 1, NotClearEvent = 2, NotClearFavor = 4, NotClearDaily = 8, ClearQuest = 16,
    ClearEvent = 32, ClearFavor = 64, ClearDaily = 128, NotClearBuster = 256, ClearBuster = 512,
    NotClearBeginner = 1024, ClearBeginner = 2048
};

struct EnumName {
    std::string_view name;
    int32_t value;
};

std::span<const EnumName> EnumNames(PresentType);
std::span<const EnumName> EnumNames(DropType);
std::span<const EnumName> EnumNames(ListCategory);
std::span<const EnumName> EnumNames(ChallengeRankIconType);
std::span<const EnumName> EnumNames(ChallengeDisplayStatus);
std::span<const EnumName> EnumNames(ExchangeDisplayStatus);
std::span<const EnumName> EnumNames(FriendStatus);

/// The value of an enum text: a decimal number (any value) or one of the names; 0 for anything else.
int32_t EnumValueFromText(const Text& text, std::span<const EnumName> names);

template <typename E>
E EnumFromText(const Text& text) {
    return static_cast<E>(EnumValueFromText(text, EnumNames(E{})));
}

}  // namespace net::wire

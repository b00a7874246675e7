#pragma once
// The one grant of the server: a reward of any present kind, gems included, given into a user's state
// and answered as the row the client applies; a reward that would pass a holding cap goes to the
// present box instead.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>

namespace devserver {

class EnhancementTables;

struct GrantedThing {
    std::int32_t type = 0;  ///< the present kind: item 1, material 2, equipment 3, character 4, element stone 5
    std::int32_t id = 0;    ///< the master id within the kind
    std::int32_t number = 0;
};

class RewardGrant {
public:
    static constexpr std::int32_t Item = 1;
    static constexpr std::int32_t Material = 2;
    static constexpr std::int32_t Equipment = 3;
    static constexpr std::int32_t Character = 4;
    static constexpr std::int32_t ElementStone = 5;
    static constexpr std::int32_t PaidGemItem = 1;
    static constexpr std::int32_t FreeGemItem = 2;
    static constexpr std::int32_t GlintItem = 3;
    /// The most of one item or material a user holds; of all gems together.
    static constexpr std::int64_t StackCap = 99999;
    static constexpr std::int64_t GemCap = 99999999;
    /// The balances of "UserVirtualMoneySummary" that paid gems of either store raise. The client is the
    /// Android one: paid gems of no known store are Android's.
    static constexpr const char* AndroidPaid = "google_amount";
    static constexpr const char* ApplePaid = "apple_amount";

    /// Whether the type is a present kind, which every road can grant.
    static bool Grants(std::int64_t type);
    /// Whether taking the thing would pass a holding cap: all gems above GemCap, another item (glint
    /// excepted) or a material above StackCap, equipment above the user's "inventory" (when it has one), a character or
    /// stone held already whose replacement item would pass StackCap or that has no replacement item.
    static bool PassesCap(const nlohmann::json& state, const EnhancementTables& tables, const GrantedThing& thing);
    /// The row of a reward as the client reads it, with no record yet.
    static nlohmann::json Row(std::int32_t rowId, const GrantedThing& thing);
    /// Gives the thing, of a kind Grants accepts, and adds the record of its new state to the row:
    /// - paid gems (item 1) raise `paidBalance`, free gems (item 2) "free_amount", answered as
    ///   "UserVirtualMoneySummary" with no item row;
    /// - another item "UserItem", a material "UserMaterial", the stack with its new number;
    /// - equipment new pieces, "UserEquipment" for one and "UserEquipmentList" otherwise;
    /// - a character or stone the user lacks "UserCharacter" / "UserElementStone", `is_new` "True"; one
    ///   held already gives its replacement item instead, as "UserItem" (nothing when it has none, which
    ///   PassesCap keeps from being given).
    static void Give(nlohmann::json& state, const EnhancementTables& tables, const GrantedThing& thing, nlohmann::json& row,
                     const std::string& paidBalance = AndroidPaid);
    /// Keeps the highest piece id the user holds, so that no piece given later takes the id of one paid
    /// or sold since: the client would take the new piece for the old one.
    static void KeepPieceIds(nlohmann::json& state);
    /// The answered row of the thing: given (Give) unless it would pass a holding cap; then put into the
    /// present box with the text and no expiry, the row carrying its "UserPresent".
    static nlohmann::json GiveOrSend(nlohmann::json& state, const EnhancementTables& tables, std::int32_t rowId,
                                     const GrantedThing& thing, const std::string& presentText,
                                     std::chrono::system_clock::time_point now);
};

}  // namespace devserver

#pragma once
// The possession calls of the game protocol over a user's state: the lock, the unlock and the sale of
// owned equipment, the save of the teams and the storage expansion.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace devserver {

class PossessionTables;

class RosterRules {
public:
    /// The result code of a refused call.
    static constexpr std::int32_t IllegalRequest = 302;

    /// Whether the path is one of the calls below.
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says:
    /// - "equipment/lock", "equipment/unlock": `locked` "1" or "0" on the user's rows of
    ///   "UserData.UserEquipmentList" that `UserEquipmentIds` names (numbers or decimal texts), those rows
    ///   answered as "UserEquipmentList" in the order named, each once.
    ///   Fails for a body without a non-empty `UserEquipmentIds` and for an id the user does not own.
    /// - "party/save": each row of `UserPartyList` gives the user's row of "UserData.UserPartyList" with
    ///   the same `id` its five member fields (`user_character_id`, `user_element_stone_id`,
    ///   `user_equipment_id_1` to `_3`: decimal texts, numbers, or null or 0 for an empty place, kept as
    ///   decimal texts or null), and `UserMaster.current_party_number` becomes the user's
    ///   "UserMaster.current_party_number"; answers the user's rows as saved as "UserPartyList". Fails
    ///   for a row id the user lacks and for a member the user does not own (a character of
    ///   "UserCharacterList", a stone of "UserElementStoneList", a piece of "UserEquipmentList").
    /// - "equipment/sell": the user's rows of "UserData.UserEquipmentList" that `UserEquipmentIds` names
    ///   go, and their sale glint (PossessionTables::SellGlint of each piece's master row) is added to
    ///   the held item 3 of "UserData.UserItemList", answered as "UserItem". Fails for an id the user
    ///   does not own, a piece worn in any team of "UserData.UserPartyList", a locked piece and a piece
    ///   the master does not price.
    /// - "user/expandInventory": `ExpandNumber` (1 to the int maximum) steps of "INVENTORY_EXPAND_NUMBER" places
    ///   are added to "UserMaster.inventory" for `ExpandNumber` × "INVENTORY_EXPAND_GEM" gems, taken
    ///   from "UserVirtualMoneySummary" free ones first, then the two stores' paid ones; answers
    ///   "UserMaster" and "UserVirtualMoneySummary". Fails at an inventory of "MAX_INVENTORY_NUMBER" or
    ///   more and when the gems do not pay; the last step may take the inventory past the maximum.
    /// A failed call leaves the state untouched; the caller refuses it with IllegalRequest.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body,
                                                 const PossessionTables& tables, nlohmann::json& state);
    /// The same without master rows: no piece can be sold, the expansion's constants are 0.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, nlohmann::json& state);
};

}  // namespace devserver

#pragma once
// The alchemy calls of the game protocol over a user's state: ten owned pieces of one rarity combined
// into one of them, or one piece transformed with the auxiliary item of its rarity, for glint.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

class EnhancementTables;

class AlchemyRules {
public:
    /// The result code of a refused call.
    static constexpr std::int32_t IllegalRequest = 302;
    /// The held item of glint, and the auxiliary item of rarity R; SR, UR and LE follow it.
    static constexpr std::int64_t GlintItemId = 3;
    static constexpr std::int64_t AuxiliaryItemIdOfR = 15;

    /// "alchemy/combine" and "alchemy/transform".
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed. A piece qualifies when the user owns it in
    /// "UserData.UserEquipmentList", the tables know its master, it is not combined ("combine_cnt" 0),
    /// not an enhancement-only material and not locked; a worn piece qualifies.
    /// - "alchemy/combine" {"UserEquipmentIds": ten distinct ids}: ten qualifying pieces of one rarity;
    ///   the survivor (the first id, or the piece survivor names when it is among them) takes
    ///   "combine_cnt" 1, the other nine leave the equipment list and every team slot of
    ///   "UserData.UserPartyList".
    /// - "alchemy/transform" {"UserEquipmentId": id}: one qualifying piece and at least one held
    ///   auxiliary item of its rarity (AuxiliaryItemIdOfR + rarity - 1), which is spent; the piece takes
    ///   "combine_cnt" 1.
    /// Both take "ALCHEMY_COMBINE_EQUIPMENT_COST_" of the (first) piece's rarity from the held glint and
    /// answer "UserEquipment" (the resulting piece's row) and "UserItemList" (every held item row). A
    /// body that says otherwise, a piece that does not qualify, a missing item or too little glint fails
    /// the call and leaves the state untouched; the caller refuses it with IllegalRequest.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                                 std::optional<std::int64_t> survivor, nlohmann::json& state);
};

}  // namespace devserver

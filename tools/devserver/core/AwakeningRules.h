#pragma once
// The awakening calls of the game protocol over a user's state: a character or an element stone awakens
// once for one of its awakening items and glint.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string_view>

namespace devserver {

class EnhancementTables;

class AwakeningRules {
public:
    /// The result code of a refused call.
    static constexpr std::int32_t IllegalRequest = 302;
    /// The awakening count at which a character or a stone can awaken no more.
    static constexpr std::int32_t LastAwakening = 4;

    /// "awakening/character" and "awakening/elementStone".
    static bool Serves(std::string_view path);
    /// The items that can pay for one awakening, item id to count: the base's own item once, else the
    /// common items of its rarity (a character: from SR up, "AWAKENING_ITEM_REQUIRE_NUMBER_0" for its own
    /// rarity's and the next numbers below it, none for R; a stone: from the R item up to its rarity's,
    /// number 0 for its own and the next for each lower one). Empty for a master the tables lack.
    static std::map<std::int32_t, std::int32_t> Alternatives(std::string_view path, std::int64_t masterId,
                                                              const EnhancementTables& tables);
    /// The payload of the call, the state changed: the body's `BaseId` names the user's row of
    /// "UserData.UserCharacterList" or "UserElementStoneList" by the path and `ItemId` the master item
    /// paid with. The item's count and the cost ("AWAKENING_COST_" and the base's rarity) are taken from
    /// the held stacks of "UserItemList" (glint is item 3), the base's `awakening_cnt` rises by one, and a
    /// stone's passive skills become those of its new grade. Answers "UserItemList" (the item's row and
    /// the glint row) and the base's new row ("UserCharacter" or "UserElementStone"). Fails for a body
    /// without a whole `BaseId` and `ItemId`, a base the user does not own or the tables lack, a base at
    /// LastAwakening, an item that is none of the base's alternatives or held below its count, and for
    /// too little glint. A failed call leaves the state untouched; the caller refuses it with
    /// IllegalRequest.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                                 nlohmann::json& state);
};

}  // namespace devserver

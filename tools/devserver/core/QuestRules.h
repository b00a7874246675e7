#pragma once
// The quest calls of the game protocol over a user's state: a start marks the quest in progress and
// answers its stage from the fixtures, a continue is paid with a potion or with gems and counted for
// the quest, an end or a give-up clears the quest.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace devserver {

class Fixtures;

class QuestRules {
public:
    static constexpr std::int32_t PotionItemId = 5;
    static constexpr std::int32_t ContinueWithPotion = 1;
    static constexpr std::int32_t ContinueWithGems = 3;

    /// Whether the path is one of the calls below.
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says:
    /// - "quest/start": the fixture "quest/start/<QuestId>" or else "quest/start/default", with the
    ///   user's "UserMaster" and held items; the quest is in progress with no continue used;
    /// - "quest/restart": the same for the quest in progress, which stays;
    /// - "quest/continue": `ContinueWay` 1 takes a held item 5 and answers its row as "UserItem", 3
    ///   takes the fixtures' continue price in gems, free ones first, and answers
    ///   "UserVirtualMoneySummary"; "Extra.ContinueCnt" counts the quest's continues;
    /// - "quest/end": the fixture "quest/end/<id>" or else "quest/end/default" with the user's
    ///   "UserMaster"; "quest/giveup" and "quest/gameover" their fixtures; end and give-up clear the
    ///   quest in progress.
    /// Fails, the state untouched, for a body it cannot read, a missing fixture or a continue the
    /// user cannot pay.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const Fixtures& fixtures,
                                                 nlohmann::json& state);
};

}  // namespace devserver

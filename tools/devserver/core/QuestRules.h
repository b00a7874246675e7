#pragma once
// The quest calls of the game protocol over a user's state: a start takes the quest's action points
// and unlock items, marks the quest in progress and answers its stage from the fixtures, a continue is
// paid with a potion or with gems and counted for the quest, an end records the quest cleared, an end
// or a give-up clears the quest in progress, and a recovery of action points is paid with a potion, a
// half potion or gems.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace devserver {

class EnhancementTables;
class Fixtures;

class QuestRules {
public:
    static constexpr std::int32_t PotionItemId = 5;
    static constexpr std::int32_t HalfPotionItemId = 6;
    static constexpr std::int32_t ContinueWithPotion = 1;
    static constexpr std::int32_t ContinueWithGems = 3;
    static constexpr std::int32_t RecoverWithHalfPotion = 2;
    static constexpr std::int32_t GlintItemId = 3;
    /// Seconds one action point takes to recover.
    static constexpr std::int64_t RecoverySeconds = 300;
    static constexpr std::int32_t RewardItem = 1;
    static constexpr std::int32_t RewardMaterial = 2;
    static constexpr std::int32_t RewardCharacter = 4;
    /// The result codes of a refused call.
    static constexpr std::int32_t ApNotEnough = 300;
    static constexpr std::int32_t IllegalRequest = 302;

    /// Whether the path is one of the calls below.
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says:
    /// Action points recover one each RecoverySeconds of the server's clock after the user's
    /// "action_point_recovery_time", up to the rank's maximum (Fixtures::MaxActionPoint(rank)); a start
    /// and a recovery first make the points recovered by then the stored count.
    /// - "quest/start": for a quest the fixtures know, with at least its action points and unlock
    ///   items: those taken, the fixture "quest/start/<QuestId>" or else "quest/start/default", with
    ///   the user's "UserMaster" and held items; the quest is in progress with no continue used. Too
    ///   few points are refused with ApNotEnough;
    /// - "quest/restart": the same for the quest in progress, which stays;
    /// - "quest/continue": `ContinueWay` 1 takes a held item 5 and answers its row as "UserItem", 3
    ///   takes the fixtures' continue price in gems, free ones first, and answers
    ///   "UserVirtualMoneySummary"; "Extra.ContinueCnt" counts the quest's continues;
    /// - "quest/end": the fixture "quest/end/<id>" or else "quest/end/default" with the quest's gains
    ///   applied: its player experience on "UserMaster" with the rank it reaches, its character
    ///   experience on the current team's rows of "UserCharacterList" with the levels they reach, its
    ///   glint added to item 3 and answered as "UserItem", and a "RewardList" row granted by the one
    ///   grant (RewardGrant::GiveOrSend) for each reward of the quest that `KilledIdList` names
    ///   (first-clear rewards on the quest's first clear only); on the first clear of an episode's
    ///   route-0 group the episode's rewards, granted alike, as "EpisodeRewardList", and the quest's
    ///   episode as "UserQuestEpisode", counted up by every clear of its route 0; the quest's
    ///   "UserQuestHistory" row with the quest marked cleared, "Extra.ContinueCnt" the continues used
    ///   and the start's support friend, a player of the "friend/list" fixture, in "Extra" (`FriendName`,
    ///   `FriendRank`, `CanFollow` when the user does not follow it, `FollowCount`, FriendRules); a fixture
    ///   naming "Extra.ExtendCharaId" raises that held character's extension values by its "CharaExtend"
    ///   rises (the id dropped when the user holds no such character); the action points stay;
    ///   "quest/giveup" and "quest/gameover" their fixtures; end and give-up clear the quest in
    ///   progress;
    /// - "user/apRecovery": `ApRecoveryWay` 1 takes an item 5 and adds the maximum action points, 2
    ///   an item 6 and half the maximum rounded up, 3 the recovery's gem price and the maximum; the
    ///   answer holds "UserMaster", the item row as "UserItem" or "UserVirtualMoneySummary".
    /// Fails, the state untouched, for a body it cannot read, an unknown quest, a missing fixture, an
    /// end whose rewards hold one of no present kind, or a start, continue or recovery the user cannot pay; refusalCode, when given, takes the result
    /// code of the failure (IllegalRequest unless said otherwise).
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const Fixtures& fixtures,
                                                 const EnhancementTables& tables, std::chrono::system_clock::time_point now,
                                                 nlohmann::json& state, std::int32_t* refusalCode = nullptr);
};

}  // namespace devserver

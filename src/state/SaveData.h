#pragma once
// The in-memory mirror of the user's server-side state: the profile, what the user owns, the parties,
// friends, presents, challenges and quest progress, and the few flags and snapshots that screens set.

#include "net/DateTime.h"
#include "sdk/accounts/SessionKey.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SaveChallenge;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveExchangeReward;
class SaveFriendDetail;
class SaveGuestUser;
class SaveItem;
class SaveLoginBonus;
class SaveLoginBonusEvent;
class SaveLoginTermSendLog;
class SaveMapSymbol;
class SaveMaterial;
class SaveNotify;
class SaveParty;
class SavePresent;
class SaveQuest;
class SaveQuestEpisode;
class SaveQuestGroup;
class SaveQuestHistory;
class SaveReleaseEpisodeInfo;
class SaveUser;
namespace net::wire { struct ResponseData; struct SavePresentBadge; }

/// Main thread only; never written to disk. Records are shared: replacing one puts a new object in its
/// place, so holders of the old one keep seeing the old values. Lists keep insertion order and hold no
/// null entries; the id-keyed maps enumerate in insertion order.
class SaveData {
public:
    template <typename T>
    using List = std::vector<std::shared_ptr<T>>;
    template <typename Key, typename T>
    using Map = tsl::ordered_map<Key, std::shared_ptr<T>>;

    static std::optional<Tessera::Accounts::SessionKey>& SessionKey();
    static bool& AgreementFlg();
    static SaveNotify& Notify();
    static bool& IsLoginBonus();
    static std::shared_ptr<SaveLoginBonus>& LoginBonus();
    static std::optional<List<SaveLoginBonusEvent>>& LoginBonusEventList();
    static SaveLoginTermSendLog& LoginTermSendLog();
    /// Never null.
    static std::shared_ptr<SaveUser>& User();
    static std::shared_ptr<SaveChallenge>& EquippedChallenge();
    static bool& IsBeginner();
    static List<SaveCharacter>& CharacterList();
    /// Owned event-limited characters whose expiry has passed.
    static List<SaveCharacter>& EventEndCharacterList();
    static List<SaveElementStone>& ElementStoneList();
    static int32_t& LocalActionPoint();
    /// At most one stack per master item id.
    static List<SaveItem>& ItemList();
    /// At most one stack per material id.
    static List<SaveMaterial>& MaterialList();
    /// Event point totals by event period id.
    static tsl::ordered_map<int32_t, int32_t>& QuestPoints();
    /// The server time of the latest successful response; none until the first one.
    static std::optional<DateTime>& ServerTime();
    static List<SaveEquipment>& EquipmentList();
    /// Every member slot of every party.
    static List<SaveParty>& PartyList();
    static List<SaveFriendDetail>& FollowUserList();
    static List<SaveFriendDetail>& FollowerUserList();
    static List<SaveFriendDetail>& RecommendUserList();
    static List<SaveFriendDetail>& HelperUserList();
    /// Application time of the last fetch of the support candidates.
    static DateTime& LastHelperListUpdateTime();
    static net::wire::SavePresentBadge& PresentBadge();
    static List<SavePresent>& NotReceivedPresentList();
    static List<SavePresent>& ReceivedPresentList();
    static List<SaveExchangeReward>& ExchangeRewardList();
    static List<SaveChallenge>& ChallengeList();
    /// Cleared-quest rows by quest group number; none until the first user-data load.
    static std::optional<Map<std::string, SaveQuestHistory>>& QuestHistoryList();
    /// The quest-progress tree and the guest users, rebuilt by each master-data load.
    static Map<int32_t, SaveQuest>& QuestList();
    static Map<int32_t, SaveQuestGroup>& QuestGroupList();
    static Map<int32_t, SaveQuestEpisode>& QuestEpisodeList();
    static Map<int32_t, SaveMapSymbol>& MapSymbolList();
    static Map<int32_t, SaveGuestUser>& GuestUserList();
    /// Episodes released and still to be announced; its lists live in PlayerCaches.
    static SaveReleaseEpisodeInfo& ReleaseEpiosdeInfo();
    /// Copies the growth screens take before they apply the server's answer; none until then.
    static std::shared_ptr<SaveCharacter>& BeforeEnhancemntCharacter();
    static std::shared_ptr<SaveElementStone>& BeforeElementStone();
    static std::shared_ptr<SaveEquipment>& BeforeEquipment();

    /// The state from just before a quest result was applied, for the result screen's gauges.
    struct BeforeQuestEnd {
        /// None until the first quest result.
        static std::shared_ptr<SaveUser>& User();
        static List<SaveCharacter>& CharacterList();
    };

    /// The profile becomes the empty one and the login bonus is gone; nothing else changes.
    static void Clear();
    /// Tests only: every member back to its value at program start.
    static void Reset();
    /// Takes the session key and a new profile from the answer, and the worn title when it names one.
    static void ApplyLoginResponse(const Tessera::Accounts::SessionKey& sessionKey,
                                   const net::wire::ResponseData& response);

    /// The number of the first stack of the item, 0 when none is held.
    static int32_t GetItemCount(int32_t itemId);
    static int32_t GetMaterialCount(int32_t materialId);
    /// Whether a stack of the item is held, even an empty one.
    static bool IsKnownItem(int32_t itemId);
    static int32_t GetEquipmentCount(int32_t equipmentId);
    /// Held equipment whose master row is of the group; pieces the master table lacks count for none.
    static int32_t GetEquipmentGroupCount(int32_t equipmentGroupId);

    /// 0 for a period never stored.
    static int32_t GetQuestPoint(int32_t eventPeriodId);
    static void SetQuestPoint(int32_t eventPeriodId, int32_t point);
    /// A text that is not a decimal number changes nothing.
    static void SetQuestPoint(int32_t eventPeriodId, const std::string& point);

    /// The soft currency: the first stack of master item 3.
    static int32_t GetGlint();
    /// The soft currency summed over every stack of master item 3.
    static int32_t GetGlintValue();
    /// The gem balances the store keeps; the total is capped at 99999999.
    static int32_t GetAllGemValue();
    static int32_t GetFreeGemValue();
    static int32_t GetBuyingGemValue();

    /// The action-point maximum of the user's rank; 0 without a rank table, at rank 0 or for an unknown rank.
    static int32_t GetMaxAp();
    /// The settled base plus the points regained since, truncated toward zero.
    static int32_t GetCurrentAp(DateTime now);
};

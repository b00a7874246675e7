/*
 * Holds the user's state in one Members object and hands out mutable references to its fields, so
 * callers read and replace state in place. Login fills the session key, profile and title; the
 * counting queries scan the held lists, while gem and rank figures come from the registered
 * GemBalance and RankTable. Current action points are worked out at each call from the stored base
 * and ActionPointTimer. Nothing here locks or signals a change, so a caller that needs the earlier
 * state must copy it before applying a new answer.
 */
#include "state/SaveData.h"

#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "state/ActionPointTimer.h"
#include "state/EquipmentGroupTable.h"
#include "state/GemBalance.h"
#include "state/RankTable.h"
#include "state/SaveChallenge.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveLoginTermSendLog.h"
#include "state/SaveMaterial.h"
#include "state/SaveNotify.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/SaveUser.h"

#include <algorithm>
#include <limits>

namespace {

// Both soft-currency readers below use this id, so they look at the same stacks.
constexpr int32_t GlintItemId = 3;

template <typename T>
using List = SaveData::List<T>;
template <typename Key, typename T>
using Map = SaveData::Map<Key, T>;

// The initial values here are the state at program start. Reset builds a fresh Members, so a field
// added with a proper initial value is reset without further work; Clear names its fields one by
// one and has to be extended by hand.
struct Members {
    std::optional<Tessera::Accounts::SessionKey> sessionKey;
    bool agreementFlg = false;
    SaveNotify notify;
    bool isLoginBonus = false;
    std::shared_ptr<SaveLoginBonus> loginBonus;
    std::optional<List<SaveLoginBonusEvent>> loginBonusEventList;
    SaveLoginTermSendLog loginTermSendLog;
    // Starts as an empty profile, not null, because GetMaxAp dereferences it without a check.
    std::shared_ptr<SaveUser> user = std::make_shared<SaveUser>();
    std::shared_ptr<SaveChallenge> equippedChallenge;
    bool isBeginner = false;
    List<SaveCharacter> characterList;
    List<SaveCharacter> eventEndCharacterList;
    List<SaveElementStone> elementStoneList;
    // Only the settled base; GetCurrentAp adds what has been regained since.
    int32_t localActionPoint = 0;
    List<SaveItem> itemList;
    List<SaveMaterial> materialList;
    tsl::ordered_map<int32_t, int32_t> questPoints;
    std::optional<DateTime> serverTime;
    List<SaveEquipment> equipmentList;
    List<SaveParty> partyList;
    List<SaveFriendDetail> followUserList;
    List<SaveFriendDetail> followerUserList;
    List<SaveFriendDetail> recommendUserList;
    List<SaveFriendDetail> helperUserList;
    DateTime lastHelperListUpdateTime = ZeroDateTime();
    net::wire::SavePresentBadge presentBadge;
    List<SavePresent> notReceivedPresentList;
    List<SavePresent> receivedPresentList;
    List<SaveExchangeReward> exchangeRewardList;
    List<SaveChallenge> challengeList;
    // Optional, so that "not loaded yet" can be told from "loaded, with no cleared quests".
    std::optional<Map<std::string, SaveQuestHistory>> questHistoryList;
    Map<int32_t, SaveQuest> questList;
    Map<int32_t, SaveQuestGroup> questGroupList;
    Map<int32_t, SaveQuestEpisode> questEpisodeList;
    Map<int32_t, SaveMapSymbol> mapSymbolList;
    Map<int32_t, SaveGuestUser> guestUserList;
    SaveReleaseEpisodeInfo releaseEpiosdeInfo;
    std::shared_ptr<SaveCharacter> beforeEnhancemntCharacter;
    std::shared_ptr<SaveElementStone> beforeElementStone;
    std::shared_ptr<SaveEquipment> beforeEquipment;
    std::shared_ptr<SaveUser> beforeQuestEndUser;
    List<SaveCharacter> beforeQuestEndCharacterList;
};

// Built on first use and never moved, so a reference from an accessor stays valid for the rest of
// the run, even across Reset. References to elements inside a list do not share this: growing the
// list can invalidate them.
Members& Store() {
    static Members members;
    return members;
}

// Dereferences each record it visits, so a null entry in a list would crash here. The returned
// pointer shares ownership, which keeps the record alive even if the list drops it afterwards.
template <typename T, typename Matches>
std::shared_ptr<T> FirstOf(const List<T>& list, Matches matches) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<T>& record) { return matches(*record); });
    return it == list.end() ? nullptr : *it;
}

template <typename T, typename Matches>
int32_t CountOf(const List<T>& list, Matches matches) {
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [&](const std::shared_ptr<T>& record) { return matches(*record); }));
}

}  // namespace

// Assigning through any of these references changes the state for every later reader; a caller
// that wants a private copy of a record has to copy the object, as copying the pointer still
// shares it.
std::optional<Tessera::Accounts::SessionKey>& SaveData::SessionKey() { return Store().sessionKey; }
bool& SaveData::AgreementFlg() { return Store().agreementFlg; }
SaveNotify& SaveData::Notify() { return Store().notify; }
bool& SaveData::IsLoginBonus() { return Store().isLoginBonus; }
std::shared_ptr<SaveLoginBonus>& SaveData::LoginBonus() { return Store().loginBonus; }
std::optional<List<SaveLoginBonusEvent>>& SaveData::LoginBonusEventList() { return Store().loginBonusEventList; }
SaveLoginTermSendLog& SaveData::LoginTermSendLog() { return Store().loginTermSendLog; }
std::shared_ptr<SaveUser>& SaveData::User() { return Store().user; }
std::shared_ptr<SaveChallenge>& SaveData::EquippedChallenge() { return Store().equippedChallenge; }
bool& SaveData::IsBeginner() { return Store().isBeginner; }
List<SaveCharacter>& SaveData::CharacterList() { return Store().characterList; }
List<SaveCharacter>& SaveData::EventEndCharacterList() { return Store().eventEndCharacterList; }
List<SaveElementStone>& SaveData::ElementStoneList() { return Store().elementStoneList; }
int32_t& SaveData::LocalActionPoint() { return Store().localActionPoint; }
List<SaveItem>& SaveData::ItemList() { return Store().itemList; }
List<SaveMaterial>& SaveData::MaterialList() { return Store().materialList; }
tsl::ordered_map<int32_t, int32_t>& SaveData::QuestPoints() { return Store().questPoints; }
std::optional<DateTime>& SaveData::ServerTime() { return Store().serverTime; }
List<SaveEquipment>& SaveData::EquipmentList() { return Store().equipmentList; }
List<SaveParty>& SaveData::PartyList() { return Store().partyList; }
List<SaveFriendDetail>& SaveData::FollowUserList() { return Store().followUserList; }
List<SaveFriendDetail>& SaveData::FollowerUserList() { return Store().followerUserList; }
List<SaveFriendDetail>& SaveData::RecommendUserList() { return Store().recommendUserList; }
List<SaveFriendDetail>& SaveData::HelperUserList() { return Store().helperUserList; }
DateTime& SaveData::LastHelperListUpdateTime() { return Store().lastHelperListUpdateTime; }
net::wire::SavePresentBadge& SaveData::PresentBadge() { return Store().presentBadge; }
List<SavePresent>& SaveData::NotReceivedPresentList() { return Store().notReceivedPresentList; }
List<SavePresent>& SaveData::ReceivedPresentList() { return Store().receivedPresentList; }
List<SaveExchangeReward>& SaveData::ExchangeRewardList() { return Store().exchangeRewardList; }
List<SaveChallenge>& SaveData::ChallengeList() { return Store().challengeList; }
std::optional<Map<std::string, SaveQuestHistory>>& SaveData::QuestHistoryList() { return Store().questHistoryList; }
Map<int32_t, SaveQuest>& SaveData::QuestList() { return Store().questList; }
Map<int32_t, SaveQuestGroup>& SaveData::QuestGroupList() { return Store().questGroupList; }
Map<int32_t, SaveQuestEpisode>& SaveData::QuestEpisodeList() { return Store().questEpisodeList; }
Map<int32_t, SaveMapSymbol>& SaveData::MapSymbolList() { return Store().mapSymbolList; }
Map<int32_t, SaveGuestUser>& SaveData::GuestUserList() { return Store().guestUserList; }
SaveReleaseEpisodeInfo& SaveData::ReleaseEpiosdeInfo() { return Store().releaseEpiosdeInfo; }
std::shared_ptr<SaveCharacter>& SaveData::BeforeEnhancemntCharacter() { return Store().beforeEnhancemntCharacter; }
std::shared_ptr<SaveElementStone>& SaveData::BeforeElementStone() { return Store().beforeElementStone; }
std::shared_ptr<SaveEquipment>& SaveData::BeforeEquipment() { return Store().beforeEquipment; }
// Separate from SaveData::User and, unlike it, may be null, so check it before use.
std::shared_ptr<SaveUser>& SaveData::BeforeQuestEnd::User() { return Store().beforeQuestEndUser; }
List<SaveCharacter>& SaveData::BeforeQuestEnd::CharacterList() { return Store().beforeQuestEndCharacterList; }

void SaveData::Clear() {
    Members& members = Store();
    // A new object is put in place instead of emptying the old one, so whoever still holds the
    // previous profile keeps its values.
    members.user = std::make_shared<SaveUser>();
    // The flag, the record and the event list go together; otherwise the flag could still announce
    // a bonus whose record is gone.
    members.isLoginBonus = false;
    members.loginBonus = nullptr;
    members.loginBonusEventList = std::nullopt;
}

// Assigns into the existing object, so references obtained earlier now show the initial values.
// Records still held through a shared pointer elsewhere live on unchanged.
void SaveData::Reset() { Store() = Members{}; }

void SaveData::ApplyLoginResponse(const Tessera::Accounts::SessionKey& sessionKey,
                                  const net::wire::ResponseData& response) {
    SessionKey() = sessionKey;
    // The profile is replaced whole, not merged, so values of the previous one do not carry over.
    // The owned lists are left as they were.
    User() = std::make_shared<SaveUser>(response.UserMaster);
    // Tests whether an id is present, not what it says. An answer without one leaves the current
    // title in place.
    if (response.Challenge.id) EquippedChallenge() = std::make_shared<SaveChallenge>(response.Challenge);
}

// A result of 0 means either no stack or an empty one; IsKnownItem tells the two apart.
int32_t SaveData::GetItemCount(int32_t itemId) {
    const auto item = FirstOf(ItemList(), [&](const SaveItem& record) { return record.ItemId == itemId; });
    return item ? item->Number : 0;
}

int32_t SaveData::GetMaterialCount(int32_t materialId) {
    const auto material =
        FirstOf(MaterialList(), [&](const SaveMaterial& record) { return record.MaterialId == materialId; });
    return material ? material->Number : 0;
}

// Looks for the record itself and ignores Number, so a stack that was used up still counts as
// known.
bool SaveData::IsKnownItem(int32_t itemId) {
    return FirstOf(ItemList(), [&](const SaveItem& record) { return record.ItemId == itemId; }) != nullptr;
}

// Equipment does not stack: each piece is a record of its own, so the answer is the number of
// matching records, not a stored amount.
int32_t SaveData::GetEquipmentCount(int32_t equipmentId) {
    return CountOf(EquipmentList(), [&](const SaveEquipment& record) { return record.equipment_id == equipmentId; });
}

// Group membership is looked up in the table for each held piece at each call, so the answer
// follows the table registered at that moment.
int32_t SaveData::GetEquipmentGroupCount(int32_t equipmentGroupId) {
    const EquipmentGroupTable& groups = GetEquipmentGroupTable();
    return CountOf(EquipmentList(), [&](const SaveEquipment& record) {
        return groups.GroupIdOf(record.equipment_id) == equipmentGroupId;
    });
}

int32_t SaveData::GetQuestPoint(int32_t eventPeriodId) {
    // find is used because operator[] would add a 0 entry for a period that was merely asked
    // about.
    const auto it = QuestPoints().find(eventPeriodId);
    return it == QuestPoints().end() ? 0 : it->second;
}

// The point is the new total, not an increase: 100 followed by 30 leaves 30. A known period keeps
// its place in the order, a new one goes to the end.
void SaveData::SetQuestPoint(int32_t eventPeriodId, int32_t point) { QuestPoints()[eventPeriodId] = point; }

void SaveData::SetQuestPoint(int32_t eventPeriodId, const std::string& point) {
    // Unlike ParseInt32Leniently, which would give 0, unreadable text keeps the earlier total. The
    // parsed value is an int32_t, so the call picks the overload above and does not recurse.
    if (const auto parsed = Tessera::TryParseInt32(point)) SetQuestPoint(eventPeriodId, *parsed);
}

int32_t SaveData::GetGlint() { return GetItemCount(GlintItemId); }

// With stacks of 5 and 7 this gives 12, where GetGlint gives 5. The sum runs in 64 bits, so two
// stacks of 2000000000 add up to 4000000000 without overflow and are returned as 2147483647.
int32_t SaveData::GetGlintValue() {
    int64_t sum = 0;
    for (const auto& item : ItemList())
        if (item->ItemId == GlintItemId) sum += item->Number;
    // Stacks are kept one per item, so this only matters for a list the server should never send.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The gem figures are asked of the registered balance at each call and not kept in Members, so
// neither Clear nor Reset affects them.
int32_t SaveData::GetAllGemValue() { return GetGemBalance().TotalGemAmount(); }

int32_t SaveData::GetFreeGemValue() { return GetGemBalance().FreeGems(); }

int32_t SaveData::GetBuyingGemValue() { return GetGemBalance().PaidGems(); }

int32_t SaveData::GetMaxAp() {
    const RankTable& ranks = GetRankTable();
    const int32_t rank = User()->Rank;
    // A Max of 0 means the table has no rows, so there is nothing to look up. Ranks above the last
    // row are left to ActionPointOf.
    if (ranks.Max() == 0 || rank == 0) return 0;
    return ranks.ActionPointOf(rank);
}

int32_t SaveData::GetCurrentAp(DateTime now) {
    // The cast applies to the whole sum, so the fraction is dropped once, at the end: a base of 10
    // with 2.7 regained gives 12.
    return static_cast<int32_t>(LocalActionPoint() + ActionPointTimer::GetLocalAddAP(now));
}

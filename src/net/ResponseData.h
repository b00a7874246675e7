/*
 * Declares one wide record that can hold the payload of any answer, and two envelopes that read
 * the same outer object in different ways. The envelopes differ in the type of `d`: a record for a
 * payload, a text for an error message. The record reader drops values whose kind does not fit, so
 * choosing the wrong envelope leaves `d` at its defaults and raises no error. A member takes part
 * in reading and writing only if wire::Fields reports it to the schema.
 */
#pragma once
// The payload union of every answer, and the envelope records around it.

#include "net/AccountRecords.h"
#include "net/FriendRecords.h"
#include "net/GachaStoreRecords.h"
#include "net/QuestRecords.h"
#include "net/RewardRecords.h"
#include "net/RosterRecords.h"
#include "net/WireTypes.h"

namespace net::wire {

/// One master archive as "master/list" lists it.
struct MasterMetadata {
    int32_t id = 0;
    Text name;
    Text hash;
    int32_t size = 0;
    int32_t version = 0;
    Text uri;
};

/// Each path fills the fields it concerns; whatever the server did not send reads empty.
struct ResponseData {
    // Where a member shares its type's name, the type needs the wire:: prefix, because inside the
    // struct the bare name means the member.
    wire::FriendDetail FriendDetail;
    List<wire::FriendDetail> FollowListOrderFollowTime;
    List<wire::FriendDetail> FollowListOrderLoginAt;
    List<wire::FriendDetail> FollowerListOrderFollowerTime;
    List<wire::FriendDetail> RecommendList;
    // Zero stands both for a count of 0 and for a key that was not sent.
    int32_t FollowCount = 0;
    int32_t FollowerCount = 0;
    List<std::string> OtherList;
    wire::UserCharacter UserCharacter;
    List<wire::UserCharacter> UserCharacterList;
    wire::UserElementStone UserElementStone;
    List<wire::UserElementStone> UserElementStoneList;
    wire::UserEquipment UserEquipment;
    List<wire::UserEquipment> UserEquipmentList;
    wire::UserMaster UserMaster;
    List<UserParty> UserPartyList;
    List<UserPresent> UserPresentList;
    wire::UserItem UserItem;
    List<wire::UserItem> UserItemList;
    wire::UserMaterial UserMaterial;
    List<wire::UserMaterial> UserMaterialList;
    UserExtra Extra;
    List<Reward> RewardList;
    List<Reward> EpisodeRewardList;
    List<std::string> QuestRewardIdList;
    List<std::string> GimmickIdList;
    List<wire::UserQuestHistory> UserQuestHistoryList;
    wire::UserQuest UserQuest;
    wire::UserQuestEpisode UserQuestEpisode;
    List<wire::UserQuestEpisode> UserQuestEpisodeList;
    wire::UserQuestHistory UserQuestHistory;
    List<StagePlacement> StagePlacementList;
    List<MonsterBase> MonsterBaseList;
    List<GachaGroupResponse> GachaGroupList;
    List<wire::UserGachaHistoryList> UserGachaHistoryList;
    List<wire::UserGachaGroupHistoryList> UserGachaGroupHistoryList;
    wire::UserLoginBonus UserLoginBonus;
    List<UserLoginBonusEvent> UserLoginBonusEventList;
    List<wire::ExchangeReward> ExchangeRewardList;
    wire::ExchangeReward ExchangeReward;
    UserNotify Notify;
    wire::UserPushNotificationConfig UserPushNotificationConfig;
    // Elements must be JSON integers within 32 bits; others are left out, so ["7", 8] reads as the
    // single element 8.
    List<int32_t> ExpiredIdList;
    List<wire::Challenge> ChallengeList;
    wire::Challenge Challenge;
    int32_t ListItemCount = 0;
    // Being optional, this tells a missing or null record from one that was sent: even {} engages
    // it, with default members. The plain records here read the same in both cases.
    std::optional<wire::BillingInfo> BillingInfo;
    wire::BillingUserBirth BillingUserBirth;
    wire::BillingPrePurchase BillingPrePurchase;
    wire::BillingApplePurchase BillingApplePurchase;
    wire::BillingGooglePurchase BillingGooglePurchase;
    // A list in spite of its singular name, so a single object under this key would be skipped.
    List<wire::TutorialProgress> TutorialProgress;
    List<wire::DescriptionOfFunctionProgress> DescriptionOfFunctionProgress;
    wire::RecoveryTargetData RecoveryTargetData;
    wire::MigrateConfirmData MigrateConfirmData;
    List<wire::DataLinkStatus> DataLinkStatus;
    int32_t LinkError = 0;
    int32_t RecoveryError = 0;
    int32_t UnlinkError = 0;
    wire::EventPoint EventPoint;
    List<QuestEventPeriodListData> QuestEventPeriodList;
    EventTopData EventTop;
    List<int32_t> AchievementIds;
    // Only a JSON true sets this; 1 or "true" does not fit a Bool and leaves it false.
    bool AdmissionFlag = false;
    List<UserPresent> PointRewardList;
    List<MasterMetadata> MasterList;
    wire::UserVirtualMoneySummary UserVirtualMoneySummary;
    wire::TreasureInfo TreasureInfo;
};

/// The envelope read for its payload.
struct ResponseObject {
    int64_t r = 0;
    // If the answer carries a text here, it is dropped and every payload member stays at its
    // default.
    ResponseData d;
    Text t;
};

/// The same envelope read for its error message.
struct ResponseErrorObject {
    int64_t r = 0;
    // The reverse of ResponseObject: an object here is skipped whole and the text stays none, so a
    // none means no message was read, not that `r` reports success.
    Text d;
};

// Both texts start as none, and a none is written as null, with its key kept.
struct FailedRequest {
    Text name;
    Text hash;
};

}  // namespace net::wire

#pragma once
// Wire records of registration, the profile, side information and the account data link.

#include "net/RewardRecords.h"
#include "net/WireEnums.h"
#include "net/WireTypes.h"

namespace net::wire {

struct UserRegistRequest {
    Text Name;
    Text DeviceToken;
    Text Locale;
};

struct UserUpdateRequest {
    Text Name;
    Text Comment;
};

struct UserSettingRequest {
    Text DeviceToken;
};

struct GetStatusRequest {
    DataLinkServiceType ServiceType{};
    Text ServiceId;
    Text AccessToken;
    Text AuthCode;
};

struct LinkRequest {
    Text Mask;
    DataLinkServiceType ServiceType{};
    Text ServiceId;
    Text AccessToken;
    Text AuthCode;
};

struct GetRecoveryDataRequest {
    Text Mask;
    DataLinkServiceType ServiceType{};
    Text SearchId;
    Text ServiceId;
    Text AccessToken;
    Text AuthCode;
};

/// Body of "data_link/overwrite" and "data_link/saveMigrateLog".
struct ServiceAccountRequest {
    DataLinkServiceType ServiceType{};
    Text ServiceId;
    Text AccessToken;
};
using OverWriteRequest = ServiceAccountRequest;
using SaveMigrateLogRequest = ServiceAccountRequest;

struct UnLinkRequest {
    DataLinkServiceType ServiceType{};
    Text AuthCode = std::string();
};

struct UserMaster {
    Text id;
    Text name;
    Text search_id;
    Text rank;
    Text max_follow_cnt;
    Text max_follower_cnt;
    Text experience;
    Text current_stage_id;
    Text action_point;
    Text action_point_recovery_time;
    Text cnt_of_login;
    Text cnt_of_continue_login;
    Text current_party_number;  // "0" is taken as team 1
    Text login_at;
    Text comment;
    Text tutorial;
    Text inventory;
    Text tutorial_completed_at;
};

struct UserExtra {
    bool IsLoginBonus = false;
    Text TransferId;
    bool IsGreatSuccess = false;
    bool IsSuccess = false;
    Text AuthorizationKey;
    bool CanFollow = false;
    int32_t FollowCount = 0;
    Text FriendName;
    int32_t FriendRank = 0;
    int32_t ExtendCharaId = 0;
    int32_t ContinueCnt = 0;
    bool IsBeginner = false;
    SavePresentBadge PresentBadge;
};

struct DataLinkStatus {
    int32_t ServiceType = 0;
    bool IsLinked = false;
};

struct DataLinkUserData {
    Text SearchId;
    Text Name;
    int32_t Rank = 0;
    Text LoginAt;
    int32_t GlintNumber = 0;
    int32_t GemNumber = 0;
    DataLinkServiceType ServiceType{};
};

struct DataLinkMigrateInfo {
    Text SearchId;
    Text AuthorizationKey;
    int32_t AuthCount = 0;
};

/// Other is none when the service's account is linked to no other game account.
struct MigrateConfirmData {
    std::optional<DataLinkUserData> Other;
    DataLinkUserData Self;
    DataLinkMigrateInfo MigrateInfo;
};

/// Other is none when no game account is linked to the service's account.
struct RecoveryTargetData {
    std::optional<DataLinkUserData> Other;
    DataLinkMigrateInfo MigrateInfo;
};

// Declared for this area; no call sends or reads them.
struct UserCheckRequest {
    static constexpr int32_t PRESENT_BOX = 1;
    List<int32_t> Notify;
};

struct ResourceListRequest {
    int32_t OsType = 0;
    Text Depth;
    List<int32_t> AssetType;
};

struct Extra {
    Text PresentBadge;
};

struct GetStatusResponce {
    List<DataLinkStatus> MigrateConfirmData;
};

struct UnLinkResponce {
    int32_t UnlinkError = 0;
};

}  // namespace net::wire

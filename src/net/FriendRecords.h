#pragma once
// Wire records of friends, tutorial progress and push-message settings.

#include "net/AccountRecords.h"
#include "net/RewardRecords.h"
#include "net/RosterRecords.h"
#include "net/WireTypes.h"

namespace net::wire {

struct FriendDetail {
    UserMaster FriendMaster;
    List<UserCharacter> FriendCharacterList;
    List<UserElementStone> FriendElementStoneList;
    List<UserEquipment> FriendEquipmentList;
    List<UserParty> FriendParty;
    wire::Challenge Challenge;
    Text FriendStatus;  // enum text: FriendStatus
};

/// `target` is a FriendListTarget mask; `option` 1 asks for support friends.
struct FriendListRequest {
    int32_t limit = 0;
    int32_t offset = 0;
    int32_t target = 0;
    int32_t option = 0;
};

struct FriendSearchRequest {
    int64_t SearchId = 0;
};

/// Body of "friend/follow", "friend/unFollow" and "friend/unFollower": the search id as text.
struct FriendSearchIdRequest {
    Text SearchId;
};
using FriendFollowRequest = FriendSearchIdRequest;
using FriendUnfollowRequest = FriendSearchIdRequest;
using FriendUnfollowerRequest = FriendSearchIdRequest;

struct TutorialProgress {
    Text tutorial_id;
    Text done;         // "0" or "1"
    Text active_flag;  // none in the body of "tutorial/setTutorialProgress"
};

struct DescriptionOfFunctionProgress {
    Text description_of_function_id;
    Text done;
    Text active_flag;
};

struct PushNotificationSettingsRequest {
    int32_t ReceiveAnnounce = 1;
    int32_t ReceiveEvent = 1;
    int32_t ReceiveAp = 1;
};

struct PushNotificationTokenRequest {
    Text Token;
};

struct UserPushNotificationConfig {
    bool is_receive_announce = false;
    bool is_receive_event = false;
    bool is_receive_ap = false;
};

// Declared for this area; no call sends or reads them.
struct FriendDetailRequest {
    List<int32_t> Ids;
};

struct TutorialProgressRequest {
    List<TutorialProgress> progress;
};

struct TutorialRequest {
    int32_t Tutorial = 0;
};

struct ActiveTutorial {
    Text id;
    Text tutorial_id;
    Text no;
    Text active_flag;
    Text create_time;
    Text update_time;
};

}  // namespace net::wire

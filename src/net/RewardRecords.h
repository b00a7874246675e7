#pragma once
// Wire records of rewards, presents, notices, login bonuses, events, challenges and exchanges.

#include "net/GachaStoreRecords.h"
#include "net/RosterRecords.h"
#include "net/WireTypes.h"

namespace net::wire {

struct UserPresent {
    Text id;
    Text present_id;
    Text present_type;  // enum text: PresentType
    Text present_num;
    Text text;
    Text expire_time;
    Text create_time;
    Text update_time;
};

struct Reward {
    Text id;
    Text reward_type;  // enum text: PresentType
    Text reward_id;
    Text reward_num;
    Text is_new;       // "True" or "False"
    wire::UserCharacter UserCharacter;
    wire::UserItem UserItem;
    wire::UserMaterial UserMaterial;
    wire::UserElementStone UserElementStone;
    wire::UserEquipment UserEquipment;
    List<wire::UserEquipment> UserEquipmentList;
    wire::UserPresent UserPresent;
    wire::UserVirtualMoneySummary UserVirtualMoneySummary;
    Text drop_type;    // enum text: DropType
    Text is_first_clear;
};

/// `is_new` read without regard to letter case; anything but "true" is not new.
bool IsNew(const Reward& reward);

struct SavePresentBadge {
    int32_t all = 0;
    int32_t limit_less = 0;
    int32_t limited = 0;
};

struct PresentBoxRequest {
    int32_t limit = 0;
    int32_t offset = 0;
    int32_t target = 0;
};

struct PresentReceiveRequest {
    List<int32_t> Ids;
};

struct NewExchange {
    Text id;
    Text end_at;
};

/// A challenge badge entry: new challenges and challenges whose reward waits.
struct ChallengeBadge {
    Text id;
    Text category;  // enum text: ListCategory
    Text end_at;
};
using NewChallenge = ChallengeBadge;
using RewardChallenge = ChallengeBadge;

struct UserBadge {
    List<NewExchange> NewExchanges;
    List<NewChallenge> NewChallenges;
    List<RewardChallenge> RewardChallenges;
};

struct UserNotify {
    UserBadge Badge;
    List<wire::UserPresent> AdminPresentList;
};

struct UserLoginBonus {
    Text id;
    Text login_bonus_sheet_id;
    Text loop_cnt;
    Text days;
};

struct UserLoginBonusEvent {
    Text id;
    Text login_bonus_event_id;
    Text days;
};

struct QuestEventPeriodListData {
    int32_t id = 0;
    Text title;
    int32_t event_type = 0;
    int32_t sort_no = 0;
    Text gate_open;
    Text start_at;
    Text end_at;
    Text gate_close;
    int32_t quest_event_episode_id = 0;
    int32_t quest_extra_group_id = 0;
    int32_t unlock_quest_extra_id = 0;
};

/// Body of "event/eventTop" and "event/setJoin".
struct EventPeriodRequest {
    int32_t QuestEventPeriodId = 0;
};
using EventTopRequest = EventPeriodRequest;
using EventSetJoinRequest = EventPeriodRequest;

struct EventTreasureData {
    int32_t event_treasure_1 = 0;
    int32_t event_treasure_2 = 0;
    int32_t event_treasure_3 = 0;
};

struct PointRewardData {
    int32_t done = 0;
    int32_t point_reward_id = 0;
};

struct EventTopData {
    int32_t EventPoint = 0;
    bool IsFirstVisit = false;
    bool IsJoined = false;
    EventTreasureData EventTreasure;
    List<PointRewardData> PointReward;
};

struct EventPoint {
    Text Bonus;  // "1": no bonus line
    Text QuestClear;
    Text MaxDamage;
    Text Point;
    Text TotalPoint;
};

struct Challenge {
    Text id;  // none in the login answer: no title worn
    Text group_no;
    Text name;
    Text category;  // enum text: ListCategory
    Text rarity;    // enum text: ChallengeRankIconType
    Text record_cnt;
    Text description;
    Text reward_type;  // enum text: PresentType
    Text reward_id;
    Text reward_num;
    Text category_segment;
    Text star_max;
    Text star_cnt;
    Text start_at;
    Text end_at;
    Text link;
    Text param_1;
    Text param_2;
    Text record_numerator;
    Text display_state;  // enum text: ChallengeDisplayStatus
};

/// Body of "challenge/list" and "challenge/achievement"; `target` is a ChallengeListTarget mask.
struct ChallengeListRequest {
    int32_t limit = 0;
    int32_t offset = 0;
    int32_t target = 0;
};

struct ChallengeReceiveRequest {
    List<int32_t> ChallengeIds;
    int32_t limit = 0;
    int32_t offset = 0;
    int32_t target = 0;
};

struct ChallengeEquipRequest {
    int32_t ChallengeId = 0;
};

struct ExchangeReward {
    Text id;
    Text exchange_id;
    Text reward_type;  // enum texts here: PresentType
    Text reward_id;
    Text reward_num;
    Text bonus_reward_chara_id;
    Text start_at;
    Text end_at;
    Text limit_cnt_day;
    Text limit_cnt_month;
    Text limit_cnt_total;
    Text unlock_item_type;
    Text unlock_item_id;
    Text unlock_quest_episode_id;
    Text recipe_type_1;
    Text recipe_id_1;
    Text recipe_num_1;
    Text recipe_type_2;
    Text recipe_id_2;
    Text recipe_num_2;
    Text recipe_type_3;
    Text recipe_id_3;
    Text recipe_num_3;
    Text recipe_type_4;
    Text recipe_id_4;
    Text recipe_num_4;
    Text exchange_cnt_day;
    Text exchange_cnt_month;
    Text exchange_cnt_total;
    Text display_state;  // enum text: ExchangeDisplayStatus
};

struct ExchangeListRequest {
    int32_t ExchangeId = 0;
};

struct ExchangeStartRequest {
    int32_t ExchangeRewardId = 0;
    List<int32_t> UserEquipmentIds;
};

}  // namespace net::wire

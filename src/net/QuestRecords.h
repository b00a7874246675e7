#pragma once
// Wire records of starting, continuing, ending and resuming quests and of the quest's enemy setup.

#include "engine/Result.h"
#include "net/RosterRecords.h"
#include "net/WireEnums.h"
#include "net/WireTypes.h"

#include <string_view>

namespace net::wire {

/// Body of "quest/start". The support friend's party goes out as an object and the friend's search id
/// as a bare number; both are null without a support friend.
struct QuestStartRequest {
    int32_t QuestId = 0;
    int32_t CurrentPartyNumber = 0;  // 0 for a recommended party
    List<wire::UserParty> UserPartyList;
    std::optional<wire::UserParty> FriendParty;
    std::optional<int64_t> FriendSearchId;
};

/// The support friend's search id as "quest/start" sends it: none for "0", the number for a text of
/// digits; anything else is refused, since it would change the body's shape.
engine::Result<std::optional<int64_t>> FriendSearchIdFromText(std::string_view searchId);

struct QuestContinueRequest {
    int32_t ContinueWay = 0;  // 1 continue item, 3 gems
};

struct MonsterTypeCntPair {
    int32_t type = 0;
    int32_t cnt = 0;
};

struct QuestEndRequest {
    List<int32_t> KilledIdList;
    int32_t UseFormationCnt = 0;
    int32_t UsePrismBurstCnt = 0;
    int32_t UseFullBurstCnt = 0;
    int32_t UseActiveSkillCnt = 0;
    int32_t KilledMonsterCnt = 0;
    int32_t KilledBossCnt = 0;
    int32_t PcMaxDamage = 0;
    List<MonsterTypeCntPair> KilledMonsterTypeCntList;
};

struct UserApRecoveryRequest {
    wire::ApRecoveryWay ApRecoveryWay{};
};

struct StagePlacement {
    Text id;
    Text creation_type;
    Text wave_group;
    Text pre_performance;
    Text bgm_switch;
    Text label;
    Text object_level;
    Text offset_x;
    Text line_y;
    Text move_speed;
    Text action_id;
    Text line_change_interval;
    Text line_change_prob;
    Text reward_group_no;
};

struct MonsterBase {
    Text id;
    Text quest_id;
    Text label;
    Text monster_type;
    Text resource_id;
    Text attribute;
    Text ai_label;
    Text hp;
    Text attack;
    Text defense;
    Text hit_prob;
    Text critical_prob;
    Text stun_atk_prob;
    Text stun_prob;
    Text target_panel;
    Text interval_min;  // decimal fraction, seconds
    Text interval_max;
    Text prism;
    Text reward_group_no;
};

struct UserQuest {
    Text quest_id;  // none or empty: no quest interrupted
};

struct UserQuestEpisode {
    Text quest_episode_id;
    Text cleared_cnt;
};

struct UserQuestHistory {
    Text id;
    Text group_no;
    Text cleared_quest;  // 64-bit set: bit k - 1 is quest (group_no - 1) * 60 + k
};

}  // namespace net::wire

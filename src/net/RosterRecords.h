#pragma once
// Wire records of possessions, teams and the calls that change them.

#include "net/WireTypes.h"

namespace net::wire {

struct UserCharacter {
    Text id;
    Text chara_id;
    Text experience;
    Text level;
    Text awakening_cnt;
    Text extend_hp;
    Text extend_attack;
    Text extend_defense;
    Text extend_avoidance_prob;
    Text extend_active_skill_1_cnt;
    Text extend_active_skill_2_cnt;
    Text expire_time;  // none or empty: no expiry
};

struct UserElementStone {
    Text id;
    Text element_stone_id;
    Text awakening_cnt;
    Text skill_active_level;
    Text skill_passive_id_1;
    Text skill_passive_id_2;
    Text skill_passive_id_3;
};

struct UserEquipment {
    Text id;
    Text equipment_id;
    Text experience;
    Text combine_cnt;
    Text level;
    Text skill_passive_level;
    Text stock_room;
    Text locked;  // not "0" when locked
};

/// One owned item or material: the same three fields.
struct UserItem {
    Text id;
    Text item_id;
    Text number;
};

struct UserMaterial {
    Text id;
    Text material_id;
    Text number;
};

/// One slot of a team. Empty slot ids are sent as null (see SlotId).
struct UserParty {
    Text id;
    Text party_number;
    Text user_character_id;
    Text user_equipment_id_1;
    Text user_equipment_id_2;
    Text user_equipment_id_3;
    Text user_element_stone_id;
};

/// A slot id as sent: none for 0 (an empty slot), else the decimal text.
Text SlotId(int64_t id);

struct PartyMasterRequest {
    Text current_party_number;
};

struct PartySaveRequest {
    List<wire::UserParty> UserPartyList;
    PartyMasterRequest UserMaster;
};

/// Body of "equipment/lock", "equipment/unlock", "equipment/sell" and "alchemy/combine".
struct EquipmentIdsRequest {
    List<int32_t> UserEquipmentIds;
};
using EquipmentLockRequest = EquipmentIdsRequest;
using EquipmentUnlockRequest = EquipmentIdsRequest;
using EquipmentSellRequest = EquipmentIdsRequest;
using AlchemyCombineRequest = EquipmentIdsRequest;

struct EquipmentExtensionRequest {
    int32_t ExpandNumber = 0;
};

/// Body of the three "enhancement/" calls: the base and the equipment used as material.
struct EnhancementRequest {
    int32_t BaseId = 0;
    List<int32_t> UserEquipmentIds;
};
using EnhancementCharacterRequest = EnhancementRequest;
using EnhancementElementStoneRequest = EnhancementRequest;
using EnhancementEquipmentRequest = EnhancementRequest;

/// Body of the two "awakening/" calls.
struct AwakeningRequest {
    int32_t BaseId = 0;
    int32_t ItemId = 0;
};
using AwakeningCharacterRequest = AwakeningRequest;
using AwakeningElementStoneRequest = AwakeningRequest;

struct AlchemyTransformRequest {
    int32_t UserEquipmentId = 0;
};

struct EquipmentListRequest {
    List<wire::UserEquipment> UserEquipment;
};

}  // namespace net::wire

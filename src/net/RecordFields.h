/*
 * Gives a visitor one walk over each wire record. A Fields overload takes a visitor and a record
 * and calls the visitor once per listed member with the JSON key and a reference to that member.
 * The visitor decides what happens with the pair, so the same overload can fill a member from JSON
 * or print it. A nested record or list is handed over whole, and the visitor has to descend by
 * calling Fields for the inner type. The lists at the end name the same records again, for code
 * that must run over every type, so a new record needs an overload and an entry in both lists.
 */
#pragma once
// Field descriptions of every wire record: (key, member) pairs in declared order, one description
// for reading and writing. Only net's codec and its tests include this.

#include "net/ResponseData.h"

namespace net::wire {

// The record comes in by non-const reference so that a reading visitor can assign through the
// member it is given; code that holds a const record cannot call this directly. For the first pair
// the visitor receives "Name" and r.Name itself, not a copy. Being a template, the overload may
// sit in a header included by several sources, and a visitor that cannot accept some member's type
// fails to compile when the overload is instantiated with it.
template <typename V>
void Fields(V& v, UserRegistRequest& r) {
    v("Name", r.Name);
    v("DeviceToken", r.DeviceToken);
    v("Locale", r.Locale);
}

// A member added to a struct without a line in its overload still compiles, but no visitor ever
// sees it: it keeps its initial value when read and is absent when written.
template <typename V>
void Fields(V& v, UserUpdateRequest& r) {
    v("Name", r.Name);
    v("Comment", r.Comment);
}

// Uses the same "DeviceToken" key as UserRegistRequest. The key is repeated as a literal in each
// overload, so a change of its spelling has to be made in both.
template <typename V>
void Fields(V& v, UserSettingRequest& r) {
    v("DeviceToken", r.DeviceToken);
}

// The order of the calls is the order in which WriteRecordJson prints the fields, so moving a line
// changes the text of the body even though the set of keys stays the same.
template <typename V>
void Fields(V& v, GetStatusRequest& r) {
    v("ServiceType", r.ServiceType);
    v("ServiceId", r.ServiceId);
    v("AccessToken", r.AccessToken);
    v("AuthCode", r.AuthCode);
}

// Holds the keys of GetStatusRequest with "Mask" put in front. The records are separate types with
// no shared base here, so a key added to one does not reach the other.
template <typename V>
void Fields(V& v, LinkRequest& r) {
    v("Mask", r.Mask);
    v("ServiceType", r.ServiceType);
    v("ServiceId", r.ServiceId);
    v("AccessToken", r.AccessToken);
    v("AuthCode", r.AuthCode);
}

// Differs from LinkRequest by one key, "SearchId", which stands between "ServiceType" and
// "ServiceId" rather than at the end.
template <typename V>
void Fields(V& v, GetRecoveryDataRequest& r) {
    v("Mask", r.Mask);
    v("ServiceType", r.ServiceType);
    v("SearchId", r.SearchId);
    v("ServiceId", r.ServiceId);
    v("AccessToken", r.AccessToken);
    v("AuthCode", r.AuthCode);
}

template <typename V>
void Fields(V& v, ServiceAccountRequest& r) {
    v("ServiceType", r.ServiceType);
    v("ServiceId", r.ServiceId);
    v("AccessToken", r.AccessToken);
}

// Carries "AuthCode" without "ServiceId" or "AccessToken", the reverse of ServiceAccountRequest,
// which has those two and no code.
template <typename V>
void Fields(V& v, UnLinkRequest& r) {
    v("ServiceType", r.ServiceType);
    v("AuthCode", r.AuthCode);
}

// The keys here are lower case with underscores while the request records above use capitalised
// ones. The literal has to match the JSON exactly, so neither style can be applied across the
// board.
template <typename V>
void Fields(V& v, UserMaster& r) {
    v("id", r.id);
    v("name", r.name);
    v("search_id", r.search_id);
    v("rank", r.rank);
    v("max_follow_cnt", r.max_follow_cnt);
    v("max_follower_cnt", r.max_follower_cnt);
    v("experience", r.experience);
    v("current_stage_id", r.current_stage_id);
    v("action_point", r.action_point);
    v("action_point_recovery_time", r.action_point_recovery_time);
    v("cnt_of_login", r.cnt_of_login);
    v("cnt_of_continue_login", r.cnt_of_continue_login);
    v("current_party_number", r.current_party_number);
    v("login_at", r.login_at);
    v("comment", r.comment);
    v("tutorial", r.tutorial);
    v("inventory", r.inventory);
    v("tutorial_completed_at", r.tutorial_completed_at);
}

// "PresentBadge" is also the single key of the Extra record further down. The two are distinct
// types with their own overloads, and overload resolution picks by the record's static type.
template <typename V>
void Fields(V& v, UserExtra& r) {
    v("IsLoginBonus", r.IsLoginBonus);
    v("TransferId", r.TransferId);
    v("IsGreatSuccess", r.IsGreatSuccess);
    v("IsSuccess", r.IsSuccess);
    v("AuthorizationKey", r.AuthorizationKey);
    v("CanFollow", r.CanFollow);
    v("FollowCount", r.FollowCount);
    v("FriendName", r.FriendName);
    v("FriendRank", r.FriendRank);
    v("ExtendCharaId", r.ExtendCharaId);
    v("ContinueCnt", r.ContinueCnt);
    v("IsBeginner", r.IsBeginner);
    v("PresentBadge", r.PresentBadge);
}

template <typename V>
void Fields(V& v, DataLinkStatus& r) {
    v("ServiceType", r.ServiceType);
    v("IsLinked", r.IsLinked);
}

template <typename V>
void Fields(V& v, DataLinkUserData& r) {
    v("SearchId", r.SearchId);
    v("Name", r.Name);
    v("Rank", r.Rank);
    v("LoginAt", r.LoginAt);
    v("GlintNumber", r.GlintNumber);
    v("GemNumber", r.GemNumber);
    v("ServiceType", r.ServiceType);
}

// Both MigrateConfirmData and RecoveryTargetData have a "MigrateInfo" key. The type name
// DataLinkMigrateInfo never reaches the visitor; only the key of the enclosing record does.
template <typename V>
void Fields(V& v, DataLinkMigrateInfo& r) {
    v("SearchId", r.SearchId);
    v("AuthorizationKey", r.AuthorizationKey);
    v("AuthCount", r.AuthCount);
}

// "Other" and "Self" must stay bound to the members of the same name. A mix-up between two members
// of one type would compile and show only as exchanged data.
template <typename V>
void Fields(V& v, MigrateConfirmData& r) {
    v("Other", r.Other);
    v("Self", r.Self);
    v("MigrateInfo", r.MigrateInfo);
}

// Has the keys of MigrateConfirmData without "Self", so an object carrying all three still reads
// into this record, with "Self" ignored as an unknown key.
template <typename V>
void Fields(V& v, RecoveryTargetData& r) {
    v("Other", r.Other);
    v("MigrateInfo", r.MigrateInfo);
}

template <typename V>
void Fields(V& v, UserCheckRequest& r) {
    v("Notify", r.Notify);
}

template <typename V>
void Fields(V& v, ResourceListRequest& r) {
    v("OsType", r.OsType);
    v("Depth", r.Depth);
    v("AssetType", r.AssetType);
}

template <typename V>
void Fields(V& v, Extra& r) {
    v("PresentBadge", r.PresentBadge);
}

template <typename V>
void Fields(V& v, GetStatusResponce& r) {
    v("MigrateConfirmData", r.MigrateConfirmData);
}

// The key is spelled "UnlinkError" with a small l, unlike the type's name. ResponseData uses the
// same spelling for its own member.
template <typename V>
void Fields(V& v, UnLinkResponce& r) {
    v("UnlinkError", r.UnlinkError);
}

// UserParty is described further down, which is no obstacle: a visitor's unqualified call to
// Fields depends on a template argument, so the overload is found through namespace net::wire at
// the point of instantiation.
template <typename V>
void Fields(V& v, QuestStartRequest& r) {
    v("QuestId", r.QuestId);
    v("CurrentPartyNumber", r.CurrentPartyNumber);
    v("UserPartyList", r.UserPartyList);
    // Here "FriendParty" is one optional party. FriendDetail uses the same key for a list of
    // parties, so the two shapes cannot be read through one record.
    v("FriendParty", r.FriendParty);
    // An optional 64-bit number, whereas the friend/follow family sends its search id as text.
    // FriendSearchIdFromText makes the conversion: "0" becomes none and "123" becomes the number
    // 123.
    v("FriendSearchId", r.FriendSearchId);
}

template <typename V>
void Fields(V& v, QuestContinueRequest& r) {
    v("ContinueWay", r.ContinueWay);
}

template <typename V>
void Fields(V& v, MonsterTypeCntPair& r) {
    v("type", r.type);
    v("cnt", r.cnt);
}

// The seven counters between the two lists are all int32_t, so a key paired with the wrong counter
// compiles without complaint; check each literal against the member on its own line.
template <typename V>
void Fields(V& v, QuestEndRequest& r) {
    v("KilledIdList", r.KilledIdList);
    v("UseFormationCnt", r.UseFormationCnt);
    v("UsePrismBurstCnt", r.UsePrismBurstCnt);
    v("UseFullBurstCnt", r.UseFullBurstCnt);
    v("UseActiveSkillCnt", r.UseActiveSkillCnt);
    v("KilledMonsterCnt", r.KilledMonsterCnt);
    v("KilledBossCnt", r.KilledBossCnt);
    v("PcMaxDamage", r.PcMaxDamage);
    // Each element is a MonsterTypeCntPair, whose keys "type" and "cnt" are lower case inside this
    // otherwise capitalised body.
    v("KilledMonsterTypeCntList", r.KilledMonsterTypeCntList);
}

// The member has the same name as its type. That works here because r.ApRecoveryWay is a member
// access; inside the struct the type needs its wire:: qualifier.
template <typename V>
void Fields(V& v, UserApRecoveryRequest& r) {
    v("ApRecoveryWay", r.ApRecoveryWay);
}

// Every member is Text, including those that hold numbers such as offsets and speeds. The
// conversion is left to whoever uses the record, and a none has to be dealt with there as well.
template <typename V>
void Fields(V& v, StagePlacement& r) {
    v("id", r.id);
    v("creation_type", r.creation_type);
    v("wave_group", r.wave_group);
    v("pre_performance", r.pre_performance);
    v("bgm_switch", r.bgm_switch);
    v("label", r.label);
    v("object_level", r.object_level);
    v("offset_x", r.offset_x);
    v("line_y", r.line_y);
    v("move_speed", r.move_speed);
    v("action_id", r.action_id);
    v("line_change_interval", r.line_change_interval);
    v("line_change_prob", r.line_change_prob);
    v("reward_group_no", r.reward_group_no);
}

template <typename V>
void Fields(V& v, MonsterBase& r) {
    v("id", r.id);
    v("quest_id", r.quest_id);
    v("label", r.label);
    v("monster_type", r.monster_type);
    v("resource_id", r.resource_id);
    v("attribute", r.attribute);
    v("ai_label", r.ai_label);
    v("hp", r.hp);
    v("attack", r.attack);
    v("defense", r.defense);
    v("hit_prob", r.hit_prob);
    v("critical_prob", r.critical_prob);
    v("stun_atk_prob", r.stun_atk_prob);
    v("stun_prob", r.stun_prob);
    v("target_panel", r.target_panel);
    // Text holding a decimal fraction of seconds, for instance "1.5". An integer conversion would
    // drop the half second, so it must be parsed as a fraction.
    v("interval_min", r.interval_min);
    v("interval_max", r.interval_max);
    v("prism", r.prism);
    v("reward_group_no", r.reward_group_no);
}

// Two states mean that no quest was interrupted, a none and an empty text, so a test for presence
// alone is not enough.
template <typename V>
void Fields(V& v, UserQuest& r) {
    v("quest_id", r.quest_id);
}

template <typename V>
void Fields(V& v, UserQuestEpisode& r) {
    v("quest_episode_id", r.quest_episode_id);
    // The count is text, so it has to be converted before it is compared: as strings "10" sorts
    // ahead of "9".
    v("cleared_cnt", r.cleared_cnt);
}

template <typename V>
void Fields(V& v, UserQuestHistory& r) {
    v("id", r.id);
    v("group_no", r.group_no);
    // The set travels as text, which keeps all its bits; a JSON number read through a double is
    // exact only up to 2^53. Worked example: with group_no 2, bit 4 means k = 5 and so quest (2 -
    // 1) * 60 + 5 = 65.
    v("cleared_quest", r.cleared_quest);
}

// The two active-skill counters carry their number in the middle of the name, before "_cnt", so
// the pattern differs from the trailing numbers of UserElementStone and UserParty.
template <typename V>
void Fields(V& v, UserCharacter& r) {
    v("id", r.id);
    v("chara_id", r.chara_id);
    v("experience", r.experience);
    v("level", r.level);
    v("awakening_cnt", r.awakening_cnt);
    v("extend_hp", r.extend_hp);
    v("extend_attack", r.extend_attack);
    v("extend_defense", r.extend_defense);
    v("extend_avoidance_prob", r.extend_avoidance_prob);
    v("extend_active_skill_1_cnt", r.extend_active_skill_1_cnt);
    v("extend_active_skill_2_cnt", r.extend_active_skill_2_cnt);
    v("expire_time", r.expire_time);
}

// The three passive skills are separate numbered keys rather than an array, so a fourth would need
// a new member and a new line here.
template <typename V>
void Fields(V& v, UserElementStone& r) {
    v("id", r.id);
    v("element_stone_id", r.element_stone_id);
    v("awakening_cnt", r.awakening_cnt);
    v("skill_active_level", r.skill_active_level);
    v("skill_passive_id_1", r.skill_passive_id_1);
    v("skill_passive_id_2", r.skill_passive_id_2);
    v("skill_passive_id_3", r.skill_passive_id_3);
}

template <typename V>
void Fields(V& v, UserEquipment& r) {
    v("id", r.id);
    v("equipment_id", r.equipment_id);
    v("experience", r.experience);
    v("combine_cnt", r.combine_cnt);
    v("level", r.level);
    v("skill_passive_level", r.skill_passive_level);
    v("stock_room", r.stock_room);
    v("locked", r.locked);
}

template <typename V>
void Fields(V& v, UserItem& r) {
    v("id", r.id);
    v("item_id", r.item_id);
    v("number", r.number);
}

template <typename V>
void Fields(V& v, UserMaterial& r) {
    v("id", r.id);
    v("material_id", r.material_id);
    v("number", r.number);
}

// The equipment slots are numbered 1 to 3 and there is a single element stone without a number.
// FriendDetail and QuestStartRequest nest this same record, so a change here alters their JSON
// too.
template <typename V>
void Fields(V& v, UserParty& r) {
    v("id", r.id);
    v("party_number", r.party_number);
    v("user_character_id", r.user_character_id);
    v("user_equipment_id_1", r.user_equipment_id_1);
    v("user_equipment_id_2", r.user_equipment_id_2);
    v("user_equipment_id_3", r.user_equipment_id_3);
    v("user_element_stone_id", r.user_element_stone_id);
}

// Has one key, which UserMaster also carries among its many. Reading a whole UserMaster object
// into this record would keep the party number and ignore the rest.
template <typename V>
void Fields(V& v, PartyMasterRequest& r) {
    v("current_party_number", r.current_party_number);
}

template <typename V>
void Fields(V& v, PartySaveRequest& r) {
    v("UserPartyList", r.UserPartyList);
    v("UserMaster", r.UserMaster);
}

// "UserEquipmentIds" appears again in EnhancementRequest and ExchangeStartRequest, each time as a
// literal of its own.
template <typename V>
void Fields(V& v, EquipmentIdsRequest& r) {
    v("UserEquipmentIds", r.UserEquipmentIds);
}

template <typename V>
void Fields(V& v, EquipmentExtensionRequest& r) {
    v("ExpandNumber", r.ExpandNumber);
}

template <typename V>
void Fields(V& v, EnhancementRequest& r) {
    v("BaseId", r.BaseId);
    v("UserEquipmentIds", r.UserEquipmentIds);
}

template <typename V>
void Fields(V& v, AwakeningRequest& r) {
    v("BaseId", r.BaseId);
    v("ItemId", r.ItemId);
}

// The key is the singular "UserEquipmentId", one letter away from the plural key of the
// neighbouring requests. A wrong literal is not caught by the compiler.
template <typename V>
void Fields(V& v, AlchemyTransformRequest& r) {
    v("UserEquipmentId", r.UserEquipmentId);
}

template <typename V>
void Fields(V& v, EquipmentListRequest& r) {
    v("UserEquipment", r.UserEquipment);
}

template <typename V>
void Fields(V& v, GachaStartRequest& r) {
    v("GachaId", r.GachaId);
}

// The period is held as Text while the counts and the sort number are int32_t.
// ParseDateTimeLeniently accepts such a text and turns a none or an unparsable one into the zero
// date, so a missing start compares as earlier than any later date.
template <typename V>
void Fields(V& v, GachaGroupResponse& r) {
    v("id", r.id);
    v("title", r.title);
    v("sort_no", r.sort_no);
    v("start_at", r.start_at);
    v("end_at", r.end_at);
    v("draw_limit", r.draw_limit);
    v("link", r.link);
    v("banner_type", r.banner_type);
}

template <typename V>
void Fields(V& v, UserGachaHistoryList& r) {
    v("id", r.id);
    v("gacha_id", r.gacha_id);
    // An int32_t, unlike the Text dates of other records, so it cannot be passed to
    // ParseDateTimeLeniently.
    v("date", r.date);
    v("draw_cnt", r.draw_cnt);
}

template <typename V>
void Fields(V& v, UserGachaGroupHistoryList& r) {
    v("id", r.id);
    v("gacha_group_id", r.gacha_group_id);
    v("draw_cnt", r.draw_cnt);
}

// The three amounts are text, so adding them needs a conversion first: joined as strings, "10" and
// "5" give "105" instead of 15. BillingInfo holds its gem counts as integers.
template <typename V>
void Fields(V& v, UserVirtualMoneySummary& r) {
    v("id", r.id);
    v("virtual_money_master_id", r.virtual_money_master_id);
    v("apple_amount", r.apple_amount);
    v("google_amount", r.google_amount);
    v("free_amount", r.free_amount);
}

// Twin of PurchaseCounterInfoPack except for the id key, "ShopSaleID" here and "ShopPackID" there.
// Neither reads the other's id: the key would be unknown and the id would stay 0.
template <typename V>
void Fields(V& v, PurchaseCounterInfo& r) {
    v("ShopSaleID", r.ShopSaleID);
    v("Amount", r.Amount);
}

template <typename V>
void Fields(V& v, PurchaseCounterInfoPack& r) {
    v("ShopPackID", r.ShopPackID);
    v("Amount", r.Amount);
}

// Serves for entries of both "PurchaseHistoryInfo" and "UsageHistoryInfo" in BillingInfo, so a key
// added here appears in both lists.
template <typename V>
void Fields(V& v, BillingHistoryInfo& r) {
    v("Name", r.Name);
    v("Price", r.Price);
    v("PurchasedTime", r.PurchasedTime);
    v("FreeAmount", r.FreeAmount);
    v("PaidAmount", r.PaidAmount);
    v("ShopType", r.ShopType);
}

template <typename V>
void Fields(V& v, BalanceInfo& r) {
    v("ProductAmount", r.ProductAmount);
    v("BalanceAmount", r.BalanceAmount);
    v("ShopID", r.ShopID);
}

// The two history lists have the same element type, so exchanging r.PurchaseHistoryInfo and
// r.UsageHistoryInfo would compile and silently swap purchases with uses.
template <typename V>
void Fields(V& v, BillingInfo& r) {
    v("Age", r.Age);
    v("PaidGem", r.PaidGem);
    v("FreeGem", r.FreeGem);
    v("PurchasedGemMonthly", r.PurchasedGemMonthly);
    v("PurchaseCounterInfo", r.PurchaseCounterInfo);
    v("PurchaseCounterInfoPack", r.PurchaseCounterInfoPack);
    v("PurchaseHistoryInfo", r.PurchaseHistoryInfo);
    v("UsageHistoryInfo", r.UsageHistoryInfo);
    v("BalanceInfo", r.BalanceInfo);
}

template <typename V>
void Fields(V& v, BillingUserBirthRequest& r) {
    v("Year", r.Year);
    v("Month", r.Month);
}

template <typename V>
void Fields(V& v, BillingUserBirth& r) {
    // The member is an optional, which lets a reader tell an absent object from one whose numbers
    // are all 0. A plain BillingInfo would default to zeros and look like an empty balance.
    v("BillingInfo", r.BillingInfo);
}

template <typename V>
void Fields(V& v, BillingPrePurchaseRequest& r) {
    v("PlatformProductId", r.PlatformProductId);
    v("ShopType", r.ShopType);
}

template <typename V>
void Fields(V& v, BillingPrePurchase& r) {
    v("Payload", r.Payload);
}

// Shares its last four keys with BillingApplePurchaseRequest; the first two are the store's own.
// IsSkipVerification starts as false, so a body says true only after a caller has set it.
template <typename V>
void Fields(V& v, BillingGooglePurchaseRequest& r) {
    v("SignedData", r.SignedData);
    v("Signature", r.Signature);
    v("Price", r.Price);
    v("FormattedPrice", r.FormattedPrice);
    v("PlatformProductId", r.PlatformProductId);
    v("IsSkipVerification", r.IsSkipVerification);
}

template <typename V>
void Fields(V& v, BillingApplePurchaseRequest& r) {
    v("Receipt", r.Receipt);
    v("TransactionId", r.TransactionId);
    v("Price", r.Price);
    v("FormattedPrice", r.FormattedPrice);
    v("PlatformProductId", r.PlatformProductId);
    v("IsSkipVerification", r.IsSkipVerification);
}

template <typename V>
void Fields(V& v, BillingGooglePurchase& r) {
    v("BillingInfo", r.BillingInfo);
    // Stays 0 when the key is missing. IsOtherPlayersReceipt wants a positive id as well as a
    // non-empty name, so an answer with neither key does not count as another player's receipt.
    v("UserDifferentId", r.UserDifferentId);
    v("UserDifferentName", r.UserDifferentName);
    // Optional so that a result code of 0 remains distinct from an absent one; a plain integer
    // would default to 0 and blur the two.
    v("ResultCode", r.ResultCode);
    v("Message", r.Message);
}

// Has the result code, message and billing information in common with BillingGooglePurchase, but
// in another order and without the two fields about a different user.
template <typename V>
void Fields(V& v, BillingApplePurchase& r) {
    v("ResultCode", r.ResultCode);
    v("Message", r.Message);
    v("SkippedTransactionIds", r.SkippedTransactionIds);
    v("BillingInfo", r.BillingInfo);
}

template <typename V>
void Fields(V& v, BillingPurchaseOperationRequest& r) {
    v("PlatformProductId", r.PlatformProductId);
    v("Status", r.Status);
}

// The keys are "treasureID" and "point" in the request, while TreasureInfo answers with
// "TreasureHuntID" and "Point". The spellings must not be unified.
template <typename V>
void Fields(V& v, TreasureHuntRequest& r) {
    v("treasureID", r.treasureID);
    v("point", r.point);
}

template <typename V>
void Fields(V& v, UserTreasureHuntGetReward& r) {
    v("id", r.id);
    v("reward_type", r.reward_type);
    v("item_id", r.item_id);
    v("num", r.num);
    v("create_time", r.create_time);
}

// TreasuresItemList has no overload and no entry in the lists below: it is built from the master
// table, is never sent, and has no default constructor with which a reader could start.
template <typename V>
void Fields(V& v, TreasureInfo& r) {
    v("TreasureHuntID", r.TreasureHuntID);
    v("Point", r.Point);
    v("start_at", r.start_at);
    v("end_at", r.end_at);
    v("PromotionFlag", r.PromotionFlag);
    v("UserTreasureHuntGetReward", r.UserTreasureHuntGetReward);
}

// A record without members still needs an overload, because both record lists name it and code
// that visits them calls Fields for each entry. The parameters are unnamed since the body uses
// neither.
template <typename V>
void Fields(V&, BillingPurchaseOperation&) {}

template <typename V>
void Fields(V& v, BillingHistoryDetailInfo& r) {
    v("name", r.name);
    v("paidAmount", r.paidAmount);
    v("freeAmount", r.freeAmount);
    v("isShowDetail", r.isShowDetail);
}

template <typename V>
void Fields(V& v, UserPresent& r) {
    v("id", r.id);
    v("present_id", r.present_id);
    v("present_type", r.present_type);
    v("present_num", r.present_num);
    v("text", r.text);
    v("expire_time", r.expire_time);
    v("create_time", r.create_time);
    v("update_time", r.update_time);
}

// Several keys equal the names of record types, and "UserEquipment" stands beside
// "UserEquipmentList". They are different members, so the singular and the list key must each keep
// their own line.
template <typename V>
void Fields(V& v, Reward& r) {
    v("id", r.id);
    v("reward_type", r.reward_type);
    v("reward_id", r.reward_id);
    v("reward_num", r.reward_num);
    v("is_new", r.is_new);
    v("UserCharacter", r.UserCharacter);
    v("UserItem", r.UserItem);
    v("UserMaterial", r.UserMaterial);
    v("UserElementStone", r.UserElementStone);
    v("UserEquipment", r.UserEquipment);
    v("UserEquipmentList", r.UserEquipmentList);
    v("UserPresent", r.UserPresent);
    v("UserVirtualMoneySummary", r.UserVirtualMoneySummary);
    v("drop_type", r.drop_type);
    v("is_first_clear", r.is_first_clear);
}

template <typename V>
void Fields(V& v, SavePresentBadge& r) {
    v("all", r.all);
    v("limit_less", r.limit_less);
    v("limited", r.limited);
}

template <typename V>
void Fields(V& v, PresentBoxRequest& r) {
    v("limit", r.limit);
    v("offset", r.offset);
    v("target", r.target);
}

template <typename V>
void Fields(V& v, PresentReceiveRequest& r) {
    v("Ids", r.Ids);
}

template <typename V>
void Fields(V& v, NewExchange& r) {
    v("id", r.id);
    v("end_at", r.end_at);
}

template <typename V>
void Fields(V& v, ChallengeBadge& r) {
    v("id", r.id);
    v("category", r.category);
    v("end_at", r.end_at);
}

// "NewChallenges" and "RewardChallenges" are separate keys whose names are close; each has to stay
// with its own member.
template <typename V>
void Fields(V& v, UserBadge& r) {
    v("NewExchanges", r.NewExchanges);
    v("NewChallenges", r.NewChallenges);
    v("RewardChallenges", r.RewardChallenges);
}

template <typename V>
void Fields(V& v, UserNotify& r) {
    v("Badge", r.Badge);
    v("AdminPresentList", r.AdminPresentList);
}

template <typename V>
void Fields(V& v, UserLoginBonus& r) {
    v("id", r.id);
    v("login_bonus_sheet_id", r.login_bonus_sheet_id);
    v("loop_cnt", r.loop_cnt);
    v("days", r.days);
}

template <typename V>
void Fields(V& v, UserLoginBonusEvent& r) {
    v("id", r.id);
    v("login_bonus_event_id", r.login_bonus_event_id);
    v("days", r.days);
}

// The gate times enclose the start and end times in the printed order: gate_open, start_at,
// end_at, gate_close.
template <typename V>
void Fields(V& v, QuestEventPeriodListData& r) {
    v("id", r.id);
    v("title", r.title);
    v("event_type", r.event_type);
    v("sort_no", r.sort_no);
    v("gate_open", r.gate_open);
    v("start_at", r.start_at);
    v("end_at", r.end_at);
    v("gate_close", r.gate_close);
    v("quest_event_episode_id", r.quest_event_episode_id);
    v("quest_extra_group_id", r.quest_extra_group_id);
    v("unlock_quest_extra_id", r.unlock_quest_extra_id);
}

template <typename V>
void Fields(V& v, EventPeriodRequest& r) {
    v("QuestEventPeriodId", r.QuestEventPeriodId);
}

template <typename V>
void Fields(V& v, EventTreasureData& r) {
    v("event_treasure_1", r.event_treasure_1);
    v("event_treasure_2", r.event_treasure_2);
    v("event_treasure_3", r.event_treasure_3);
}

template <typename V>
void Fields(V& v, PointRewardData& r) {
    v("done", r.done);
    v("point_reward_id", r.point_reward_id);
}

template <typename V>
void Fields(V& v, EventTopData& r) {
    v("EventPoint", r.EventPoint);
    v("IsFirstVisit", r.IsFirstVisit);
    v("IsJoined", r.IsJoined);
    v("EventTreasure", r.EventTreasure);
    v("PointReward", r.PointReward);
}

template <typename V>
void Fields(V& v, EventPoint& r) {
    v("Bonus", r.Bonus);
    v("QuestClear", r.QuestClear);
    v("MaxDamage", r.MaxDamage);
    v("Point", r.Point);
    v("TotalPoint", r.TotalPoint);
}

// Also nested in FriendDetail, so an extra key here changes that record's JSON as well as that of
// any other record holding a Challenge.
template <typename V>
void Fields(V& v, Challenge& r) {
    v("id", r.id);
    v("group_no", r.group_no);
    v("name", r.name);
    v("category", r.category);
    v("rarity", r.rarity);
    v("record_cnt", r.record_cnt);
    v("description", r.description);
    v("reward_type", r.reward_type);
    v("reward_id", r.reward_id);
    v("reward_num", r.reward_num);
    v("category_segment", r.category_segment);
    v("star_max", r.star_max);
    v("star_cnt", r.star_cnt);
    v("start_at", r.start_at);
    v("end_at", r.end_at);
    v("link", r.link);
    v("param_1", r.param_1);
    v("param_2", r.param_2);
    v("record_numerator", r.record_numerator);
    v("display_state", r.display_state);
}

template <typename V>
void Fields(V& v, ChallengeListRequest& r) {
    v("limit", r.limit);
    v("offset", r.offset);
    v("target", r.target);
}

// Repeats the "limit", "offset" and "target" keys of ChallengeListRequest after the ids. A change
// to the paging keys has to be made in both overloads, and PresentBoxRequest and FriendListRequest
// have them too.
template <typename V>
void Fields(V& v, ChallengeReceiveRequest& r) {
    v("ChallengeIds", r.ChallengeIds);
    v("limit", r.limit);
    v("offset", r.offset);
    v("target", r.target);
}

template <typename V>
void Fields(V& v, ChallengeEquipRequest& r) {
    v("ChallengeId", r.ChallengeId);
}

template <typename V>
void Fields(V& v, ExchangeReward& r) {
    v("id", r.id);
    v("exchange_id", r.exchange_id);
    v("reward_type", r.reward_type);
    v("reward_id", r.reward_id);
    v("reward_num", r.reward_num);
    v("bonus_reward_chara_id", r.bonus_reward_chara_id);
    v("start_at", r.start_at);
    v("end_at", r.end_at);
    // The day, month and total limits here are matched by the exchange_cnt_ members near the end
    // of the record. Compare a limit only with the counter of the same span.
    v("limit_cnt_day", r.limit_cnt_day);
    v("limit_cnt_month", r.limit_cnt_month);
    v("limit_cnt_total", r.limit_cnt_total);
    v("unlock_item_type", r.unlock_item_type);
    v("unlock_item_id", r.unlock_item_id);
    v("unlock_quest_episode_id", r.unlock_quest_episode_id);
    // The recipe is four fixed slots, each a type, an id and a number with the same trailing
    // digit, not an array. A slip in one digit would pair, say, the id of slot 3 with the number
    // of slot 2 and still compile when the members share a type.
    v("recipe_type_1", r.recipe_type_1);
    v("recipe_id_1", r.recipe_id_1);
    v("recipe_num_1", r.recipe_num_1);
    v("recipe_type_2", r.recipe_type_2);
    v("recipe_id_2", r.recipe_id_2);
    v("recipe_num_2", r.recipe_num_2);
    v("recipe_type_3", r.recipe_type_3);
    v("recipe_id_3", r.recipe_id_3);
    v("recipe_num_3", r.recipe_num_3);
    v("recipe_type_4", r.recipe_type_4);
    v("recipe_id_4", r.recipe_id_4);
    v("recipe_num_4", r.recipe_num_4);
    v("exchange_cnt_day", r.exchange_cnt_day);
    v("exchange_cnt_month", r.exchange_cnt_month);
    v("exchange_cnt_total", r.exchange_cnt_total);
    v("display_state", r.display_state);
}

template <typename V>
void Fields(V& v, ExchangeListRequest& r) {
    v("ExchangeId", r.ExchangeId);
}

template <typename V>
void Fields(V& v, ExchangeStartRequest& r) {
    v("ExchangeRewardId", r.ExchangeRewardId);
    v("UserEquipmentIds", r.UserEquipmentIds);
}

template <typename V>
void Fields(V& v, FriendDetail& r) {
    v("FriendMaster", r.FriendMaster);
    v("FriendCharacterList", r.FriendCharacterList);
    v("FriendElementStoneList", r.FriendElementStoneList);
    v("FriendEquipmentList", r.FriendEquipmentList);
    v("FriendParty", r.FriendParty);
    // A plain member, not an optional, so when the key is missing the friend's record holds a
    // default Challenge rather than none.
    v("Challenge", r.Challenge);
    v("FriendStatus", r.FriendStatus);
}

// "target" is a bit mask, so several lists can be asked for in one number by combining bits;
// "option" is a plain value beside it.
template <typename V>
void Fields(V& v, FriendListRequest& r) {
    v("limit", r.limit);
    v("offset", r.offset);
    v("target", r.target);
    v("option", r.option);
}

// Sends the search id as a 64-bit number, 0 unless set. FriendSearchIdRequest below uses the same
// key for text, so the two bodies are not interchangeable.
template <typename V>
void Fields(V& v, FriendSearchRequest& r) {
    v("SearchId", r.SearchId);
}

// FriendFollowRequest, FriendUnfollowRequest and FriendUnfollowerRequest are aliases of this
// struct and use this overload. Another overload for one of them would redefine this one.
template <typename V>
void Fields(V& v, FriendSearchIdRequest& r) {
    v("SearchId", r.SearchId);
}

template <typename V>
void Fields(V& v, TutorialProgress& r) {
    v("tutorial_id", r.tutorial_id);
    // The value is the text "0" or "1", so testing only whether the text is present would take "0"
    // for done; the content has to be compared.
    v("done", r.done);
    v("active_flag", r.active_flag);
}

template <typename V>
void Fields(V& v, DescriptionOfFunctionProgress& r) {
    v("description_of_function_id", r.description_of_function_id);
    v("done", r.done);
    v("active_flag", r.active_flag);
}

// All three members start at 1, so a default request turns every message kind on. They are
// integers under capitalised keys, while UserPushNotificationConfig has bools under other keys
// that start as false; copying between them needs a conversion field by field.
template <typename V>
void Fields(V& v, PushNotificationSettingsRequest& r) {
    v("ReceiveAnnounce", r.ReceiveAnnounce);
    v("ReceiveEvent", r.ReceiveEvent);
    v("ReceiveAp", r.ReceiveAp);
}

template <typename V>
void Fields(V& v, PushNotificationTokenRequest& r) {
    v("Token", r.Token);
}

template <typename V>
void Fields(V& v, UserPushNotificationConfig& r) {
    v("is_receive_announce", r.is_receive_announce);
    v("is_receive_event", r.is_receive_event);
    v("is_receive_ap", r.is_receive_ap);
}

template <typename V>
void Fields(V& v, FriendDetailRequest& r) {
    v("Ids", r.Ids);
}

template <typename V>
void Fields(V& v, TutorialProgressRequest& r) {
    v("progress", r.progress);
}

template <typename V>
void Fields(V& v, TutorialRequest& r) {
    v("Tutorial", r.Tutorial);
}

template <typename V>
void Fields(V& v, ActiveTutorial& r) {
    v("id", r.id);
    v("tutorial_id", r.tutorial_id);
    v("no", r.no);
    v("active_flag", r.active_flag);
    v("create_time", r.create_time);
    v("update_time", r.update_time);
}

template <typename V>
void Fields(V& v, MasterMetadata& r) {
    v("id", r.id);
    v("name", r.name);
    v("hash", r.hash);
    v("size", r.size);
    v("version", r.version);
    v("uri", r.uri);
}

// One record covers the answers of many calls, so an answer normally fills a few of these keys and
// the rest keep their initial values. Many keys come in pairs such as "UserItem" and
// "UserItemList", and code that applies an answer has to look at both forms.
template <typename V>
void Fields(V& v, ResponseData& r) {
    v("FriendDetail", r.FriendDetail);
    v("FollowListOrderFollowTime", r.FollowListOrderFollowTime);
    v("FollowListOrderLoginAt", r.FollowListOrderLoginAt);
    v("FollowerListOrderFollowerTime", r.FollowerListOrderFollowerTime);
    v("RecommendList", r.RecommendList);
    v("FollowCount", r.FollowCount);
    v("FollowerCount", r.FollowerCount);
    v("OtherList", r.OtherList);
    v("UserCharacter", r.UserCharacter);
    v("UserCharacterList", r.UserCharacterList);
    v("UserElementStone", r.UserElementStone);
    v("UserElementStoneList", r.UserElementStoneList);
    v("UserEquipment", r.UserEquipment);
    v("UserEquipmentList", r.UserEquipmentList);
    v("UserMaster", r.UserMaster);
    v("UserPartyList", r.UserPartyList);
    v("UserPresentList", r.UserPresentList);
    v("UserItem", r.UserItem);
    v("UserItemList", r.UserItemList);
    v("UserMaterial", r.UserMaterial);
    v("UserMaterialList", r.UserMaterialList);
    v("Extra", r.Extra);
    v("RewardList", r.RewardList);
    v("EpisodeRewardList", r.EpisodeRewardList);
    v("QuestRewardIdList", r.QuestRewardIdList);
    v("GimmickIdList", r.GimmickIdList);
    v("UserQuestHistoryList", r.UserQuestHistoryList);
    v("UserQuest", r.UserQuest);
    v("UserQuestEpisode", r.UserQuestEpisode);
    v("UserQuestEpisodeList", r.UserQuestEpisodeList);
    v("UserQuestHistory", r.UserQuestHistory);
    v("StagePlacementList", r.StagePlacementList);
    v("MonsterBaseList", r.MonsterBaseList);
    v("GachaGroupList", r.GachaGroupList);
    v("UserGachaHistoryList", r.UserGachaHistoryList);
    v("UserGachaGroupHistoryList", r.UserGachaGroupHistoryList);
    v("UserLoginBonus", r.UserLoginBonus);
    v("UserLoginBonusEventList", r.UserLoginBonusEventList);
    v("ExchangeRewardList", r.ExchangeRewardList);
    v("ExchangeReward", r.ExchangeReward);
    v("Notify", r.Notify);
    v("UserPushNotificationConfig", r.UserPushNotificationConfig);
    v("ExpiredIdList", r.ExpiredIdList);
    v("ChallengeList", r.ChallengeList);
    v("Challenge", r.Challenge);
    v("ListItemCount", r.ListItemCount);
    v("BillingInfo", r.BillingInfo);
    v("BillingUserBirth", r.BillingUserBirth);
    v("BillingPrePurchase", r.BillingPrePurchase);
    v("BillingApplePurchase", r.BillingApplePurchase);
    v("BillingGooglePurchase", r.BillingGooglePurchase);
    v("TutorialProgress", r.TutorialProgress);
    v("DescriptionOfFunctionProgress", r.DescriptionOfFunctionProgress);
    v("RecoveryTargetData", r.RecoveryTargetData);
    v("MigrateConfirmData", r.MigrateConfirmData);
    v("DataLinkStatus", r.DataLinkStatus);
    v("LinkError", r.LinkError);
    v("RecoveryError", r.RecoveryError);
    v("UnlinkError", r.UnlinkError);
    v("EventPoint", r.EventPoint);
    v("QuestEventPeriodList", r.QuestEventPeriodList);
    // The key is "EventTop", without the "Data" that ends the name of the EventTopData record.
    v("EventTop", r.EventTop);
    v("AchievementIds", r.AchievementIds);
    v("AdmissionFlag", r.AdmissionFlag);
    v("PointRewardList", r.PointRewardList);
    v("MasterList", r.MasterList);
    v("UserVirtualMoneySummary", r.UserVirtualMoneySummary);
    v("TreasureInfo", r.TreasureInfo);
}

template <typename V>
void Fields(V& v, ResponseObject& r) {
    // The first r is the parameter and the second a member of the record; the key is the bare
    // letter.
    v("r", r.r);
    v("d", r.d);
    v("t", r.t);
}

// Visits "r" and "d" as ResponseObject does but has no "t", so a "t" in the JSON is ignored here
// as unknown.
template <typename V>
void Fields(V& v, ResponseErrorObject& r) {
    v("r", r.r);
    v("d", r.d);
}

template <typename V>
void Fields(V& v, FailedRequest& r) {
    v("name", r.name);
    v("hash", r.hash);
}

/// X-macro over every distinct record type (the aliases share one of these).
#define NET_WIRE_RECORDS(X) \
    X(UserRegistRequest) \
    X(UserUpdateRequest) \
    X(UserSettingRequest) \
    X(GetStatusRequest) \
    X(LinkRequest) \
    X(GetRecoveryDataRequest) \
    X(ServiceAccountRequest) \
    X(UnLinkRequest) \
    X(UserMaster) \
    X(UserExtra) \
    X(DataLinkStatus) \
    X(DataLinkUserData) \
    X(DataLinkMigrateInfo) \
    X(MigrateConfirmData) \
    X(RecoveryTargetData) \
    X(UserCheckRequest) \
    X(ResourceListRequest) \
    X(Extra) \
    X(GetStatusResponce) \
    X(UnLinkResponce) \
    X(QuestStartRequest) \
    X(QuestContinueRequest) \
    X(MonsterTypeCntPair) \
    X(QuestEndRequest) \
    X(UserApRecoveryRequest) \
    X(StagePlacement) \
    X(MonsterBase) \
    X(UserQuest) \
    X(UserQuestEpisode) \
    X(UserQuestHistory) \
    X(UserCharacter) \
    X(UserElementStone) \
    X(UserEquipment) \
    X(UserItem) \
    X(UserMaterial) \
    X(UserParty) \
    X(PartyMasterRequest) \
    X(PartySaveRequest) \
    X(EquipmentIdsRequest) \
    X(EquipmentExtensionRequest) \
    X(EnhancementRequest) \
    X(AwakeningRequest) \
    X(AlchemyTransformRequest) \
    X(EquipmentListRequest) \
    X(GachaStartRequest) \
    X(GachaGroupResponse) \
    X(UserGachaHistoryList) \
    X(UserGachaGroupHistoryList) \
    X(UserVirtualMoneySummary) \
    X(PurchaseCounterInfo) \
    X(PurchaseCounterInfoPack) \
    X(BillingHistoryInfo) \
    X(BalanceInfo) \
    X(BillingInfo) \
    X(BillingUserBirthRequest) \
    X(BillingUserBirth) \
    X(BillingPrePurchaseRequest) \
    X(BillingPrePurchase) \
    X(BillingGooglePurchaseRequest) \
    X(BillingApplePurchaseRequest) \
    X(BillingGooglePurchase) \
    X(BillingApplePurchase) \
    X(BillingPurchaseOperationRequest) \
    X(TreasureHuntRequest) \
    X(UserTreasureHuntGetReward) \
    X(TreasureInfo) \
    X(BillingPurchaseOperation) \
    X(BillingHistoryDetailInfo) \
    X(UserPresent) \
    X(Reward) \
    X(SavePresentBadge) \
    X(PresentBoxRequest) \
    X(PresentReceiveRequest) \
    X(NewExchange) \
    X(ChallengeBadge) \
    X(UserBadge) \
    X(UserNotify) \
    X(UserLoginBonus) \
    X(UserLoginBonusEvent) \
    X(QuestEventPeriodListData) \
    X(EventPeriodRequest) \
    X(EventTreasureData) \
    X(PointRewardData) \
    X(EventTopData) \
    X(EventPoint) \
    X(Challenge) \
    X(ChallengeListRequest) \
    X(ChallengeReceiveRequest) \
    X(ChallengeEquipRequest) \
    X(ExchangeReward) \
    X(ExchangeListRequest) \
    X(ExchangeStartRequest) \
    X(FriendDetail) \
    X(FriendListRequest) \
    X(FriendSearchRequest) \
    X(FriendSearchIdRequest) \
    X(TutorialProgress) \
    X(DescriptionOfFunctionProgress) \
    X(PushNotificationSettingsRequest) \
    X(PushNotificationTokenRequest) \
    X(UserPushNotificationConfig) \
    X(FriendDetailRequest) \
    X(TutorialProgressRequest) \
    X(TutorialRequest) \
    X(ActiveTutorial) \
    X(MasterMetadata) \
    X(ResponseData) \
    X(ResponseObject) \
    X(ResponseErrorObject) \
    X(FailedRequest)

// An empty type that only carries a pack: a template taking RecordList<T...> can deduce the types
// and expand over them. AllRecords repeats the names of NET_WIRE_RECORDS in the same order, and a
// record left out of one is missed by the code that uses that one. The macro passes bare names
// with nothing between the entries, so the X given to it must add its own semicolons or commas and
// be expanded where net::wire names are visible.
template <typename... T>
struct RecordList {};

/// Every distinct record type (the aliases share one of these).
using AllRecords = RecordList<
    UserRegistRequest,
    UserUpdateRequest,
    UserSettingRequest,
    GetStatusRequest,
    LinkRequest,
    GetRecoveryDataRequest,
    ServiceAccountRequest,
    UnLinkRequest,
    UserMaster,
    UserExtra,
    DataLinkStatus,
    DataLinkUserData,
    DataLinkMigrateInfo,
    MigrateConfirmData,
    RecoveryTargetData,
    UserCheckRequest,
    ResourceListRequest,
    Extra,
    GetStatusResponce,
    UnLinkResponce,
    QuestStartRequest,
    QuestContinueRequest,
    MonsterTypeCntPair,
    QuestEndRequest,
    UserApRecoveryRequest,
    StagePlacement,
    MonsterBase,
    UserQuest,
    UserQuestEpisode,
    UserQuestHistory,
    UserCharacter,
    UserElementStone,
    UserEquipment,
    UserItem,
    UserMaterial,
    UserParty,
    PartyMasterRequest,
    PartySaveRequest,
    EquipmentIdsRequest,
    EquipmentExtensionRequest,
    EnhancementRequest,
    AwakeningRequest,
    AlchemyTransformRequest,
    EquipmentListRequest,
    GachaStartRequest,
    GachaGroupResponse,
    UserGachaHistoryList,
    UserGachaGroupHistoryList,
    UserVirtualMoneySummary,
    PurchaseCounterInfo,
    PurchaseCounterInfoPack,
    BillingHistoryInfo,
    BalanceInfo,
    BillingInfo,
    BillingUserBirthRequest,
    BillingUserBirth,
    BillingPrePurchaseRequest,
    BillingPrePurchase,
    BillingGooglePurchaseRequest,
    BillingApplePurchaseRequest,
    BillingGooglePurchase,
    BillingApplePurchase,
    BillingPurchaseOperationRequest,
    TreasureHuntRequest,
    UserTreasureHuntGetReward,
    TreasureInfo,
    BillingPurchaseOperation,
    BillingHistoryDetailInfo,
    UserPresent,
    Reward,
    SavePresentBadge,
    PresentBoxRequest,
    PresentReceiveRequest,
    NewExchange,
    ChallengeBadge,
    UserBadge,
    UserNotify,
    UserLoginBonus,
    UserLoginBonusEvent,
    QuestEventPeriodListData,
    EventPeriodRequest,
    EventTreasureData,
    PointRewardData,
    EventTopData,
    EventPoint,
    Challenge,
    ChallengeListRequest,
    ChallengeReceiveRequest,
    ChallengeEquipRequest,
    ExchangeReward,
    ExchangeListRequest,
    ExchangeStartRequest,
    FriendDetail,
    FriendListRequest,
    FriendSearchRequest,
    FriendSearchIdRequest,
    TutorialProgress,
    DescriptionOfFunctionProgress,
    PushNotificationSettingsRequest,
    PushNotificationTokenRequest,
    UserPushNotificationConfig,
    FriendDetailRequest,
    TutorialProgressRequest,
    TutorialRequest,
    ActiveTutorial,
    MasterMetadata,
    ResponseData,
    ResponseObject,
    ResponseErrorObject,
    FailedRequest>;

}  // namespace net::wire

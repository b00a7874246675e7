/*
 * Builds a SoakHoldings from either of two sources, the client's save state or the server's user
 * JSON, in one common form that can be compared. Row ids are replaced by master ids, and
 * characters, stones, equipment, teams and presents become text lines. The two functions mirror
 * each other step by step: a field added, dropped or reordered in one has to change in the other
 * too, or equal holdings would give different lines. Both finish with Normalise, after the last
 * line has been added.
 */
#include "SoakViews.h"

#include "content/ActiveSkillType.h"
#include "devserver/core/WholeNumber.h"
#include "shop/BillingManager.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "state/possession/SavePresent.h"

#include <chrono>
#include <map>

namespace app_test {
namespace {

using nlohmann::json;

// A missing key, a row that is no object and a value WholeNumber does not accept all read as 0, so
// an absent field cannot be told from a field of 0.
std::int64_t ViewNumber(const json& row, const char* key) {
    if (!row.is_object() || !row.contains(key)) return 0;
    return devserver::WholeNumber(row[key]).value_or(0);
}

// A null or any other value that is not text reads as empty, just like a missing key.
std::string ViewText(const json& row, const char* key) {
    return row.is_object() && row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
}

// A value under the key that is no array, such as null or an object, also gives an empty list, so
// callers can loop over the result without checks.
json ViewList(const json& data, const char* key) {
    const json list = data.is_object() ? data.value(key, json::array()) : json::array();
    return list.is_array() ? list : json::array();
}

/// "c<master>/el<master>/eq<master>,<master>,<master>" of a team slot; "-" for an empty place.
std::string ViewSlotLine(std::int64_t chara, std::int64_t stone, const std::vector<std::int64_t>& pieces) {
    // Master id 0 stands for an empty place. Character 12 without a stone and with pieces 5, 0 and
    // 7 gives "c12/-/eq5,-,eq7", so each piece keeps its position.
    const auto id = [](const char* prefix, std::int64_t master) { return master == 0 ? std::string("-") : prefix + std::to_string(master); };
    std::string line = id("c", chara) + "/" + id("el", stone) + "/";
    for (std::size_t i = 0; i < pieces.size(); ++i) line += (i ? "," : "") + id("eq", pieces[i]);
    return line;
}

// Keeps fractions of a second and is negative when `to` lies before `from`.
double ViewSecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

SoakHoldings ClientHoldings(DateTime now) {
    SoakHoldings held;
    held.paidGems = BillingManager::PaidGems();
    held.freeGems = BillingManager::FreeGems();
    held.actionPoints = SaveData::GetCurrentAp(now);
    const auto& user = SaveData::User();
    held.rank = user->Rank;
    held.experience = user->Experience;
    held.inventory = user->Inventory;
    // Numbers are added up, so several rows of one item give a single total.
    for (const auto& item : SaveData::ItemList()) held.items[item->ItemId] += item->Number;
    for (const auto& material : SaveData::MaterialList()) held.materials[material->MaterialId] += material->Number;
    for (const auto& [period, points] : SaveData::QuestPoints()) held.eventPoints[period] = points;
    // Maps from the id of an owned row to its master id. The loops below fill them, and the teams
    // need them complete, since a party slot names owned rows.
    std::map<std::int64_t, std::int64_t> charaOf, stoneOf, pieceOf;
    for (const auto& chara : SaveData::CharacterList()) {
        charaOf[chara->id] = chara->chara_id;
        // A skill type without an entry in the map counts as 0 extensions, which matches how
        // ViewNumber reads an absent count on the server's side.
        const auto extension = [&](ActiveSkillType type) {
            const auto found = chara->extend_active_skill_cnts.find(type);
            return found == chara->extend_active_skill_cnts.end() ? 0 : found->second;
        };
        // The braces hold hp, attack, defense, avoidance, then the two active skills;
        // ServerHoldings has to list them in this same order.
        held.characters.push_back(SoakHoldings::CharacterLine(
            chara->chara_id, chara->lv, chara->exp, chara->awakening_cnt,
            {chara->extend_hp, chara->extend_attack, chara->extend_defense, chara->extend_avoidance_prob,
             extension(ActiveSkillType::ActiveSkill1), extension(ActiveSkillType::ActiveSkill2)}));
    }
    for (const auto& stone : SaveData::ElementStoneList()) {
        stoneOf[stone->id] = stone->element_stone_id;
        held.stones.push_back(SoakHoldings::StoneLine(stone->element_stone_id, stone->grade, stone->skill_level,
                                                      {stone->skill_passive1, stone->skill_passive2, stone->skill_passive3}));
    }
    for (const auto& piece : SaveData::EquipmentList()) {
        pieceOf[piece->id] = piece->equipment_id;
        held.equipment.push_back(SoakHoldings::PieceLine(piece->equipment_id, piece->level, piece->experience, piece->skill_level,
                                                         piece->combine_cnt, piece->locked != 0));
    }
    std::map<std::int64_t, std::string> teams;
    // Slots are joined in list order with a space between them, and the map collects them by party
    // number. An owned id missing from the maps reads as master id 0, so an unset place and one
    // whose row is not in the lists both show "-".
    for (const auto& slot : SaveData::PartyList()) {
        std::string& line = teams[slot->party_number];
        line += (line.empty() ? "" : " ") + ViewSlotLine(charaOf[slot->user_character_id], stoneOf[slot->user_element_stone_id],
                                                    {pieceOf[slot->user_equipment_id_1], pieceOf[slot->user_equipment_id_2],
                                                     pieceOf[slot->user_equipment_id_3]});
    }
    for (const auto& [number, line] : teams) held.teams.push_back(std::to_string(number) + ": " + line);
    // Only whether a present expires goes into its line, not when, so differing expiry times do
    // not make the lines differ.
    for (const auto& present : SaveData::NotReceivedPresentList())
        held.presents.push_back(SoakHoldings::PresentLine(static_cast<std::int64_t>(present->present_type), present->present_id,
                                                          present->present_num, present->expire_time.has_value()));
    held.Normalise();
    return held;
}

// `user` has to be a JSON object, as value() throws on other kinds. Sections missing from it are
// replaced by empty objects and then read as zeros and empty lists.
SoakHoldings ServerHoldings(const json& user, DateTime now, const SoakMaxActionPoints& maxActionPoints) {
    SoakHoldings held;
    const json master = user.value("UserMaster", json::object());
    const json gems = user.value("UserVirtualMoneySummary", json::object());
    // Paid gems are stored per store, and the sum of both is the paid total.
    held.paidGems = ViewNumber(gems, "google_amount") + ViewNumber(gems, "apple_amount");
    held.freeGems = ViewNumber(gems, "free_amount");
    held.rank = ViewNumber(master, "rank");
    held.experience = ViewNumber(master, "experience");
    held.inventory = ViewNumber(master, "inventory");
    // The stored points date from the recovery time, so the seconds from then until `now` are
    // handed over with them. A missing or unreadable time counts as 0 seconds. The maximum depends
    // on the rank, so held.rank must be set before this.
    const auto recovery = TryParseDateTime(ViewText(master, "action_point_recovery_time"));
    held.actionPoints = RecoveredActionPoints(ViewNumber(master, "action_point"), recovery ? ViewSecondsBetween(*recovery, now) : 0,
                                              maxActionPoints(held.rank));
    const json data = user.value("UserData", json::object());
    for (const json& row : ViewList(data, "UserItemList")) held.items[ViewNumber(row, "item_id")] += ViewNumber(row, "number");
    for (const json& row : ViewList(data, "UserMaterialList")) held.materials[ViewNumber(row, "material_id")] += ViewNumber(row, "number");
    const json events = user.value("Events", json::object());
    // The periods are object keys and therefore text, which is wrapped in a json so that
    // WholeNumber can read it. An entry without "point" is left out instead of being counted as 0.
    for (const auto& [period, entry] : events.items())
        if (entry.is_object() && entry.contains("point")) held.eventPoints[devserver::WholeNumber(json(period)).value_or(0)] = ViewNumber(entry, "point");
    std::map<std::int64_t, std::int64_t> charaOf, stoneOf, pieceOf;
    for (const json& row : ViewList(data, "UserCharacterList")) {
        charaOf[ViewNumber(row, "id")] = ViewNumber(row, "chara_id");
        held.characters.push_back(SoakHoldings::CharacterLine(
            ViewNumber(row, "chara_id"), ViewNumber(row, "level"), ViewNumber(row, "experience"), ViewNumber(row, "awakening_cnt"),
            {ViewNumber(row, "extend_hp"), ViewNumber(row, "extend_attack"), ViewNumber(row, "extend_defense"),
             ViewNumber(row, "extend_avoidance_prob"), ViewNumber(row, "extend_active_skill_1_cnt"), ViewNumber(row, "extend_active_skill_2_cnt")}));
    }
    for (const json& row : ViewList(data, "UserElementStoneList")) {
        stoneOf[ViewNumber(row, "id")] = ViewNumber(row, "element_stone_id");
        // The names differ from the client's: awakening_cnt stands where the client has grade, and
        // skill_active_level where it has skill_level.
        held.stones.push_back(SoakHoldings::StoneLine(
            ViewNumber(row, "element_stone_id"), ViewNumber(row, "awakening_cnt"), ViewNumber(row, "skill_active_level"),
            {ViewNumber(row, "skill_passive_id_1"), ViewNumber(row, "skill_passive_id_2"), ViewNumber(row, "skill_passive_id_3")}));
    }
    for (const json& row : ViewList(data, "UserEquipmentList")) {
        pieceOf[ViewNumber(row, "id")] = ViewNumber(row, "equipment_id");
        held.equipment.push_back(SoakHoldings::PieceLine(ViewNumber(row, "equipment_id"), ViewNumber(row, "level"),
                                                         ViewNumber(row, "experience"), ViewNumber(row, "skill_passive_level"),
                                                         ViewNumber(row, "combine_cnt"), ViewNumber(row, "locked") != 0));
    }
    std::map<std::int64_t, std::string> teams;
    // Has to come after the three lists above, whose maps turn the slot's owned ids into master
    // ids.
    for (const json& row : ViewList(data, "UserPartyList")) {
        std::string& line = teams[ViewNumber(row, "party_number")];
        line += (line.empty() ? "" : " ") +
                ViewSlotLine(charaOf[ViewNumber(row, "user_character_id")], stoneOf[ViewNumber(row, "user_element_stone_id")],
                         {pieceOf[ViewNumber(row, "user_equipment_id_1")], pieceOf[ViewNumber(row, "user_equipment_id_2")],
                          pieceOf[ViewNumber(row, "user_equipment_id_3")]});
    }
    for (const auto& [number, line] : teams) held.teams.push_back(std::to_string(number) + ": " + line);
    // An absent, null or empty expire_time means no expiry, the counterpart of the client's
    // has_value().
    for (const json& row : ViewList(data, "UserPresentList"))
        held.presents.push_back(SoakHoldings::PresentLine(ViewNumber(row, "present_type"), ViewNumber(row, "present_id"),
                                                          ViewNumber(row, "present_num"), !ViewText(row, "expire_time").empty()));
    held.Normalise();
    return held;
}

}  // namespace app_test

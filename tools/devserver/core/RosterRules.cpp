#include "devserver/core/RosterRules.h"

#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

/// The ids of `UserEquipmentIds`, each once, in the order first named.
engine::Result<std::vector<std::int64_t>> NamedIds(std::string_view call, std::string_view body) {
    const json sent = json::parse(body, nullptr, false);
    if (!sent.is_object() || !sent.contains("UserEquipmentIds") || !sent["UserEquipmentIds"].is_array())
        return engine::Fail(std::string(call) + ": no 'UserEquipmentIds' list");
    std::vector<std::int64_t> ids;
    for (const json& value : sent["UserEquipmentIds"]) {
        const auto id = WholeNumber(value);
        if (!id) return engine::Fail(std::string(call) + ": 'UserEquipmentIds' holds " + value.dump());
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    if (ids.empty()) return engine::Fail(std::string(call) + ": 'UserEquipmentIds' is empty");
    return ids;
}

engine::Result<json> SetLocked(std::string_view call, std::string_view body, json& state, const char* locked) {
    auto ids = NamedIds(call, body);
    if (!ids) return engine::Fail(ids.Error());
    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& rows = data["UserEquipmentList"];
    if (!rows.is_array()) rows = json::array();
    json answered = json::array();
    for (const std::int64_t id : *ids) {
        const auto owned = std::find_if(rows.begin(), rows.end(), [id](const json& row) {
            return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
        });
        if (owned == rows.end()) return engine::Fail(std::string(call) + ": the user owns no equipment " + std::to_string(id));
        (*owned)["locked"] = locked;
        answered.push_back(*owned);
    }
    state = std::move(changed);
    return json{{"UserEquipmentList", std::move(answered)}};
}

constexpr const char* MemberFields[][2] = {{"user_character_id", "UserCharacterList"},
                                           {"user_element_stone_id", "UserElementStoneList"},
                                           {"user_equipment_id_1", "UserEquipmentList"},
                                           {"user_equipment_id_2", "UserEquipmentList"},
                                           {"user_equipment_id_3", "UserEquipmentList"}};

bool Owns(const json& data, const char* list, std::int64_t id) {
    const json rows = data.value(list, json::array());
    return rows.is_array() && std::any_of(rows.begin(), rows.end(), [id](const json& row) {
               return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
           });
}

/// A member place as kept: null for an empty place, else the decimal text of an owned record.
engine::Result<json> MemberValue(const json& sent, const char* field, const char* list, const json& data) {
    const json value = sent.value(field, json());
    if (value.is_null()) return json();
    const auto id = WholeNumber(value);
    if (!id) return engine::Fail(std::string("party/save: '") + field + "' holds " + value.dump());
    if (*id == 0) return json();
    if (!Owns(data, list, *id))
        return engine::Fail(std::string("party/save: the user owns no ") + list + " row " + std::to_string(*id));
    return json(std::to_string(*id));
}

engine::Result<json> SaveTeams(std::string_view body, json& state) {
    const json sent = json::parse(body, nullptr, false);
    if (!sent.is_object() || !sent.contains("UserPartyList") || !sent["UserPartyList"].is_array())
        return engine::Fail("party/save: no 'UserPartyList' list");
    const json master = sent.value("UserMaster", json());
    const auto current = master.is_object() ? WholeNumber(master.value("current_party_number", json())) : std::nullopt;
    if (!current || *current < 1 || *current > 6) return engine::Fail("party/save: no current party number of 1 to 6");
    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& rows = data["UserPartyList"];
    if (!rows.is_array()) rows = json::array();
    for (const json& row : sent["UserPartyList"]) {
        const auto id = row.is_object() ? WholeNumber(row.value("id", json())) : std::nullopt;
        if (!id) return engine::Fail("party/save: a row without an id: " + row.dump());
        const auto kept = std::find_if(rows.begin(), rows.end(), [&id](const json& own) {
            return own.is_object() && own.contains("id") && WholeNumber(own["id"]) == id;
        });
        if (kept == rows.end()) return engine::Fail("party/save: the user has no party row " + std::to_string(*id));
        for (const auto& [field, list] : MemberFields) {
            auto value = MemberValue(row, field, list, data);
            if (!value) return engine::Fail(value.Error());
            (*kept)[field] = std::move(*value);
        }
    }
    json& user = changed["UserMaster"];
    if (!user.is_object()) user = json::object();
    user["current_party_number"] = std::to_string(*current);
    json answered = data["UserPartyList"];
    state = std::move(changed);
    return json{{"UserPartyList", std::move(answered)}};
}

}  // namespace

bool RosterRules::Serves(std::string_view path) {
    return path == "equipment/lock" || path == "equipment/unlock" || path == "party/save";
}

engine::Result<json> RosterRules::Answer(std::string_view path, std::string_view body, json& state) {
    if (path == "equipment/lock") return SetLocked(path, body, state, "1");
    if (path == "equipment/unlock") return SetLocked(path, body, state, "0");
    if (path == "party/save") return SaveTeams(body, state);
    return engine::Fail("not a possession call: " + std::string(path));
}

}  // namespace devserver

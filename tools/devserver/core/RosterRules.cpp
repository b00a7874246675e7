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

}  // namespace

bool RosterRules::Serves(std::string_view path) { return path == "equipment/lock" || path == "equipment/unlock"; }

engine::Result<json> RosterRules::Answer(std::string_view path, std::string_view body, json& state) {
    if (path == "equipment/lock") return SetLocked(path, body, state, "1");
    if (path == "equipment/unlock") return SetLocked(path, body, state, "0");
    return engine::Fail("not a possession call: " + std::string(path));
}

}  // namespace devserver

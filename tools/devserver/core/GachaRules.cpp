#include "devserver/core/GachaRules.h"

#include "devserver/core/Fixtures.h"
#include "devserver/core/JsonMembers.h"

#include <cstdlib>

namespace devserver {
namespace {

using nlohmann::json;

constexpr int GachaTutorialStep = 6;

int StepOf(const json& row) { return std::atoi(TextOf(row, "tutorial_id").c_str()); }
bool Pending(const json& row) { return TextOf(row, "done") == "0" && TextOf(row, "active_flag") == "1"; }

/// The step is the user's next one: not finished, active, and no earlier step still to play.
bool GachaTutorialPending(const json& state) {
    if (TextOf(Member(state, "UserMaster"), "tutorial") == "1") return false;
    const json rows = state.value("TutorialProgress", json::array());
    if (!rows.is_array()) return false;
    bool pending = false;
    for (const json& row : rows) {
        if (!row.is_object()) continue;
        if (StepOf(row) < GachaTutorialStep && Pending(row)) return false;
        if (StepOf(row) == GachaTutorialStep) pending = Pending(row);
    }
    return pending;
}

json ListFixture(const Fixtures& fixtures) { return ObjectOrEmpty(fixtures.Payload("gacha/list").value_or("{}")); }

}  // namespace

bool GachaRules::Serves(const std::string& path) {
    return path == "gacha/list" || path == "treasure/getActiveTreasure" || path == "treasure/isPromotion";
}

json GachaRules::Lists(const Fixtures& fixtures, const json& state) {
    const json data = Member(state, "UserData");
    json lists = {{"GachaGroupList", data.value("GachaGroupList", json::array())}};
    if (!lists["GachaGroupList"].is_array() || lists["GachaGroupList"].empty()) {
        const json fixture = ListFixture(fixtures);
        const std::string tutorialGroup = TextOf(fixture, "TutorialGroupId");
        const bool tutorial = GachaTutorialPending(state);
        json groups = json::array();
        const json all = fixture.value("GachaGroupList", json::array());
        if (all.is_array())
            for (const json& group : all)
                if (group.is_object() && (TextOf(group, "id") == tutorialGroup) == tutorial) groups.push_back(group);
        lists["GachaGroupList"] = std::move(groups);
    }
    for (const char* key : {"UserGachaHistoryList", "UserGachaGroupHistoryList"}) {
        const json rows = data.value(key, json::array());
        lists[key] = rows.is_array() ? rows : json::array();
    }
    return lists;
}

json GachaRules::Answer(const std::string& path, const Fixtures& fixtures, const json& state) {
    if (path == "gacha/list") return Lists(fixtures, state);
    if (path == "treasure/isPromotion") return {{"TreasureInfo", json::object()}};
    json info = Member(ObjectOrEmpty(fixtures.Payload(path).value_or("{}")), "TreasureInfo");
    if (!info.contains("TreasureHuntID")) info["TreasureHuntID"] = 0;
    return {{"TreasureInfo", std::move(info)}};
}

}  // namespace devserver

/*
 * Turns a control request into one call on the game API, the fault table or the request log, and
 * that call's result into a status and a body. Requests are sorted by method first, then by path;
 * the paths that need no JSON object come before the shared parse, all others after it. Each of
 * those reads its members with a fallback, checks their types and only then converts and calls, so
 * a body refused here has changed nothing. A refusal by the called object comes back as a 400 with
 * its reason.
 */
#include "devserver/core/ControlApi.h"

#include "devserver/core/EnhancementRules.h"
#include "devserver/core/FaultTable.h"
#include "devserver/core/GameApi.h"
#include "devserver/core/RequestLog.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace devserver {
namespace {

using nlohmann::json;

// The empty object keeps the promise that a 200 carries JSON, even when there is nothing to tell.
ControlAnswer Done() { return {200, "{}"}; }
ControlAnswer Refused(std::string reason) { return {400, std::move(reason)}; }

// The type test comes first, so null, texts and fractions end there. The range test lets the later
// get<std::int32_t>() keep the value: 2147483647 passes, 2147483648 does not.
bool IsInt32(const json& value) {
    return value.is_number_integer() && value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// Keeps references only; nothing is copied or owned.
ControlApi::ControlApi(GameApi& api, FaultTable& faults, RequestLog& requests)
    : api_(api), faults_(faults), requests_(requests) {}

ControlAnswer ControlApi::Handle(std::string_view method, std::string_view path, std::string_view body) {
    if (method == "GET") {
        if (path == "/control/requests") return {200, requests_.ToJson()};
        return {404, "no such control path"};
    }
    // Methods other than GET and POST get the same 404 as an unknown path.
    if (method != "POST") return {404, "no such control path"};
    // From here to the shared parse the body is either ignored or handed on raw, so these paths
    // also work with an empty one.
    if (path == "/control/clear") {
        faults_.Clear();
        return Done();
    }
    if (path == "/control/requests/clear") {
        requests_.Clear();
        return Done();
    }
    if (path == "/control/tutorial/fresh") {
        api_.StartNextTutorialAfresh();
        return Done();
    }
    if (path == "/control/dataLink/relogin") {
        api_.ReloginNextUnlink();
        return Done();
    }
    if (path == "/control/fault") {
        // The fault table reads the body text itself, so its own reason answers a malformed one.
        const auto set = faults_.Set(body);
        return set ? Done() : Refused(set.Error());
    }
    // Parsing without exceptions makes broken JSON a discarded value, which is no object. Since
    // this precedes the remaining path checks, an unknown POST path answers 400 for such a body
    // and 404 only for an object.
    const json request = json::parse(body, nullptr, false);
    if (!request.is_object()) return Refused(std::string(path) + ": the body must be a JSON object");
    if (path == "/control/quest") {
        // An absent member becomes null and so fails the type test below like any wrong type. An
        // empty text passes and is handed on.
        const json searchId = request.value("searchId", json()), questId = request.value("questId", json());
        if (!searchId.is_string() || !questId.is_string())
            return Refused("quest: 'searchId' and 'questId' must be texts");
        const auto set = api_.SetQuestInProgress(searchId.get<std::string>(), questId.get<std::string>());
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/party") {
        const json searchId = request.value("searchId", json());
        if (!searchId.is_string()) return Refused("party: 'searchId' must be a text");
        const auto given = api_.GiveParty(searchId.get<std::string>());
        return given ? Done() : Refused(given.Error());
    }
    if (path == "/control/player") {
        const json player = request.value("player", json());
        if (!player.is_string()) return Refused("player: 'player' must be a text");
        const auto set = api_.StartRegistrationsAs(player.get<std::string>());
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/loginBonus") {
        const json searchId = request.value("searchId", json());
        if (!searchId.is_string()) return Refused("loginBonus: 'searchId' must be a text");
        LoginBonusGrant grant;
        // Each field's own initial value serves as its fallback: a body with only "days": 5
        // changes days and leaves the other two as they were built. A member given as null is not
        // absent and is refused.
        for (auto [key, field] : {std::pair{"sheetId", &grant.sheetId}, std::pair{"loopCnt", &grant.loopCnt},
                                  std::pair{"days", &grant.days}}) {
            const json value = request.value(key, json(*field));
            if (!IsInt32(value)) return Refused(std::string("loginBonus: '") + key + "' must be an integer");
            *field = value.get<std::int32_t>();
        }
        const json events = request.value("events", json::array());
        if (!events.is_array()) return Refused("loginBonus: 'events' must be a list");
        for (const json& event : events) {
            // Testing for an object first matters, as value() throws on anything else; a stray
            // number in the list becomes null here and is refused below.
            const json id = event.is_object() ? event.value("login_bonus_event_id", json()) : json();
            const json days = event.is_object() ? event.value("days", json()) : json();
            if (!IsInt32(id) || !IsInt32(days))
                return Refused("loginBonus: each event needs integers 'login_bonus_event_id' and 'days'");
            grant.events.emplace_back(id.get<std::int32_t>(), days.get<std::int32_t>());
        }
        // Reached only after every event has passed, so one bad event leaves no half-made grant
        // behind.
        const auto set = api_.SetNextLoginBonus(searchId.get<std::string>(), grant);
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/purchase") {
        const json searchId = request.value("searchId", json());
        const json code = request.value("resultCode", json()), count = request.value("count", json());
        if (!searchId.is_string() || !IsInt32(code) || !IsInt32(count))
            return Refused("purchase: 'searchId' must be a text, 'resultCode' and 'count' integers");
        // The sign of the count is not checked here; it goes to the game API as sent.
        const auto set = api_.ForcePurchaseResult(searchId.get<std::string>(), code.get<std::int32_t>(), count.get<std::int32_t>());
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/presents") {
        const json searchId = request.value("searchId", json());
        if (!searchId.is_string()) return Refused("presents: 'searchId' must be a text");
        // The list goes on unchecked, null when absent; a refusal of its contents comes from the
        // game API.
        const auto given = api_.GivePresents(searchId.get<std::string>(), request.value("presents", json()));
        return given ? Done() : Refused(given.Error());
    }
    if (path == "/control/treasure") {
        const json searchId = request.value("searchId", json()), point = request.value("point", json());
        const json fresh = request.value("new", json());
        // The comparisons with 0 rely on the integer tests before them. Here a null "new" counts
        // as absent.
        if (!searchId.is_string() || !IsInt32(point) || point < 0 || (!fresh.is_null() && (!IsInt32(fresh) || fresh < 0)))
            return Refused("treasure: 'searchId' must be a text, 'point' and 'new' integers of at least 0");
        // Absent and 0 stay distinct: without "new" the call gets no value, with "new": 0 it gets
        // 0.
        const std::optional<std::int32_t> newSteps =
            fresh.is_null() ? std::nullopt : std::optional<std::int32_t>(fresh.get<std::int32_t>());
        const auto set = api_.SetTreasure(searchId.get<std::string>(), point.get<std::int32_t>(), newSteps);
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/event") {
        const json searchId = request.value("searchId", json()), eventId = request.value("eventId", json());
        const json points = request.value("points", json()), joined = request.value("joined", json());
        // The points may exceed 32 bits, so only their type and sign are tested, whereas the event
        // id must fit an int32.
        if (!searchId.is_string() || !IsInt32(eventId) || (!points.is_null() && (!points.is_number_integer() || points < 0)) ||
            (!joined.is_null() && !joined.is_boolean()))
            return Refused("event: 'searchId' must be a text, 'eventId' an integer, 'points' an integer of at least 0 "
                           "and 'joined' true or false, each of the last two when given");
        // Members not given are passed as no value rather than as 0 or false, which lets the
        // callee tell them apart.
        const auto set = api_.SetEventStanding(
            searchId.get<std::string>(), eventId.get<std::int32_t>(),
            points.is_null() ? std::nullopt : std::optional<std::int64_t>(points.get<std::int64_t>()),
            joined.is_null() ? std::nullopt : std::optional<bool>(joined.get<bool>()));
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/enhancement") {
        const json searchId = request.value("searchId", json());
        const json skillRise = request.value("skillRise", json(false)), great = request.value("greatSuccess", json(false));
        if (!searchId.is_string() || !skillRise.is_boolean() || !great.is_boolean())
            return Refused("enhancement: 'searchId' must be a text, 'skillRise' and 'greatSuccess' true or false");
        // The braces fill the script by position: skill rise first, great success second.
        const auto set = api_.ScriptEnhancement(searchId.get<std::string>(), {skillRise.get<bool>(), great.get<bool>()});
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/alchemy") {
        const json searchId = request.value("searchId", json()), survivor = request.value("survivor", json());
        // The survivor is taken as a 64-bit number, hence no 32-bit range test.
        if (!searchId.is_string() || !survivor.is_number_integer())
            return Refused("alchemy: 'searchId' must be a text, 'survivor' an integer");
        const auto set = api_.NameAlchemySurvivor(searchId.get<std::string>(), survivor.get<std::int64_t>());
        return set ? Done() : Refused(set.Error());
    }
    if (path == "/control/user") {
        const json searchId = request.value("searchId", json());
        if (!searchId.is_string()) return Refused("user: 'searchId' must be a text");
        // On success the state text itself is the body, so it has to be JSON already.
        const auto state = api_.UserState(searchId.get<std::string>());
        return state ? ControlAnswer{200, *state} : Refused(state.Error());
    }
    if (path == "/control/clock") {
        const json offset = request.value("offsetSeconds", json());
        if (!offset.is_number_integer()) return Refused("clock: 'offsetSeconds' must be an integer");
        // Negative offsets are accepted too. The call reports no failure, so the answer is a plain
        // success.
        api_.SetClockOffset(std::chrono::seconds(offset.get<std::int64_t>()));
        return Done();
    }
    if (path == "/control/master") {
        const json id = request.value("id", json()), version = request.value("version", json());
        if (!IsInt32(id) || !IsInt32(version)) return Refused("master: 'id' and 'version' must be integers");
        api_.SetMasterVersion(id.get<std::int32_t>(), version.get<std::int32_t>());
        return Done();
    }
    // An object body reaches this point only when no path above matched.
    return {404, "no such control path"};
}

}  // namespace devserver

/*
 * Keeps a record for each event inside the state JSON and answers the event top call from it.
 * Reads go through a lookup that copes with a missing or oddly shaped state and leaves it alone;
 * writes go through one that builds the path to the record where it is lacking. The answer reports
 * the record as it stood before the call marked the visit.
 */
#include "devserver/core/EventTopRules.h"

#include <limits>
#include <string>

namespace devserver {
namespace {

using nlohmann::json;

// Null stands for a gap at any step: a state that is no object, no events member, or no object
// under the id.
const json* EventEntry(const json& state, std::int32_t eventId) {
    if (!state.is_object()) return nullptr;
    const auto events = state.find(EventTopRules::EventsKey);
    if (events == state.end() || !events->is_object()) return nullptr;
    const auto entry = events->find(std::to_string(eventId));
    return entry == events->end() || !entry->is_object() ? nullptr : &*entry;
}

// A value of another kind on the way is replaced by an empty object, so what stood there is lost.
json& MutableEntry(json& state, std::int32_t eventId) {
    if (!state.is_object()) state = json::object();
    json& events = state[EventTopRules::EventsKey];
    if (!events.is_object()) events = json::object();
    json& entry = events[std::to_string(eventId)];
    if (!entry.is_object()) entry = json::object();
    return entry;
}

bool Flag(const json* entry, const char* name) {
    if (!entry) return false;
    const auto found = entry->find(name);
    return found != entry->end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

bool EventTopRules::Serves(std::string_view path) { return path == "event/eventTop"; }

engine::Result<json> EventTopRules::Answer(std::string_view, std::string_view body, json& state) {
    const json request = json::parse(body, nullptr, false);
    const json id = request.is_object() ? request.value("QuestEventPeriodId", json()) : json();
    // The range is checked on 64 bits, before the narrowing: 2147483648 fails here instead of
    // turning into another event's id.
    if (!id.is_number_integer() || id.get<std::int64_t>() < 0 || id.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        return engine::Fail("event/eventTop: 'QuestEventPeriodId' must be a whole number");
    const auto eventId = id.get<std::int32_t>();
    const json* entry = EventEntry(state, eventId);
    // Must be read before the visit is marked below, or the first call would report false as well.
    const bool firstVisit = !Flag(entry, "visited");
    const bool joined = Flag(entry, "joined");
    const std::int64_t points = Points(state, eventId);
    MutableEntry(state, eventId)["visited"] = true;
    json top{{"EventPoint", points},
             {"IsFirstVisit", firstVisit},
             {"IsJoined", joined},
             {"EventTreasure", {{"event_treasure_1", 0}, {"event_treasure_2", 0}, {"event_treasure_3", 0}}},
             {"PointReward", json::array()}};
    return json{{"EventTop", top}};
}

std::int64_t EventTopRules::Points(const json& state, std::int32_t eventId) {
    const json* entry = EventEntry(state, eventId);
    if (!entry) return 0;
    const auto found = entry->find("point");
    // Only a stored integer counts; a fraction or a text reads as 0.
    return found != entry->end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

void EventTopRules::SetPoints(json& state, std::int32_t eventId, std::int64_t points) {
    MutableEntry(state, eventId)["point"] = points;
}

bool EventTopRules::IsJoined(const json& state, std::int32_t eventId) { return Flag(EventEntry(state, eventId), "joined"); }

void EventTopRules::SetJoined(json& state, std::int32_t eventId, bool joined) {
    MutableEntry(state, eventId)["joined"] = joined;
}

}  // namespace devserver

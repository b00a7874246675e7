#pragma once
// The user's standing in each event as the event top reads it: the points gathered, whether the top
// has been visited, and whether the server offers the event's join.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

class EventTopRules {
public:
    static constexpr std::int32_t IllegalRequest = 302;
    /// The state's member holding, by event period id in decimal, {"point", "visited", "joined"}.
    static constexpr const char* EventsKey = "Events";

    static bool Serves(std::string_view path);
    /// "event/eventTop" {QuestEventPeriodId}: "EventTop" with the user's points of the event,
    /// IsFirstVisit until the first call (which marks the visit) and IsJoined from the user's flag.
    /// Fails, the state untouched, for a body it cannot read.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, nlohmann::json& state);

    /// The user's points of the event; 0 when none are stored.
    static std::int64_t Points(const nlohmann::json& state, std::int32_t eventId);
    static void SetPoints(nlohmann::json& state, std::int32_t eventId, std::int64_t points);
    static bool IsJoined(const nlohmann::json& state, std::int32_t eventId);
    static void SetJoined(nlohmann::json& state, std::int32_t eventId, bool joined);
};

}  // namespace devserver

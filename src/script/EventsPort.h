#pragma once
// What the action-script player asks of the event screens, which sit above it. Until the events
// register themselves at start-up, no object is a login-bonus view.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <optional>

namespace engine {
class Object;
}

class EventsPort {
public:
    virtual ~EventsPort() = default;

    /// The day count the login-bonus view on the object has reached (1 when the view holds no event
    /// record); none when the object carries no login-bonus view.
    virtual std::optional<int32_t> LoginBonusDays(const engine::Object& /*view*/) const { return std::nullopt; }
};

/// nullptr restores the default; the events must outlive their registration.
inline void SetEventsPort(EventsPort* events) { SeamRegistration<EventsPort>::Set(events); }
inline EventsPort& GetEventsPort() { return SeamRegistration<EventsPort>::Get(); }

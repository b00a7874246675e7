#pragma once
// Whether an event quest's result popup (its points or the ended-event notice) exists: the popups'
// back cover then stays dark on the battle scene. Until the event screens register their answer at
// start-up, the default answers no.

#include "state/SeamRegistration.h"

class EventQuestResultPresence {
public:
    virtual ~EventQuestResultPresence() = default;
    virtual bool EventQuestResultPresent() const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetEventQuestResultPresence(const EventQuestResultPresence* presence) {
    SeamRegistration<const EventQuestResultPresence>::Set(presence);
}
inline const EventQuestResultPresence& GetEventQuestResultPresence() {
    return SeamRegistration<const EventQuestResultPresence>::Get();
}

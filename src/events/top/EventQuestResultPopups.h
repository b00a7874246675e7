#pragma once
// The event screens' answer to whether an event quest's result popup exists.

#include "shell/EventQuestResultPresence.h"

class EventQuestResultPopups final : public EventQuestResultPresence {
public:
    /// An EventQuestResult or an EventQuestResultExpire lives in the current runtime's scene.
    bool EventQuestResultPresent() const override;

    /// Lends the one instance to the popups; once at start-up.
    static void Register();
};

/*
 * Answers whether either event quest result popup exists by searching the current runtime, and
 * registers that answer for the shell.
 */
#include "events/top/EventQuestResultPopups.h"

#include "engine/Runtime.h"
#include "events/top/EventQuestResult.h"
#include "events/top/EventQuestResultExpire.h"

bool EventQuestResultPopups::EventQuestResultPresent() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    // Without a runtime there is no scene to search, so the answer is no.
    if (!runtime) return false;
    return runtime->FindObjectOfType<EventQuestResult>() != nullptr ||
           runtime->FindObjectOfType<EventQuestResultExpire>() != nullptr;
}

void EventQuestResultPopups::Register() {
    // The static object outlives this call, so the pointer handed over stays valid; calling again
    // passes the same one.
    static const EventQuestResultPopups instance;
    SetEventQuestResultPresence(&instance);
}

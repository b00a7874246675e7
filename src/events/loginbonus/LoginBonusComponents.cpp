/*
 * Binds type names to the login bonus component classes and installs the events port, which a
 * separate call clears again.
 */
#include "events/loginbonus/LoginBonusComponents.h"

#include "engine/ComponentRegistry.h"
#include "events/loginbonus/LoginBonus.h"
#include "events/loginbonus/LoginBonusBoard.h"
#include "events/loginbonus/LoginBonusEvent.h"
#include "events/loginbonus/LoginBonusEventDays.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "events/loginbonus/LoginBunusLongPress.h"
#include "events/loginbonus/LoginBunusLongPressInputListener.h"

void RegisterLoginBonusComponents(engine::ComponentRegistry& registry) {
    registry.Add<LoginBonus>("LoginBonus");
    registry.Add<LoginBonusBoard>("LoginBonusBoard");
    registry.Add<LoginBonusEvent>("LoginBonusEvent");
    registry.Add<LoginBonusManager>("LoginBonusManager");
    registry.Add<LoginBunusLongPress>("LoginBunusLongPress");
    registry.Add<LoginBunusLongPressInputListener>("LoginBunusLongPressInputListener");
    // The port is handed a bare address, so the object is static to outlive this call.
    static LoginBonusEventDays days;
    SetEventsPort(&days);
}

// Only the port is cleared; the component registrations stay.
void UnregisterLoginBonusSeams() { SetEventsPort(nullptr); }

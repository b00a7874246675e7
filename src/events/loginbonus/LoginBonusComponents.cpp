#include "events/loginbonus/LoginBonusComponents.h"

#include "engine/ComponentRegistry.h"
#include "events/loginbonus/LoginBonus.h"
#include "events/loginbonus/LoginBonusBoard.h"

void RegisterLoginBonusComponents(engine::ComponentRegistry& registry) {
    registry.Add<LoginBonus>("LoginBonus");
    registry.Add<LoginBonusBoard>("LoginBonusBoard");
}

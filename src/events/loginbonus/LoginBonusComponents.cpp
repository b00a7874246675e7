#include "events/loginbonus/LoginBonusComponents.h"

#include "engine/ComponentRegistry.h"
#include "events/loginbonus/LoginBonus.h"
#include "events/loginbonus/LoginBonusBoard.h"
#include "events/loginbonus/LoginBonusManager.h"

void RegisterLoginBonusComponents(engine::ComponentRegistry& registry) {
    registry.Add<LoginBonus>("LoginBonus");
    registry.Add<LoginBonusBoard>("LoginBonusBoard");
    registry.Add<LoginBonusManager>("LoginBonusManager");
}

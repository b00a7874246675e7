#include "shell/ViewTypes.h"

#include "engine/ComponentRegistry.h"
#include "shell/Badge.h"
#include "shell/MessageWindow.h"
#include "shell/NewLabel.h"

void RegisterShellViews(engine::ComponentRegistry& registry) {
    registry.Add<Badge>("Badge");
    registry.Add<NewLabel>("NewLabel");
    registry.Add<MessageWindow>("MessageWindow");
}

/*
 * Ties ten view classes to fixed strings in one pass over the registry. Each string is a contract
 * with the templates that use it: a class can be renamed in the code alone, while a changed string
 * would no longer match those templates.
 */
#include "shell/ViewTypes.h"

#include "engine/ComponentRegistry.h"
#include "shell/Accordion.h"
#include "shell/ActionPoint.h"
#include "shell/Badge.h"
#include "shell/CommonPopup.h"
#include "shell/ImageViewer.h"
#include "shell/Information.h"
#include "shell/MessageWindow.h"
#include "shell/MonsterGuide.h"
#include "shell/NewLabel.h"
#include "shell/SpecificTrade.h"

void RegisterShellViews(engine::ComponentRegistry& registry) {
    registry.Add<Badge>("Badge");
    registry.Add<NewLabel>("NewLabel");
    registry.Add<MessageWindow>("MessageWindow");
    registry.Add<ImageViewer>("ImageViewer");
    registry.Add<Accordion>("Accordion");
    registry.Add<CommonPopup>("CommonPopup");
    registry.Add<ActionPoint>("ActionPoint");
    registry.Add<Information>("Information");
    registry.Add<MonsterGuide>("MonsterGuide");
    registry.Add<SpecificTrade>("SpecificTrade");
}

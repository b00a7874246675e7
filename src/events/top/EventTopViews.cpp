/*
 * Binds each event top view type to the string name it is registered under; the header declares
 * this single entry point.
 */
#include "events/top/EventTopViews.h"

#include "engine/ComponentRegistry.h"
#include "events/top/EventInfo.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventTop.h"
#include "events/top/EventTreasureIcon.h"

void RegisterEventsTopViews(engine::ComponentRegistry& registry) {
    registry.Add<EventTop>("EventTop");
    registry.Add<EventSubUi>("EventSubUi");
    registry.Add<EventTreasureIcon>("EventTreasureIcon");
    registry.Add<EventInfo>("EventInfo");
}

/*
 * Forwards creation to the quest events, which decide what entry is built.
 */
#include "quest/menus/EventListItem.h"

#include "quest/map/QuestEvents.h"

EventListItem* EventListItem::Create(int32_t eventPeriodId) { return GetQuestEvents().CreateEventListItem(eventPeriodId); }

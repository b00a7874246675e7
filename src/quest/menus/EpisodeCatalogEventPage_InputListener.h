#pragma once
// The event page's input: a tap on a period's entry.

#include "quest/menus/EpisodeCatalogEventPage.h"
#include "quest/menus/EpisodeCatalogPageInputListener.h"
#include "quest/menus/EventListItem.h"

class EpisodeCatalogEventPage_InputListener final
    : public EpisodeCatalogPageInputListener<EpisodeCatalogEventPage, EventListItem,
                                             &EpisodeCatalogEntryButton<EventListItem>> {};

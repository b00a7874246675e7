#pragma once
// The section page's input: a tap on a section's picture row.

#include "quest/menus/EpisodeCatalogPageInputListener.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"
#include "quest/menus/SectionListItem.h"

class EpisodeCatalogSectionPage_InputListener final
    : public EpisodeCatalogPageInputListener<EpisodeCatalogSectionPage, SectionListItem,
                                             &EpisodeCatalogEntryButton<SectionListItem>> {};

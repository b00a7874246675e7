/*
 * Leaves the row taps to the shared row handling and gives it a callback that closes the event
 * top, unless the page is already gone.
 */
#include "quest/menus/EventEpisodeListPage_InputListener.h"

#include "quest/map/QuestEvents.h"
#include "quest/menus/EventEpisodeListPage.h"

void EventEpisodeListPage_InputListener::SetUp() {
    EventEpisodeListPage* page = GetComponent<EventEpisodeListPage>();
    if (!page) return;
    const engine::Ref<EventEpisodeListPage> self = page;
    AddEpisodeRowListeners(page->NodeGroup().ScrollContent.Get(), [self] {
        if (self) GetQuestEvents().CloseEventTop(*self);
    });
}

/*
 * Connects the two tab buttons to the list's handlers, skipping one whose node or Button is
 * missing. The listeners sit on the Off nodes, and each tests its Ref in case the list is gone
 * when the click arrives.
 */
#include "quest/menus/EventEpisodeList_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/EventEpisodeList.h"

void EventEpisodeList_InputListener::SetUp() {
    EventEpisodeList* list = GetComponent<EventEpisodeList>();
    if (!list) return;
    const EventEpisodeList_NodeGroup nodes = list->NodeGroup();
    const engine::Ref<EventEpisodeList> self = list;
    if (auto* story = nodes.EventStoryOff ? nodes.EventStoryOff->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*story, [self] {
            if (self) self->OnEventQuestButton();
        });
    if (auto* extra = nodes.ExtraEventOff ? nodes.ExtraEventOff->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*extra, [self] {
            if (self) self->OnExtraQuestButton();
        });
}

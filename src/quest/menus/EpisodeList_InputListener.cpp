/*
 * Connects the episode list's tabs, close button and Android back key; both ways of closing also
 * have the quest map, if there is one, open its next icon.
 */
#include "quest/menus/EpisodeList_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/menus/EpisodeList.h"

namespace {

void EpisodeListOpenNextIcon(const engine::Object& list) {
    if (Map* map = Map::Instance(list.GetRuntime())) map->OpenNextIcon();
}

}  // namespace

void EpisodeList_InputListener::SetUp() {
    EpisodeList* list = GetComponent<EpisodeList>();
    if (!list) return;
    const EpisodeList_NodeGroup nodes = list->NodeGroup();
    const engine::Ref<EpisodeList> self = list;
    for (const auto& [tab, object] : nodes.InactiveTabs)
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            AddClickListener(*button, [self, tab = tab] {
                if (self) self->SwitchTab(tab);
            });
    if (auto* close = nodes.CloseButton ? nodes.CloseButton->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*close, [self] {
            if (!self) return;
            // The icon waits until the list has disappeared; the back key below opens it before
            // the disappearing starts.
            self->AddAfterDisappearAction([](ViewBase& view) { EpisodeListOpenNextIcon(view.GetObject()); });
            self->Disappear();
        });
    AddAndroidBackButtonListener([self] {
        // While the main menu is open the key is ignored here, so the press does not close the
        // list as well.
        if (!self || GetQuestMainMenu().IsOpen()) return;
        EpisodeListOpenNextIcon(self->GetObject());
        self->Disappear();
    });
}

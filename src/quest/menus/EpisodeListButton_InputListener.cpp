/*
 * Hooks the tap of one episode button to its click listener; the held Ref is tested again at tap
 * time, so a tap after the view is gone does nothing.
 */
#include "quest/menus/EpisodeListButton_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/EpisodeListButton.h"

void EpisodeListButton_InputListener::SetUp() {
    EpisodeListButton* view = GetComponent<EpisodeListButton>();
    if (!view) return;
    engine::Object* area = view->NodeGroup().ButtonArea.Get();
    auto* button = area ? area->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const engine::Ref<EpisodeListButton> self = view;
    AddClickListener(*button, [self] {
        if (self) self->OnClick();
    });
}

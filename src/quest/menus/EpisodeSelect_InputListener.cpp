/*
 * Wires the close button, the episode rows and the back key to the popup. Each handler holds a Ref
 * and tests it before use, so input that arrives after the popup is gone does nothing.
 */
#include "quest/menus/EpisodeSelect_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/menus/EpisodeSelect.h"
#include "scenario/view/Avg.h"

void EpisodeSelect_InputListener::SetUp() {
    EpisodeSelect* popup = GetComponent<EpisodeSelect>();
    if (!popup) return;
    const EpisodeSelect_NodeGroup& nodes = popup->NodeGroup();
    const engine::Ref<EpisodeSelect> self = popup;
    // A missing node or Button component leaves out just this listener; the rows and the back key
    // are still set up.
    if (auto* close = nodes.CloseButton ? nodes.CloseButton->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*close, [self] {
            if (self) self->OnCloseButtonClick();
        });
    AddEpisodeRowClicks(nodes.ScrollContent.Get(), [self](EpisodeListButton& row) {
        if (self) self->OnListItemClick(row);
    });
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset() && !self->GetObject().GetRuntime().FindObjectOfType<Avg>()) self->OnCloseButtonClick();
    });
}

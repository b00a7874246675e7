/*
 * Connects the OK button, the back key and the episode rows to the popup. The first two just make
 * it disappear, the back key only while the popup is the nearest one; a row's callback also ends
 * an open quest.
 */
#include "quest/menus/ReleaseEpisode_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/routes/EpisodeQuest.h"

void ReleaseEpisode_InputListener::SetUp() {
    ReleaseEpisode* popup = GetComponent<ReleaseEpisode>();
    if (!popup) return;
    const ReleaseEpisode_NodeGroup nodes = popup->NodeGroup();
    const engine::Ref<ReleaseEpisode> self = popup;
    if (auto* ok = nodes.OkButton ? nodes.OkButton->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*ok, [self] {
            if (self) self->OnOkButtonClick();
        });
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset()) self->Disappear();
    });
    AddEpisodeRowListeners(nodes.ScrollContent.Get(), [self] {
        if (self) self->Disappear();
        // Not tied to the popup's Ref: an open EpisodeQuest is flagged to end even if the popup is
        // already gone.
        if (EpisodeQuest* open = EpisodeQuest::Instance()) open->End = true;
    });
}

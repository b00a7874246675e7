/*
 * Connects the OK button to the popup's OnOkButtonClick; a missing popup, button node or Button
 * component leaves it unwired, and the handler checks its Ref at every click.
 */
#include "quest/routes/EpisodeClear_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/routes/EpisodeClear.h"

void EpisodeClear_InputListener::SetUp() {
    EpisodeClear* popup = GetComponent<EpisodeClear>();
    if (!popup) return;
    const engine::Ref<EpisodeClear> self = popup;
    const engine::Ref<engine::Object>& ok = popup->NodeGroup().OkButton;
    if (auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*button, [self] {
            if (self) self->OnOkButtonClick();
        });
}

/*
 * Connects the popup's OK button to OnOkButton; without the popup or the button nothing is wired,
 * and a click after the popup has gone does nothing.
 */
#include "events/top/CharacterProvisionalInputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "events/top/CharacterProvisional.h"

void CharacterProvisionalInputListener::SetUp() {
    CharacterProvisional* popup = GetComponent<CharacterProvisional>();
    if (!popup) return;
    const engine::Ref<CharacterProvisional> self = popup;
    const engine::Object* okObject = popup->NodeGroup().OkButton.Get();
    if (auto* ok = okObject ? okObject->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*ok, [self] {
            if (self) self->OnOkButton();
        });
}

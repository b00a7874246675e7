/*
 * Routes the OK button and the back key to the same OnOkButton. The key is wired even when the
 * button is missing, and it counts only while IsNeareset holds, so a popup further in front is not
 * bypassed.
 */
#include "events/top/CharacterProvisionalRemoveInputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "events/top/CharacterProvisionalRemove.h"

void CharacterProvisionalRemoveInputListener::SetUp() {
    CharacterProvisionalRemove* notice = GetComponent<CharacterProvisionalRemove>();
    if (!notice) return;
    const engine::Ref<CharacterProvisionalRemove> self = notice;
    const engine::Object* okObject = notice->NodeGroup().OkButton.Get();
    if (auto* ok = okObject ? okObject->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*ok, [self] {
            if (self) self->OnOkButton();
        });
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset()) self->OnOkButton();
    });
}

/*
 * Attaches the OK buttons of the two event quest result popups. Each listener finds the popup on
 * its own object and binds nothing when the popup or its button is missing.
 */
#include "events/top/EventQuestResult_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "events/top/EventQuestResult.h"
#include "events/top/EventQuestResultExpire.h"

namespace {

void PlayOk() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
}

}  // namespace

void EventQuestResult_InputListener::SetUp() {
    const engine::Ref<EventQuestResult> popup = GetComponent<EventQuestResult>();
    if (!popup) return;
    if (engine::Button* ok = popup->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [popup] {
            // The sound comes before the popup is tested, so it plays on each click, even one that
            // OnOkButtonClick ignores because its routine is running.
            PlayOk();
            if (popup) popup->OnOkButtonClick();
        });
}

void EventQuestResultExpire_InputListener::SetUp() {
    const engine::Ref<EventQuestResultExpire> popup = GetComponent<EventQuestResultExpire>();
    if (!popup) return;
    if (engine::Button* ok = popup->OkButton())
        AddClickListener(*ok, [popup] {
            PlayOk();
            if (popup) popup->OnOkButtonClick();
        });
}

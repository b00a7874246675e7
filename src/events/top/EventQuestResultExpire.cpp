/*
 * Creates the popup shown when the event has ended and closes it on OK. Create looks up the button
 * once and keeps it in a Ref, from which the input listener takes it to attach the click.
 */
#include "events/top/EventQuestResultExpire.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "events/top/EventQuestResult_InputListener.h"
#include "shell/ViewNodeLookup.h"

EventQuestResultExpire* EventQuestResultExpire::Create() {
    auto* popup = CreateView<EventQuestResultExpire>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_OkButton = FindNodeComponent<engine::Button>(popup->GetObject(), "Ref_Offset/Ref_Button_OK");
    return popup;
}

void EventQuestResultExpire::OnOkButtonClick() { Disappear(); }

std::optional<InputListenerClass> EventQuestResultExpire::InputListenerType() const {
    return InputListenerClass::Of<EventQuestResultExpire_InputListener>();
}

/*
 * Builds the credits popup and reopens the options hub on closing; Create returns the popup's
 * object, so a caller fetches the Credit view from it before showing it.
 */
#include "settings/options/Credit.h"

#include "engine/Button.h"
#include "settings/options/Credit_InputListener.h"
#include "settings/options/OptionHub.h"
#include "shell/ViewNodeLookup.h"

engine::Object* Credit::Create() {
    Credit* credit = CreateView<Credit>(BundlePath, TemplatePath);
    if (!credit) return nullptr;
    credit->closeButton_ = FindNodeComponent<engine::Button>(credit->GetObject(), "Ref_PopUp_Close");
    return &credit->GetObject();
}

void Credit::OnCloseButton() {
    Disappear();
    ReturnToOptionHub();
}

std::optional<InputListenerClass> Credit::InputListenerType() const {
    return InputListenerClass::Of<Credit_InputListener>();
}

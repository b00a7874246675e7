/*
 * Builds the support popup and opens the next popup for each of its buttons. Create makes the view
 * and then looks up its nodes; the handlers are called from Support_InputListener and do nothing
 * when the popup they ask for cannot be made.
 */
#include "settings/options/Support.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "settings/options/CacheClearConfirm.h"
#include "settings/options/Contact.h"
#include "settings/options/Support_InputListener.h"
#include "shell/Information.h"
#include "shell/ViewNodeLookup.h"

Support_NodeGroup::Support_NodeGroup(const engine::Object& root)
    : InformationButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Information")),
      ContactButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Contact")),
      CashClearButton(FindNodeComponent<engine::Button>(root, "Ref_Button_CashClear")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Close")) {}

Support* Support::Create() {
    Support* popup = CreateView<Support>(BundlePath, TemplatePath);
    // The node group stays empty until this line, so code that reads NodeGroup() needs a popup
    // that has come through Create.
    if (popup) popup->m_NodeGroup = Support_NodeGroup(popup->GetObject());
    return popup;
}

// The sound is optional: without a sound manager the notices still open.
void Support::OnInformationButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(InformationSe);
    if (Information* information = Information::Create("")) information->Appear();
}

void Support::OnContactButton() {
    if (Contact* contact = Contact::Create()) contact->Appear();
}

void Support::OnCashClearButton() {
    if (CacheClearConfirm* confirm = CacheClearConfirm::Create()) confirm->Appear();
}

std::optional<InputListenerClass> Support::InputListenerType() const {
    return InputListenerClass::Of<Support_InputListener>();
}

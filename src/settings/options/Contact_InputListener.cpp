/*
 * Connects the popup's buttons and the Android back key to Contact; SetUp connects nothing when
 * GetComponent finds no Contact.
 */
#include "settings/options/Contact_InputListener.h"

#include "engine/Button.h"
#include "settings/options/Contact.h"

void Contact_InputListener::SetUp() {
    const engine::Ref<Contact> contact = GetComponent<Contact>();
    if (!contact) return;
    const Contact_NodeGroup& nodes = contact->NodeGroup();
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [contact] {
            if (contact) contact->OnCloseButton();
        });
    // The back key closes the popup only while it is the topmost one.
    AddAndroidBackButtonListener([contact] {
        if (contact && contact->IsNeareset()) contact->OnCloseButton();
    });
    const std::pair<const engine::Ref<engine::Button>*, SupportMailKind> mails[] = {
        {&nodes.RequestButton, SupportMailKind::Request},
        {&nodes.GemBugButton, SupportMailKind::GemBug},
        {&nodes.OtherBugButton, SupportMailKind::OtherBug},
    };
    // The kind is copied into the handler because the local array is gone by the time of a tap. A
    // button that was not found is skipped.
    for (const auto& [button, kind] : mails)
        if (engine::Button* target = button->Get())
            AddClickListener(*target, [mail = kind] { Contact::SendMail(mail); });
}

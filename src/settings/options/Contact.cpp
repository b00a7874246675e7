/*
 * Opens a prepared support mail in the player's mail application, without sending anything itself.
 * SendMail builds a mailto address from the configured recipient, the kind of mail and the current
 * facts, then hands it to the native bridge. Closing depends on the active scene, since the
 * options hub returns only away from the title.
 */
#include "settings/options/Contact.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"
#include "settings/options/Contact_InputListener.h"
#include "settings/options/OptionHub.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"
#include "state/GameConfig.h"

Contact_NodeGroup::Contact_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_PopUp_Close")),
      RequestButton(FindNodeComponent<engine::Button>(root, "Ref_Support_ButtonList/Ref_Button_Request")),
      GemBugButton(FindNodeComponent<engine::Button>(root, "Ref_Support_ButtonList/Ref_Button_GemBug")),
      OtherBugButton(FindNodeComponent<engine::Button>(root, "Ref_Support_ButtonList/Ref_Button_OtherBug")) {}

Contact* Contact::Create() {
    Contact* popup = CreateView<Contact>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = Contact_NodeGroup(popup->GetObject());
    return popup;
}

void Contact::OnCloseButton() {
    Disappear();
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    // Without a manager the scene is unknown and treated as one other than the title, so the hub
    // opens.
    if (!manager || manager->ActiveScene() != SceneList::Scene::Title) ReturnToOptionHub();
}

void Contact::SendMail(SupportMailKind kind) {
    // Built anew for each mail, so the facts are those of the moment of the call.
    const std::string url = SupportMail::MailtoUrl(GameConfig::SupportMailAddress(), kind, SupportMail::CurrentFacts());
    platform::Native* native = Tessera::NativeBridge::Current();
    // The address holds the player's id: only the kind of mail goes to the log.
    if (!native || !native->OpenUrl(url))
        engine::Log(engine::LogLevel::Error, "contact: the mail application could not be opened for the \"" +
                                                 SupportMail::Subject(kind) + "\" mail");
}

std::optional<InputListenerClass> Contact::InputListenerType() const {
    return InputListenerClass::Of<Contact_InputListener>();
}

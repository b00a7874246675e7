#pragma once
// The contact popup: three buttons that compose a support mail in the device's mail application,
// prefilled with a form and the player's identification.

#include "engine/Ref.h"
#include "settings/options/SupportMail.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

struct Contact_NodeGroup {
    Contact_NodeGroup() = default;
    explicit Contact_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;     ///< "Ref_PopUp_Close"
    engine::Ref<engine::Button> RequestButton;   ///< "Ref_Support_ButtonList/Ref_Button_Request"
    engine::Ref<engine::Button> GemBugButton;    ///< "Ref_Support_ButtonList/Ref_Button_GemBug"
    engine::Ref<engine::Button> OtherBugButton;  ///< "Ref_Support_ButtonList/Ref_Button_OtherBug"
};

/// Main thread only.
class Contact final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Contact";
    static constexpr const char* TemplatePath = "Contact.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static Contact* Create();

    /// The popup disappears; away from the title scene the options hub opens again.
    void OnCloseButton();
    /// Opens the mail's "mailto:" address to the configured support address with the platform's URL
    /// opener; the popup stays. A failed opener is logged.
    static void SendMail(SupportMailKind kind);

    const Contact_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    Contact_NodeGroup m_NodeGroup;
};

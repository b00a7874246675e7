#pragma once
// The terms agreement the title asks for when the server's terms version changed: agreeing stores the
// new version and lets the start go on, disagreeing returns to the title; the terms themselves open
// above it.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

struct AgreementConfirmation_NodeGroup {
    AgreementConfirmation_NodeGroup() = default;
    explicit AgreementConfirmation_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> TOSButton;        ///< "Ref_Button_TOS"
    engine::Ref<engine::Button> AgreeButton;      ///< "Ref_Button_Agree"
    engine::Ref<engine::Button> DisagreeButton;   ///< "Ref_Button_Disagree"
};

/// Main thread only. The back key while topmost disagrees.
class AgreementConfirmation final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AgreementConfirmation";
    static constexpr const char* TemplatePath = "AgreementConfirmation.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static AgreementConfirmation* Create();

    /// The terms, shown above this popup.
    void OnTOSButton();
    /// Keeps the answer (SaveData::AgreementFlg), stores the title's terms version under
    /// "TERM_VERSION_" + host and closes.
    void OnAgreeButton();
    /// Keeps the answer, closes, and the title returns to its start.
    void OnDisagreeButton();

    const AgreementConfirmation_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// After an agreement the title goes on: the login with an account, otherwise the automatic
    /// take-over offer and then registration.
    void OnAfterDisappear() override;

private:
    AgreementConfirmation_NodeGroup m_NodeGroup;
};

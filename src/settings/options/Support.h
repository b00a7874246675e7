#pragma once
// The title's support menu, usable before any login: the notices, the contact popup and the cache
// clear.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

struct Support_NodeGroup {
    Support_NodeGroup() = default;
    explicit Support_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> InformationButton;  ///< "Ref_Button_Information"
    engine::Ref<engine::Button> ContactButton;      ///< "Ref_Button_Contact"
    engine::Ref<engine::Button> CashClearButton;    ///< "Ref_Button_CashClear"
    engine::Ref<engine::Button> CloseButton;        ///< "Ref_Button_Close"
};

/// Main thread only.
class Support final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Support";
    static constexpr const char* TemplatePath = "Support.prefab";
    static constexpr const char* InformationSe = "se_cmn_ok";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static Support* Create();

    /// "se_cmn_ok", then the notice list, shown.
    void OnInformationButton();
    /// The contact popup, shown above this one.
    void OnContactButton();
    /// The cache clear's confirmation, shown.
    void OnCashClearButton();

    const Support_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    Support_NodeGroup m_NodeGroup;
};

#pragma once
// The birth-month confirmation: the chosen year and month with the age they give; registering sends
// "shop/saveBirth" and closes at once, the result popup following the server's success; modifying
// opens a fresh registration.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class Text;
}  // namespace engine

struct BirthDateRegistrationConfirm_NodeGroup {
    BirthDateRegistrationConfirm_NodeGroup() = default;
    explicit BirthDateRegistrationConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> RegisterButton;  ///< "button_register"
    engine::Ref<engine::Button> ModifyButton;    ///< "button_modify"
    engine::Ref<engine::Text> YearText;          ///< "Ref_BirthDate_Age/Ref_BirthDate_Year"
    engine::Ref<engine::Text> MonthText;         ///< "Ref_BirthDate_Age/Ref_BirthDate_Month"
    engine::Ref<engine::Text> AgeText;           ///< "Ref_BirthDate_Age/Ref_BirthDate_Estimated_Age"
};

/// Main thread only. The chosen year and month live only in the texts of their labels.
class BirthDateRegistrationConfirm final : public PopupBase {
public:
    using Action = std::function<void()>;

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GemPurchase";
    static constexpr const char* TemplatePath = "BirthDateRegistrationConfirm.prefab";

    /// Creates, initialises and shows the popup; nullptr (logged) when the template cannot be loaded.
    static BirthDateRegistrationConfirm* Open(int32_t year, int32_t month, int32_t age, Action onRegisterSuccess,
                                              Action onRegisterFailure);
    /// Keeps the actions and writes the three numbers as decimal texts.
    void Initialize(int32_t year, int32_t month, int32_t age, Action onRegisterSuccess, Action onRegisterFailure);
    /// "shop/saveBirth" with the labels' year and month; its success opens BirthRegistrationResult,
    /// whose OK runs the success action and closes it. A failure runs neither action.
    void RegisterBirthDate() const;
    /// A fresh registration with the labels' year and month and the two actions.
    void EditBirthDate() const;

    /// The register button: RegisterBirthDate, then the close.
    void OnRegisterButton();
    /// The modify button and the back key: EditBirthDate, then the close.
    void OnModifyButton();

    const BirthDateRegistrationConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    int32_t LabelValue(const engine::Ref<engine::Text>& label) const;

    BirthDateRegistrationConfirm_NodeGroup m_NodeGroup;
    Action onRegisterSuccessAction;
    Action onRegisterFailureAction;
};

#pragma once
// The birth-month registration: a year and a month chosen from two lists, checked against the server's
// clock, then handed to the confirmation; the opener's two actions travel along unchanged.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

struct BirthDateRegistration_NodeGroup {
    BirthDateRegistration_NodeGroup() = default;
    explicit BirthDateRegistration_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> RegisterButton;     ///< "button_register"
    engine::Ref<engine::Button> CancelButton;       ///< "button_cancel"
    engine::Ref<engine::Dropdown> YearDropDown;     ///< "Ref_Dropdown_Year"
    engine::Ref<engine::Dropdown> MonthDropDown;    ///< "Ref_Dropdown_Month"
};

/// Main thread only.
class BirthDateRegistration final : public PopupBase {
public:
    using Action = std::function<void()>;
    enum class BirthInputError : int32_t { NoError = 0, InvalidYear = 1, InvalidMonth = 2 };

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GemPurchase";
    static constexpr const char* TemplatePath = "BirthDateRegistration.prefab";
    /// The oldest year offered.
    static constexpr int32_t MinYearValue = 1900;
    /// The first entry of both lists.
    static constexpr const char* NoSelection = "選択なし";

    /// Under the popup root, not shown; nullptr (logged) when the template cannot be loaded.
    static BirthDateRegistration* Create();
    /// Creates, initialises and shows the popup; nullptr as Create.
    static BirthDateRegistration* Open(Action onSuccess, Action onFailure);
    /// The same: the year and month are handed to Initialize, which does not use them.
    static BirthDateRegistration* Open(int32_t year, int32_t month, Action onSuccess, Action onFailure);

    /// Keeps the actions and fills both lists afresh from the server's year, each on "選択なし".
    void Initialize(int32_t year, int32_t month, Action onSuccess, Action onFailure);
    static std::string GenerateYearString(int32_t year);
    static std::string GenerateMonthString(int32_t month);
    /// The chosen year or month; 0 for "選択なし" or an entry that is no number.
    int32_t GetSelectedYearValue() const;
    int32_t GetSelectedMonthValue() const;
    /// InvalidMonth for no year, no month or a month after this one of this year.
    BirthInputError IsValidBirthInput() const;
    void ShowError(BirthInputError error) const;
    /// Opens the confirmation with the choice and the age it gives.
    void ShowConfirm() const;
    void OnCancel() const;
    /// The first entry that shows the value, else the first entry.
    void SelectYearDropdown(int32_t year) const;
    void SelectMonthDropdown(int32_t month) const;

    /// The register button: the error popup for a wrong choice, else the confirmation and the close.
    void OnRegisterButton();
    /// The cancel button and the back key: the failure action, then the close.
    void OnCancelButton();

    const BirthDateRegistration_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    BirthDateRegistration_NodeGroup m_NodeGroup;
    Action onRegisterSuccessAction;
    Action onRegisterFailureAction;
};

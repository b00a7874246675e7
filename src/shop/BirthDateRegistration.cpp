/*
 * Builds a popup whose two dropdowns hold label strings, and treats those labels as the record of
 * the choice: a value is read back by stripping the suffix and parsing the rest. Create resolves
 * the nodes, Initialize stores the actions and fills the lists, and after that the popup is shown.
 * A register press checks the selection, then either raises the error popup and stays open, or
 * opens the confirmation with copies of both actions and closes. A cancel press runs the failure
 * action and closes.
 */
#include "shop/BirthDateRegistration.h"

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Object.h"
#include "sdk/core/TryParseInt32.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/BirthDateRegistrationConfirm.h"
#include "shop/BirthDateRegistrationInputListeners.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* YearSuffix = "年";
constexpr const char* MonthSuffix = "月";

/// The year and month of the server's clock.
date::year_month_day ServerToday() {
    // The calendar date is built from whole days, so the time of day is floored off first:
    // 2024-05-31 23:59 gives 2024-05-31. No time zone offset is added here.
    return date::year_month_day{date::floor<date::days>(Talvane::ApplicationTime::GetApplicationTime())};
}

void Fill(const engine::Ref<engine::Dropdown>& dropdown, std::vector<std::string> options) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    dropdown->SetValueWithoutNotify(0);
}

/// Index 0 (no choice) as it is; another entry's label without its suffix, read as a decimal number.
int32_t SelectedValue(const engine::Ref<engine::Dropdown>& dropdown, std::string_view suffix) {
    if (!dropdown) return 0;
    const int32_t index = dropdown->Value();
    // A negative index is passed through like 0; IsValidBirthInput treats anything below 1 as no
    // choice.
    if (index < 1) return index;
    // An index past the end counts as no choice, which keeps the element access below in range.
    if (index >= static_cast<int32_t>(dropdown->Options().size())) return 0;
    std::string label = dropdown->Options()[static_cast<std::size_t>(index)];
    // The suffix is several bytes long and size() counts bytes, so the whole character goes:
    // "1998年" becomes "1998" and parses to 1998.
    for (std::size_t at = label.find(suffix); at != std::string::npos; at = label.find(suffix))
        label.erase(at, suffix.size());
    return Tessera::TryParseInt32(label).value_or(0);
}

// Compares whole labels, so the caller must pass the text with its suffix, as GenerateYearString
// and GenerateMonthString build it. Unlike Fill, it sets the value through the ordinary setter.
void Select(const engine::Ref<engine::Dropdown>& dropdown, const std::string& label) {
    if (!dropdown) return;
    const std::vector<std::string>& options = dropdown->Options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == label) {
            dropdown->SetValue(static_cast<int32_t>(i));
            return;
        }
    dropdown->SetValue(0);
}

}  // namespace

BirthDateRegistration_NodeGroup::BirthDateRegistration_NodeGroup(const engine::Object& root)
    : RegisterButton(FindNodeComponent<engine::Button>(root, "button_register")),
      CancelButton(FindNodeComponent<engine::Button>(root, "button_cancel")),
      YearDropDown(FindNodeComponent<engine::Dropdown>(root, "Ref_Dropdown_Year")),
      MonthDropDown(FindNodeComponent<engine::Dropdown>(root, "Ref_Dropdown_Month")) {}

BirthDateRegistration* BirthDateRegistration::Create() {
    auto* popup = CreateView<BirthDateRegistration>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = BirthDateRegistration_NodeGroup(popup->GetObject());
    return popup;
}

BirthDateRegistration* BirthDateRegistration::Open(Action onSuccess, Action onFailure) {
    return Open(0, 0, std::move(onSuccess), std::move(onFailure));
}

BirthDateRegistration* BirthDateRegistration::Open(int32_t year, int32_t month, Action onSuccess, Action onFailure) {
    BirthDateRegistration* popup = Create();
    if (!popup) return nullptr;
    // The lists are filled before Appear, so the popup is never shown with the template's own
    // entries.
    popup->Initialize(year, month, std::move(onSuccess), std::move(onFailure));
    popup->Appear();
    return popup;
}

void BirthDateRegistration::Initialize(int32_t, int32_t, Action onSuccess, Action onFailure) {
    onRegisterSuccessAction = std::move(onSuccess);
    onRegisterFailureAction = std::move(onFailure);
    const int32_t thisYear = static_cast<int32_t>(ServerToday().year());
    // NoSelection has to stay at index 0: Fill starts the list there and SelectedValue reads that
    // index as no choice.
    std::vector<std::string> years{NoSelection};
    // Newest year first, both ends included: in 2024 this adds 125 years, with 2024 at index 1 and
    // 1900 at index 125.
    for (int32_t year = thisYear; year >= MinYearValue; --year) years.push_back(GenerateYearString(year));
    std::vector<std::string> months{NoSelection};
    // Twelve months are offered whichever year is chosen; a month still to come is caught by
    // IsValidBirthInput when the player registers.
    for (int32_t month = 1; month <= 12; ++month) months.push_back(GenerateMonthString(month));
    Fill(m_NodeGroup.YearDropDown, std::move(years));
    Fill(m_NodeGroup.MonthDropDown, std::move(months));
}

std::string BirthDateRegistration::GenerateYearString(int32_t year) { return std::to_string(year) + YearSuffix; }

std::string BirthDateRegistration::GenerateMonthString(int32_t month) { return std::to_string(month) + MonthSuffix; }

int32_t BirthDateRegistration::GetSelectedYearValue() const { return SelectedValue(m_NodeGroup.YearDropDown, YearSuffix); }

int32_t BirthDateRegistration::GetSelectedMonthValue() const {
    return SelectedValue(m_NodeGroup.MonthDropDown, MonthSuffix);
}

BirthDateRegistration::BirthInputError BirthDateRegistration::IsValidBirthInput() const {
    const date::year_month_day today = ServerToday();
    const int32_t year = GetSelectedYearValue();
    const int32_t month = GetSelectedMonthValue();
    // The month matters only in the current year. In May 2024, the choice 2024 and 6 is refused,
    // while 2024 and 5 or 2023 and 12 pass. The month goes through unsigned because date::month
    // has no direct conversion to a signed number.
    const bool later = year == static_cast<int32_t>(today.year()) &&
                       month > static_cast<int32_t>(static_cast<unsigned>(today.month()));
    // Every wrong choice is reported as a wrong month.
    if (year < 1 || month < 1 || later) return BirthInputError::InvalidMonth;
    return BirthInputError::NoError;
}

void BirthDateRegistration::ShowError(BirthInputError error) const {
    if (error != BirthInputError::InvalidYear && error != BirthInputError::InvalidMonth) return;
    // The button closes the error popup alone; the registration beneath keeps its selection for
    // another try.
    CommonPopup::Open(CommonPopupSmallNode::BirthConfirmError, [](CommonPopup& popup) { popup.Disappear(); });
}

// Does no checking of its own, so it relies on OnRegisterButton having got NoError first.
void BirthDateRegistration::ShowConfirm() const {
    const int32_t year = GetSelectedYearValue();
    const int32_t month = GetSelectedMonthValue();
    // The age is worked out here and travels as a plain number. The actions are copied, not moved,
    // since this method is const.
    BirthDateRegistrationConfirm::Open(year, month, BillingManager::CalculateAge(year, month), onRegisterSuccessAction,
                                       onRegisterFailureAction);
}

void BirthDateRegistration::OnCancel() const {
    // An empty std::function throws when called, so an opener that passed no action needs this
    // test.
    if (onRegisterFailureAction) onRegisterFailureAction();
}

void BirthDateRegistration::SelectYearDropdown(int32_t year) const { Select(m_NodeGroup.YearDropDown, GenerateYearString(year)); }

void BirthDateRegistration::SelectMonthDropdown(int32_t month) const {
    Select(m_NodeGroup.MonthDropDown, GenerateMonthString(month));
}

void BirthDateRegistration::OnRegisterButton() {
    // A press that arrives while the close is running is dropped, so a quick second tap does not
    // open a second confirmation.
    if (IsRunningDisappearEnumeartor()) return;
    if (const BirthInputError error = IsValidBirthInput(); error != BirthInputError::NoError) {
        ShowError(error);
        return;
    }
    // Neither action runs on this path; the confirmation now carries both. It is opened before the
    // close starts, while the dropdowns can still be read.
    ShowConfirm();
    Disappear();
}

void BirthDateRegistration::OnCancelButton() {
    if (IsRunningDisappearEnumeartor()) return;
    OnCancel();
    Disappear();
}

std::optional<InputListenerClass> BirthDateRegistration::InputListenerType() const {
    return InputListenerClass::Of<BirthDateRegistration_InputListener>();
}

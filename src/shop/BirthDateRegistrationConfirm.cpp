/*
 * Shows a year, a month and an age as label texts and later parses the first two again, so those
 * texts are the state both buttons act on. Open creates the view, resolves its nodes, writes the
 * labels and then shows it. Registering sends the save request with a callback that opens the
 * result popup, while modifying opens the input popup again. Either way this popup starts to close
 * right afterwards, so the actions must travel on as copies.
 */
#include "shop/BirthDateRegistrationConfirm.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "sdk/core/TryParseInt32.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationInputListeners.h"

#include <string>
#include <utility>

BirthDateRegistrationConfirm_NodeGroup::BirthDateRegistrationConfirm_NodeGroup(const engine::Object& root)
    : RegisterButton(FindNodeComponent<engine::Button>(root, "button_register")),
      ModifyButton(FindNodeComponent<engine::Button>(root, "button_modify")),
      YearText(FindNodeComponent<engine::Text>(root, "Ref_BirthDate_Age/Ref_BirthDate_Year")),
      MonthText(FindNodeComponent<engine::Text>(root, "Ref_BirthDate_Age/Ref_BirthDate_Month")),
      AgeText(FindNodeComponent<engine::Text>(root, "Ref_BirthDate_Age/Ref_BirthDate_Estimated_Age")) {}

BirthDateRegistrationConfirm* BirthDateRegistrationConfirm::Open(int32_t year, int32_t month, int32_t age,
                                                                 Action onRegisterSuccess, Action onRegisterFailure) {
    auto* popup = CreateView<BirthDateRegistrationConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The nodes must be resolved before Initialize, which silently skips a label it does not have.
    popup->m_NodeGroup = BirthDateRegistrationConfirm_NodeGroup(popup->GetObject());
    popup->Initialize(year, month, age, std::move(onRegisterSuccess), std::move(onRegisterFailure));
    popup->Appear();
    return popup;
}

void BirthDateRegistrationConfirm::Initialize(int32_t year, int32_t month, int32_t age, Action onRegisterSuccess,
                                              Action onRegisterFailure) {
    onRegisterSuccessAction = std::move(onRegisterSuccess);
    onRegisterFailureAction = std::move(onRegisterFailure);
    if (m_NodeGroup.YearText) m_NodeGroup.YearText->SetText(std::to_string(year));
    if (m_NodeGroup.MonthText) m_NodeGroup.MonthText->SetText(std::to_string(month));
    if (m_NodeGroup.AgeText) m_NodeGroup.AgeText->SetText(std::to_string(age));
}

int32_t BirthDateRegistrationConfirm::LabelValue(const engine::Ref<engine::Text>& label) const {
    // Reverses the std::to_string of Initialize: the text "7" comes back as 7. A missing label or
    // a text that is no number gives 0.
    return label ? Tessera::TryParseInt32(label->GetText()).value_or(0) : 0;
}

void BirthDateRegistrationConfirm::RegisterBirthDate() const {
    // The callback captures a copy of the success action instead of this, because the popup begins
    // to close as soon as the request is sent and may be gone when the answer arrives.
    BillingManager::SaveUserBirthRequest(LabelValue(m_NodeGroup.YearText), LabelValue(m_NodeGroup.MonthText),
                                         [onSuccess = onRegisterSuccessAction] {
                                             CommonPopup::Open(CommonPopupSmallNode::BirthRegistrationResult,
                                                               [onSuccess](CommonPopup& popup) {
                                                                   // The action runs while the result popup is still
                                                                   // open, and the close follows. An opener that gave
                                                                   // no action just gets the close.
                                                                   if (onSuccess) onSuccess();
                                                                   popup.Disappear();
                                                               });
                                         });
}

void BirthDateRegistrationConfirm::EditBirthDate() const {
    // Both actions are copied into the new registration, so the same pair survives any number of
    // rounds between the two popups.
    BirthDateRegistration::Open(LabelValue(m_NodeGroup.YearText), LabelValue(m_NodeGroup.MonthText),
                                onRegisterSuccessAction, onRegisterFailureAction);
}

void BirthDateRegistrationConfirm::OnRegisterButton() {
    // Dropping presses during the close keeps a double tap from sending the save request twice.
    if (IsRunningDisappearEnumeartor()) return;
    RegisterBirthDate();
    Disappear();
}

void BirthDateRegistrationConfirm::OnModifyButton() {
    if (IsRunningDisappearEnumeartor()) return;
    // Runs before the close because it reads the year and month from this popup's labels.
    EditBirthDate();
    Disappear();
}

std::optional<InputListenerClass> BirthDateRegistrationConfirm::InputListenerType() const {
    return InputListenerClass::Of<BirthDateRegistrationConfirm_InputListener>();
}

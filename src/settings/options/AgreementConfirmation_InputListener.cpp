/*
 * Wires the three buttons to the popup's member functions through one helper, and ties the back
 * key to the disagree handler.
 */
#include "settings/options/AgreementConfirmation_InputListener.h"

#include "engine/Button.h"
#include "settings/options/AgreementConfirmation.h"

void AgreementConfirmation_InputListener::SetUp() {
    const engine::Ref<AgreementConfirmation> popup = GetComponent<AgreementConfirmation>();
    if (!popup) return;
    const AgreementConfirmation_NodeGroup& nodes = popup->NodeGroup();
    // The member pointer picks the action. Both it and popup are captured by value in the inner
    // lambda, because the listeners outlive SetUp.
    const auto onClick = [this, popup](const engine::Ref<engine::Button>& button, void (AgreementConfirmation::*action)()) {
        if (engine::Button* target = button.Get())
            AddClickListener(*target, [popup, action] {
                if (popup) (popup.Get()->*action)();
            });
    };
    onClick(nodes.TOSButton, &AgreementConfirmation::OnTOSButton);
    onClick(nodes.AgreeButton, &AgreementConfirmation::OnAgreeButton);
    onClick(nodes.DisagreeButton, &AgreementConfirmation::OnDisagreeButton);
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->OnDisagreeButton();
    });
}

/*
 * Connects the support popup's buttons and the Android back key to its member functions. Closing
 * goes straight to Disappear, both from the button and from the key.
 */
#include "settings/options/Support_InputListener.h"

#include "engine/Button.h"
#include "settings/options/Support.h"

void Support_InputListener::SetUp() {
    // Set before the early return, so it holds even when no Support component is found.
    m_AndroidBackButtonEndTutorial = true;
    const engine::Ref<Support> support = GetComponent<Support>();
    if (!support) return;
    const Support_NodeGroup& nodes = support->NodeGroup();
    const auto onClick = [this, support](const engine::Ref<engine::Button>& button, void (Support::*action)()) {
        if (engine::Button* target = button.Get())
            AddClickListener(*target, [support, action] {
                if (support) (support.Get()->*action)();
            });
    };
    onClick(nodes.InformationButton, &Support::OnInformationButton);
    onClick(nodes.ContactButton, &Support::OnContactButton);
    onClick(nodes.CashClearButton, &Support::OnCashClearButton);
    onClick(nodes.CloseButton, &Support::Disappear);
    // The key acts only while the popup itself reports IsNeareset.
    AddAndroidBackButtonListener([support] {
        if (support && support->IsNeareset()) support->Disappear();
    });
}

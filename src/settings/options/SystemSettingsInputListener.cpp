/*
 * Binds the popup's buttons and the Android back key to the SystemSettings component that SetUp
 * looks up. Each handler holds an engine::Ref and tests it when it fires, because the popup may be
 * gone by then.
 */
#include "settings/options/SystemSettingsInputListener.h"

#include "engine/Button.h"
#include "settings/options/SystemSettings.h"

void SystemSettingsInputListener::SetUp() {
    const engine::Ref<SystemSettings> popup = GetComponent<SystemSettings>();
    if (!popup) return;
    const SystemSettings_NodeGroup& nodes = popup->NodeGroup();
    // A node absent from the group leaves just its own button unbound.
    if (engine::Button* tab = nodes.NotificationTab.Get())
        AddClickListener(*tab, [popup] {
            if (popup) popup->OnTabButton(1);
        });
    if (engine::Button* tab = nodes.SystemTab.Get())
        AddClickListener(*tab, [popup] {
            if (popup) popup->OnTabButton(0);
        });
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [popup] {
            if (popup) popup->OnCloseButton();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->OnCloseButton();
    });
}

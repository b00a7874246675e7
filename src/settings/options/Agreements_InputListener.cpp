/*
 * Binds each tab button to the type at the same index of Agreements::Tabs, and sends the close
 * button and the back key to the same CloseExec.
 */
#include "settings/options/Agreements_InputListener.h"

#include "engine/Button.h"
#include "settings/options/Agreements.h"

void Agreements_InputListener::SetUp() {
    const engine::Ref<Agreements> popup = GetComponent<Agreements>();
    if (!popup) return;
    const Agreements_NodeGroup& nodes = popup->NodeGroup();
    // A tab whose button is missing gets no listener; the others keep their index.
    for (std::size_t i = 0; i < nodes.Tabs.size(); ++i)
        if (engine::Button* tab = nodes.Tabs[i].button.Get())
            AddClickListener(*tab, [popup, type = Agreements::Tabs[i]] {
                if (popup) popup->OnTabButton(type);
            });
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [popup] {
            if (popup) popup->CloseExec();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->CloseExec();
    });
}

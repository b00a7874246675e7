/*
 * Connects the buttons and the back key to the popup found beside this listener. SetUp reads the
 * popup's NodeGroup, so the group must be filled by then: a button whose reference is empty gets
 * no listener.
 */
#include "settings/datalink/DataLinkConfirm_InputListener.h"

#include "engine/Button.h"
#include "settings/datalink/DataLinkConfirm.h"

void DataLinkConfirm_InputListener::SetUp() {
    const engine::Ref<DataLinkConfirm> confirm = GetComponent<DataLinkConfirm>();
    if (!confirm) return;
    const DataLinkConfirm_NodeGroup& nodes = confirm->NodeGroup();
    if (engine::Button* yes = nodes.YesButton.Get())
        AddClickListener(*yes, [confirm] {
            if (confirm) confirm->OnYesButton();
        });
    if (engine::Button* no = nodes.NoButton.Get())
        AddClickListener(*no, [confirm] {
            if (confirm) confirm->OnNoButton();
        });
    AddAndroidBackButtonListener([confirm] {
        // The back key is ignored while the popup is not the topmost one, so it cannot answer No
        // from underneath another.
        if (confirm && confirm->IsNeareset()) confirm->OnNoButton();
    });
}

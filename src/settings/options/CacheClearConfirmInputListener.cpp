/*
 * Yes starts the deletion, while no and the back key merely close the popup; each listener holds
 * its own copy of the reference and tests it again at the press, since SetUp's check covers only
 * the moment of binding.
 */
#include "settings/options/CacheClearConfirmInputListener.h"

#include "engine/Button.h"
#include "settings/options/CacheClearConfirm.h"

void CacheClearConfirmInputListener::SetUp() {
    const engine::Ref<CacheClearConfirm> confirm = GetComponent<CacheClearConfirm>();
    if (!confirm) return;
    if (engine::Button* yes = confirm->NodeGroup().ButtonYes.Get())
        AddClickListener(*yes, [confirm] {
            if (confirm) confirm->CacheClearExec();
        });
    if (engine::Button* no = confirm->NodeGroup().ButtonNo.Get())
        AddClickListener(*no, [confirm] {
            if (confirm) confirm->Disappear();
        });
    AddAndroidBackButtonListener([confirm] {
        if (confirm && confirm->IsNeareset()) confirm->Disappear();
    });
}

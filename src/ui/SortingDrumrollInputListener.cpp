/*
 * Connects the picker's close button, decide button and the Android back key to their actions.
 * SetUp finds the picker on the same object and registers the listeners; each of them ends in
 * DisappearImmediately.
 */
#include "ui/SortingDrumrollInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "ui/SortingDrumroll.h"
#include "ui/SortingDrumrollControl.h"
#include "ui/SortingOrder.h"

namespace {

void PlaySe(const char* cueName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

// If the sort popup, its list or the control is not found, the order is left unchanged, but the
// sound still plays and the picker still closes.
void Decide(SortingDrumroll& picker) {
    if (SortingOrder* popup = SortingDrumroll::FindSortingOrder())
        if (const auto* group = picker.ScrollGroup(popup->GetSortingType()))
            if (const SortingDrumrollControl* control = group->Control())
                popup->SetSortingIndex(control->GetSelectId());
    PlaySe("se_cmn_ok");
    picker.DisappearImmediately();
}

}  // namespace

void SortingDrumrollInputListener::SetUp() {
    engine::Ref<SortingDrumroll> picker = GetComponent<SortingDrumroll>();
    if (!picker) return;
    const SortingDrumrollNodeGroup& nodes = picker->NodeGroup();
    // The handlers hold the Ref by value and test it on each event, since the picker may be gone
    // by then.
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [picker] {
            if (!picker) return;
            PlaySe("se_cmn_popup_close");
            picker->DisappearImmediately();
        });
    if (engine::Button* decide = nodes.DecideButton.Get())
        AddClickListener(*decide, [picker] {
            if (picker) Decide(*picker);
        });
    AddAndroidBackButtonListener([picker] {
        if (picker && picker->IsNeareset()) picker->DisappearImmediately();
    });
}

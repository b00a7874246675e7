/*
 * Connects the buttons and the back key of four detail popups to methods of those popups. Each
 * SetUp fetches the popup component beside it, gives up when there is none, and hands the close
 * button to the shared AddCloseListeners before it wires whichever further buttons the template
 * holds. The listeners keep a Ref to the popup and test it again at the moment of the press, so
 * input that comes after the popup is gone does nothing.
 */
#include "roster/detail/DetailInputListeners.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/detail/ElementStoneDetail.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/detail/ItemDetail.h"

#include <functional>
#include <utility>

namespace {

/// A click on the button, when there is one, runs the action while the view is there.
template <typename View>
std::function<void()> WhileThere(const engine::Ref<View>& view, void (View::*action)()) {
    // The Ref is copied into the closure and resolved on each click rather than once at set-up,
    // since a raw pointer kept here could outlive the view.
    return [view, action] {
        if (View* open = view.Get()) (open->*action)();
    };
}

}  // namespace

void DetailPopupInputListener::AddCloseListeners(const engine::Ref<PopupBase>& popup, engine::Button* close,
                                                 Call beforeClose) {
    if (close)
        AddClickListener(*close, [popup, beforeClose] {
            // Tested before beforeClose as well, so that the extra step does not run for a popup
            // that is already gone.
            if (!popup) return;
            if (beforeClose) beforeClose();
            popup->Disappear();
        });
    AddAndroidBackButtonListener([popup] {
        // Each open popup registers its own back key listener, so without the topmost test one
        // press would close several stacked popups.
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}

void CharacterDetail_InputListener::SetUp() {
    const engine::Ref<CharacterDetail> popup = GetComponent<CharacterDetail>();
    if (!popup) return;
    const CharacterDetail_NodeGroup& nodes = popup->NodeGroup();
    AddCloseListeners(popup, nodes.CloseButton.Get(), [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopAllVoice(0);
    });
    if (engine::Button* magnifier = nodes.ImageButton.Get())
        AddClickListener(*magnifier, WhileThere(popup, &CharacterDetail::OnThumButtonClick));
    if (engine::Button* voice = nodes.VoiceButton.Get())
        AddClickListener(*voice, WhileThere(popup, &CharacterDetail::OnVoiceButtonClick));
}

void ElementStoneDetail_InputListener::SetUp() {
    const engine::Ref<ElementStoneDetail> popup = GetComponent<ElementStoneDetail>();
    if (!popup) return;
    // This popup returns its node group by value, so the copy is held in a local while the buttons
    // are read from it.
    const ElementStoneDetail_NodeGroup nodes = popup->NodeGroup();
    AddCloseListeners(popup, nodes.CloseButton.Get());
    if (engine::Button* magnifier = nodes.ImageButton.Get())
        AddClickListener(*magnifier, WhileThere(popup, &ElementStoneDetail::OnThumButtonClick));
}

void ItemDetail_InputListener::SetUp() {
    const engine::Ref<ItemDetail> popup = GetComponent<ItemDetail>();
    if (!popup) return;
    AddCloseListeners(popup, popup->NodeGroup().CloseButton.Get());
}

void EquipmentDetail_InputListener::SetUp() {
    const engine::Ref<EquipmentDetail> popup = GetComponent<EquipmentDetail>();
    if (!popup) return;
    const EquipmentDetail_NodeGroup& nodes = popup->NodeGroup();
    AddCloseListeners(popup, nodes.CloseButton.Get());
    if (engine::Button* magnifier = nodes.ImageButton.Get())
        AddClickListener(*magnifier, WhileThere(popup, &EquipmentDetail::OnThumButtonClick));
    // Off shows while the piece is unlocked, so that pressing it locks the piece; On unlocks it.
    for (const auto& side : {std::pair{nodes.LockButton.Off.Get(), true}, std::pair{nodes.LockButton.On.Get(), false}}) {
        // Either half of the switch may be absent; the other is still wired.
        if (!side.first) continue;
        const bool lock = side.second;
        AddClickListener(*side.first, [popup, lock] {
            // Comes first so that no sound plays for a popup that is gone.
            if (!popup) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(EquipmentDetail::LockSwitchSe);
            popup->OnLockButtonClick(lock);
        });
    }
}

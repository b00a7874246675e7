/*
 * Registers one shared action for the back key and, at each press, decides from the current scene
 * whether the pause menu may open. The button, the popups and the battle state are looked up anew
 * each time, so nothing can go stale.
 */
#include "battle/flow/BattleInputListener.h"

#include "battle/flow/PauseButton.h"
#include "battle/flow/PauseMenu.h"
#include "engine/Runtime.h"
#include "shell/PopupBase.h"

bool BattleInputListener::CanOpenPauseMenu(bool pauseButtonInteractable, bool popupOpen, Battle::Status state) {
    return pauseButtonInteractable && !popupOpen && state != Battle::Status::Failed;
}

void BattleInputListener::SetUp() { AddAndroidBackButtonListener(BackKeyAction()); }

const InputListener::Call& BattleInputListener::BackKeyAction() {
    if (!backKeyAction_) backKeyAction_ = [] { OnBackKey(); };
    return *backKeyAction_;
}

void BattleInputListener::OnBackKey() {
    engine::Runtime* runtime = engine::Runtime::Current();
    const Battle* battle = Battle::Instance();
    if (!runtime || !battle) return;
    const PauseButton* pauseButton = runtime->FindObjectOfType<PauseButton>();
    const engine::Object* popupRoot = PopupBase::ParentNode();
    // A missing pause button counts as one that takes no taps, while a missing popup root counts
    // as no popup open.
    if (!CanOpenPauseMenu(pauseButton && pauseButton->Interactable(), popupRoot && popupRoot->ChildCount() > 0,
                          battle->State()))
        return;
    PauseMenu::PauseAndOpen();
}

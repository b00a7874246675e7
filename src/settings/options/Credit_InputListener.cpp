/*
 * Routes the close button and the back key to Credit::OnCloseButton; both handlers check their
 * reference again when they run, since the popup may be gone.
 */
#include "settings/options/Credit_InputListener.h"

#include "engine/Button.h"
#include "settings/options/Credit.h"

void Credit_InputListener::SetUp() {
    const engine::Ref<Credit> credit = GetComponent<Credit>();
    if (!credit) return;
    if (engine::Button* close = credit->CloseButton())
        AddClickListener(*close, [credit] {
            if (credit) credit->OnCloseButton();
        });
    AddAndroidBackButtonListener([credit] {
        if (credit && credit->IsNeareset()) credit->OnCloseButton();
    });
}

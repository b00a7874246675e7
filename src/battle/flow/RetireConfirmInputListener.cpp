/*
 * Wires the buttons and the Android back key once, for whichever of the two popups sits on this
 * object, PopupBattleRetireConfirm first; with neither, nothing is wired.
 */
#include "battle/flow/RetireConfirmInputListener.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PopupBattleRetireConfirm.h"
#include "battle/flow/RetireConfirm.h"
#include "engine/Button.h"
#include "engine/Object.h"

void RetireConfirmInputListener::SetUp() {
    engine::Ref<PopupBase> popup = GetComponent<PopupBattleRetireConfirm>();
    if (!popup) popup = GetComponent<RetireConfirm>();
    if (!popup) return;
    // Holds the popup by value because the presses come after SetUp has returned; the popup may be
    // gone by then, hence the second check.
    const auto close = [popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    };
    const auto onClick = [this, &popup](const char* path, Call call) {
        engine::Object* node = popup->GetObject().Find(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button) AddClickListener(*button, std::move(call));
    };
    onClick(RetireConfirm::CloseButtonPath, close);
    onClick(RetireConfirm::NoButtonPath, close);
    onClick(RetireConfirm::YesButtonPath, [] {
        if (Battle* battle = Battle::Instance()) battle->Giveup();
    });
    AddAndroidBackButtonListener(close);
}

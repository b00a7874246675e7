/*
 * Connects the selection popup's buttons and the Android back key to the popup's own methods.
 * SetUp only registers callbacks; each holds a Ref to the popup and tests it before use, since a
 * tap arrives long after SetUp has returned.
 */
#include "home/friends/FriendSelect_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/friends/FriendSelect.h"
#include "scenario/view/Avg.h"

namespace {

void FriendSelectChoiceSe() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_choice");
}

}  // namespace

void FriendSelect_InputListener::SetUp() {
    const engine::Ref<FriendSelect> popup = GetComponent<FriendSelect>();
    if (!popup) return;
    const FriendSelect_NodeGroup& nodes = popup->NodeGroup();
    // An empty Ref registers nothing, so a button the template lacks is simply left out.
    const auto onClick = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    onClick(nodes.CloseButton, [popup] {
        if (popup) popup->OnCloseButtonClick();
    });
    onClick(nodes.DispButton, [popup] {
        if (!popup) return;
        FriendSelectChoiceSe();
        popup->SwitchDisplay();
    });
    onClick(nodes.NextPartyButton, [popup] {
        if (!popup) return;
        FriendSelectChoiceSe();
        popup->SwitchToNextPartyAttribute();
    });
    onClick(nodes.PrevPartyButton, [popup] {
        if (!popup) return;
        FriendSelectChoiceSe();
        popup->SwitchToPrevPartyAttribute();
    });
    for (const auto& [attribute, button] : nodes.AttributeButtons)
        onClick(button, [popup, key = attribute] {
            if (!popup) return;
            FriendSelectChoiceSe();
            popup->SwitchPartyAttribute(key);
        });
    // Back closes the popup only while it is the nearest one and no Avg exists in the scene;
    // otherwise the key has no effect here.
    AddAndroidBackButtonListener([popup] {
        if (!popup || !popup->IsNeareset()) return;
        if (popup->GetObject().GetRuntime().FindObjectOfType<Avg>()) return;
        popup->OnCloseButtonClick();
    });
}

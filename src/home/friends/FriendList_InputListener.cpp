/*
 * Connects the popup's clicks and the back key to FriendList methods. SetUp reads the buttons once
 * from the popup's node group, and each handler captures an engine::Ref that it tests again when
 * the click comes, because the popup may be gone by then.
 */
#include "home/friends/FriendList_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/friends/FriendList.h"

#include <utility>

namespace {

void FriendListSe(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

void FriendList_InputListener::SetUp() {
    const engine::Ref<FriendList> popup = GetComponent<FriendList>();
    if (!popup) return;
    const FriendList_NodeGroup& nodes = popup->NodeGroup();
    // A node absent from the template yields no button and is skipped, so the remaining buttons
    // still get their handlers.
    const auto onClick = [this](engine::Button* button, Call call) {
        if (button) AddClickListener(*button, std::move(call));
    };
    onClick(nodes.CloseButton.Get(), [popup] {
        if (popup) popup->OnCloseButtonClick();
    });
    onClick(nodes.DispButton.Get(), [popup] {
        if (!popup) return;
        FriendListSe("se_cmn_choice");
        popup->SwitchDisplay();
    });
    for (const auto& [tab, inactive] : nodes.InactiveTabs) {
        engine::Object* object = inactive.Get();
        onClick(object ? object->GetComponent<engine::Button>() : nullptr, [popup, key = tab] {
            if (!popup) return;
            FriendListSe("se_cmn_tab");
            // A tab change starts at page 1, whatever page the previous tab was on.
            popup->SwitchPage(1, key);
        });
    }
    onClick(nodes.Pager.PrevPageButton.Get(), [popup] {
        if (!popup) return;
        FriendListSe("se_cmn_choice");
        popup->SwitchToPrevPage();
    });
    onClick(nodes.Pager.NextPageButton.Get(), [popup] {
        if (!popup) return;
        FriendListSe("se_cmn_choice");
        popup->SwitchToNextPage();
    });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->OnCloseButtonClick();
    });
}

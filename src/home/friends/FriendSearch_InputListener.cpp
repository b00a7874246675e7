/*
 * Connects two views separately: the popup's listener covers the frame and the back key, and the
 * id page's listener covers the buttons that exist only on that page. The handlers capture a Ref
 * and test it when called, since a tab switch or a close can remove the view in the meantime.
 */
#include "home/friends/FriendSearch_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/friends/FriendSearch.h"

#include <utility>

namespace {

void FriendSearchSe(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

void FriendSearch_InputListener::SetUp() {
    const engine::Ref<FriendSearch> popup = GetComponent<FriendSearch>();
    if (!popup) return;
    const FriendSearch_NodeGroup& nodes = popup->NodeGroup();
    const auto onClick = [this](engine::Button* button, Call call) {
        if (button) AddClickListener(*button, std::move(call));
    };
    onClick(nodes.CloseButton.Get(), [popup] {
        if (popup) popup->OnCloseButtonClick();
    });
    onClick(nodes.DispSwitchButton.Get(), [popup] {
        if (!popup) return;
        FriendSearchSe("se_cmn_choice");
        popup->SwitchDisplay();
    });
    // Tabs get a handler on their inactive node only, so a tap on the tab already shown does
    // nothing here.
    for (const auto& [tab, inactive] : nodes.InactiveTabs) {
        engine::Object* object = inactive.Get();
        onClick(object ? object->GetComponent<engine::Button>() : nullptr, [popup, key = tab] {
            if (!popup) return;
            FriendSearchSe("se_cmn_tab");
            popup->SwitchTab(key);
        });
    }
    AddAndroidBackButtonListener([popup] {
        // The back key closes the popup only while IsNeareset() holds; the close button has no
        // such condition.
        if (popup && popup->IsNeareset()) popup->OnCloseButtonClick();
    });
}

void FriendSearchByIdPage_InputListener::SetUp() {
    const engine::Ref<FriendSearchByIdPage> page = GetComponent<FriendSearchByIdPage>();
    if (!page) return;
    if (engine::Button* search = page->NodeGroup().SearchButton.Get())
        AddClickListener(*search, [page] {
            if (!page) return;
            FriendSearchSe("se_cmn_ok");
            page->Search();
        });
    if (engine::Button* copy = page->NodeGroup().CopyButton.Get())
        AddClickListener(*copy, [page] {
            if (!page) return;
            FriendSearchSe("se_cmn_ok");
            page->OnIdCopyButtonClick();
        });
}

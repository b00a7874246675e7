/*
 * Ties the two buttons to the popup: a click plays its sound first and then calls the popup, which
 * itself decides whether anything follows. SetUp wires a button only if the template has it.
 */
#include "home/friends/FriendFollowConfirmAfterQuest_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "home/friends/FriendFollowConfirmAfterQuest.h"

namespace {

void FollowOfferSe(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

void FriendFollowConfirmAfterQuest_InputListener::SetUp() {
    // The actions capture this Ref and test it again at each click, because they run later than
    // SetUp.
    const engine::Ref<FriendFollowConfirmAfterQuest> popup = GetComponent<FriendFollowConfirmAfterQuest>();
    if (!popup) return;
    const FriendFollowConfirmAfterQuest_NodeGroup& nodes = popup->NodeGroup();
    if (engine::Button* follow = nodes.FollowButton.Get())
        AddClickListener(*follow, [popup] {
            if (!popup) return;
            FollowOfferSe("se_cmn_ok");
            popup->StartFriendFollowRequest();
        });
    if (engine::Button* notFollow = nodes.NotFollowButton.Get())
        AddClickListener(*notFollow, [popup] {
            if (!popup) return;
            FollowOfferSe("se_cmn_cancel");
            popup->OnNotFollowClick();
        });
}

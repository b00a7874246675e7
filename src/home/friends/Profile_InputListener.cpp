/*
 * Wires taps and the back key to the profile popup and its two edit popups. Each SetUp fetches the
 * popup component, gives up if there is none, and registers closures that hold the popup's Ref by
 * value and test it again when they run, because a tap can come long after SetUp has returned. The
 * work itself stays in the popup's methods; only the profile's closures add a sound, and both edit
 * popups share one helper for their buttons.
 */
#include "home/friends/Profile_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/friends/Profile.h"
#include "scenario/view/Avg.h"

#include <functional>
#include <utility>

namespace {

// Without a SoundManager instance the tap goes on silently, so the action never depends on sound.
void ProfileSe(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

void Profile_InputListener::SetUp() {
    const engine::Ref<Profile> popup = GetComponent<Profile>();
    if (!popup) return;
    const Profile_NodeGroup& nodes = popup->NodeGroup();
    // A node that resolves to no button is skipped, so the remaining buttons still get their
    // listeners.
    const auto onClick = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    // Builds the tap closure from a method pointer. The sound name is kept as a bare pointer, so
    // pass string literals, which outlive the closure; nullptr means this closure plays nothing.
    const auto withSe = [popup](const char* se, void (Profile::*action)()) -> Call {
        return [popup, se, action] {
            if (!popup) return;
            if (se) ProfileSe(se);
            ((*popup).*action)();
        };
    };
    onClick(nodes.CloseButton, withSe(nullptr, &Profile::OnCloseButtonClick));
    onClick(nodes.FollowButton, withSe("se_cmn_ok", &Profile::StartFriendFollowRequest));
    onClick(nodes.UnfollowButton, withSe("se_cmn_ok", &Profile::StartFriendUnfollowRequest));
    onClick(nodes.UnfollowerButton, withSe("se_cmn_ok", &Profile::StartFriendUnfollowerRequest));
    onClick(nodes.UserInfo.NameEditButton, withSe(nullptr, &Profile::OpenNameChange));
    onClick(nodes.UserInfo.CommentEditButton, withSe(nullptr, &Profile::OpenCommentEdit));
    onClick(nodes.UserInfo.Challenge.EditButton, withSe(nullptr, &Profile::OpenChallengeSelect));
    onClick(nodes.NextPartyButton, withSe("se_cmn_choice", &Profile::SwitchToNextPartyAttribute));
    onClick(nodes.PrevPartyButton, withSe("se_cmn_choice", &Profile::SwitchToPrevPartyAttribute));
    // The key is copied into each closure, since the listener outlives the loop's binding.
    for (const auto& [attribute, button] : nodes.AttributeButtons)
        onClick(button, [popup, key = attribute] {
            if (!popup) return;
            ProfileSe("se_cmn_choice");
            popup->SwitchPartyAttribute(key);
        });
    // Back closes the profile only while IsNeareset holds and no Avg object exists; otherwise the
    // press does nothing here. The Ref test must come first, as both later checks go through the
    // popup.
    AddAndroidBackButtonListener([popup] {
        if (!popup || !popup->IsNeareset()) return;
        if (popup->GetObject().GetRuntime().FindObjectOfType<Avg>()) return;
        popup->OnCloseButtonClick();
    });
}

namespace {

/// The decide and cancel taps of an edit popup, through the listener's add.
template <typename Popup>
void ProfileEditListen(const engine::Ref<Popup>& popup, void (Popup::*decide)(),
                       const std::function<void(engine::Button&, InputListener::Call)>& onClick) {
    // Dereferences the popup at once, so callers must have tested it first.
    const ProfileEdit_NodeGroup& nodes = popup->NodeGroup();
    if (engine::Button* button = nodes.DecideButton.Get())
        onClick(*button, [popup, decide] {
            if (popup) ((*popup).*decide)();
        });
    if (engine::Button* button = nodes.CancelButton.Get())
        onClick(*button, [popup] {
            if (popup) popup->Disappear();
        });
}

}  // namespace

void ProfileNameChange_InputListener::SetUp() {
    const engine::Ref<ProfileNameChange> popup = GetComponent<ProfileNameChange>();
    if (!popup) return;
    ProfileEditListen<ProfileNameChange>(popup, &ProfileNameChange::StartUserNameUpdateRequest,
                                         [this](engine::Button& button, Call call) { AddClickListener(button, std::move(call)); });
    // Back acts as cancel: the popup goes and no update request is started.
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}

void ProfileCommentEdit_InputListener::SetUp() {
    const engine::Ref<ProfileCommentEdit> popup = GetComponent<ProfileCommentEdit>();
    if (!popup) return;
    ProfileEditListen<ProfileCommentEdit>(popup, &ProfileCommentEdit::StartUserCommentUpdateRequest,
                                          [this](engine::Button& button, Call call) { AddClickListener(button, std::move(call)); });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}

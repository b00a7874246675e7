/*
 * Connects the decide button to StartUserRegist through a reference tested at each click, as the
 * popup may be gone.
 */
#include "shell/scenes/UserNameInputListener.h"

#include "engine/Button.h"
#include "shell/scenes/UserName.h"

void UserNameInputListener::SetUp() {
    engine::Ref<UserName> popup = GetComponent<UserName>();
    if (!popup) return;
    if (engine::Button* decide = popup->NodeGroup().ButtonClose.Get())
        AddClickListener(*decide, [popup] {
            if (popup) popup->StartUserRegist();
        });
}

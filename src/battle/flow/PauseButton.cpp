/*
 * Adds the tap handler at set-up and removes it by its token on destruction. A tap pauses when the
 * battle is enabled, and otherwise, also without a battle, resumes.
 */
#include "battle/flow/PauseButton.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PauseMenu.h"

void PauseButton::SetUp() {
    ButtonExtra::SetUp();
    tapToken_ = OnClick().Add([this] { OnTap(); });
}

void PauseButton::OnDestroy() {
    OnClick().Remove(tapToken_);
    ButtonExtra::OnDestroy();
}

void PauseButton::OnTap() {
    const Battle* battle = Battle::Instance();
    if (battle && battle->Enabled()) PauseMenu::PauseAndOpen();
    else PauseMenu::CloseAllAndResume();
}

/*
 * Brings the HUD back for a resumed battle, waits for it to slide in, then opens the pause menu
 * outside the tutorial battle.
 */
#include "battle/flow/QuestReloadEffect.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PauseMenu.h"

#include <utility>

void QuestReloadEffect::Play(Action end) {
    endAction = std::move(end);
    StartRootEnumerator(Sequence(), "QuestReloadEffect");
}

engine::Routine QuestReloadEffect::Sequence() {
    ActivateBattleHud();
    if (Battle* battle = Battle::Instance()) battle->ReloadUI(false);
    co_await WaitWhileHudSlides();
    // A resumed battle opens paused with the pause menu.
    if (!PauseMenu::IsTutorialBattle()) PauseMenu::PauseAndOpen();
    // Runs right after the menu is opened, without waiting for the player to close it.
    RunOnce(endAction);
}

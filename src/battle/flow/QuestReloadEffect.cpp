#include "battle/flow/QuestReloadEffect.h"

#include "battle/flow/Battle.h"

#include <utility>

void QuestReloadEffect::Play(Action end) {
    endAction = std::move(end);
    StartRootEnumerator(Sequence(), "QuestReloadEffect");
}

engine::Routine QuestReloadEffect::Sequence() {
    ActivateBattleHud();
    if (Battle* battle = Battle::Instance()) battle->ReloadUI(false);
    co_await WaitWhileHudSlides();
    // A resumed battle opens paused with the pause menu, unless the battle tutorial is being played:
    // marked for the pause manager and the pause menu.
    RunOnce(endAction);
}

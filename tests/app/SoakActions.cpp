/*
 * Lines up one instance from each action factory for the soak to draw from, and gives the actions
 * two ways to end a play early: one asks whether the player left, the other records a reason
 * first.
 */
#include "SoakActions.h"

namespace app_test {

std::vector<std::unique_ptr<SoakAction>> SoakActions() {
    std::vector<std::unique_ptr<SoakAction>> actions;
    actions.push_back(SoakPresentReceive());
    actions.push_back(SoakGachaDraw());
    actions.push_back(SoakQuestFight());
    actions.push_back(SoakGemPurchase());
    actions.push_back(SoakPackPurchase());
    actions.push_back(SoakEquipmentSale());
    actions.push_back(SoakStorageExpansion());
    actions.push_back(SoakTeamSave());
    actions.push_back(SoakChallengeReward());
    actions.push_back(SoakEnhancement());
    actions.push_back(SoakAwakening());
    actions.push_back(SoakExchange());
    actions.push_back(SoakAlchemy());
    actions.push_back(SoakEventTop());
    return actions;
}

// Notes nothing itself, so it fits after a press or wait that has failed.
SoakOutcome SoakInterrupted(SoakPlay& play) { return play.Left() ? SoakOutcome::Left : SoakOutcome::Stuck; }

SoakOutcome SoakStuck(SoakPlay& play, const std::string& why) {
    play.Stuck(why);
    return SoakOutcome::Stuck;
}

}  // namespace app_test

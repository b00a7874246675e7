#pragma once
// The soak's actions, one factory each, and what their plays share.

#include "SoakAction.h"
#include "SoakPlay.h"

#include <memory>
#include <string>

namespace app_test {

std::unique_ptr<SoakAction> SoakPresentReceive();
std::unique_ptr<SoakAction> SoakGachaDraw();
std::unique_ptr<SoakAction> SoakQuestFight();
std::unique_ptr<SoakAction> SoakGemPurchase();
std::unique_ptr<SoakAction> SoakPackPurchase();
std::unique_ptr<SoakAction> SoakEquipmentSale();
std::unique_ptr<SoakAction> SoakStorageExpansion();
std::unique_ptr<SoakAction> SoakTeamSave();
std::unique_ptr<SoakAction> SoakChallengeReward();
std::unique_ptr<SoakAction> SoakEnhancement();
std::unique_ptr<SoakAction> SoakAwakening();
std::unique_ptr<SoakAction> SoakExchange();
std::unique_ptr<SoakAction> SoakAlchemy();
std::unique_ptr<SoakAction> SoakEventTop();

/// How an action ends that could not go on: Left when the player left for the title, else Stuck.
SoakOutcome SoakInterrupted(SoakPlay& play);
/// Stuck, with the reason noted.
SoakOutcome SoakStuck(SoakPlay& play, const std::string& why);

}  // namespace app_test

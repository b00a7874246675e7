/*
 * Works out what each recovery way pays with, costs and adds. Nothing is cached: the master data
 * and the saved state are read again on each call, so a result taken before a recovery does not
 * describe the state after it.
 */
#include "quest/results/ApRecoveryWays.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "shell/ApplicationTime.h"
#include "state/SaveData.h"

namespace ApRecoveryWays {

int32_t GemPrice() {
    const auto& constants = MasterData::gameConstant();
    const auto found = constants.find(GemPriceName);
    // A constant that is absent and one that is present but null both give 0.
    return found != constants.end() && found->second ? found->second->GetInt() : 0;
}

int32_t HeldCount(ApRecoveryWay way) {
    switch (way) {
        case ApRecoveryWay::Potion: return SaveData::GetItemCount(PotionItemId);
        case ApRecoveryWay::HalfPotion: return SaveData::GetItemCount(HalfPotionItemId);
        case ApRecoveryWay::Gem: return SaveData::GetAllGemValue();
    }
    return 0;
}

int32_t Cost(ApRecoveryWay way) {
    switch (way) {
        case ApRecoveryWay::Potion:
        case ApRecoveryWay::HalfPotion: return 1;
        case ApRecoveryWay::Gem: return GemPrice();
    }
    return 0;
}

int32_t AddedAp(ApRecoveryWay way) {
    const int32_t max = SaveData::GetMaxAp();
    switch (way) {
        case ApRecoveryWay::Potion:
        case ApRecoveryWay::Gem: return max;
        // Adding the remainder rounds up without computing max + 1, which could overflow: 121
        // gives 60 + 1 = 61, and 120 gives 60 + 0 = 60.
        case ApRecoveryWay::HalfPotion: return max / 2 + max % 2;
    }
    return 0;
}

int32_t CurrentAp() { return SaveData::GetCurrentAp(Talvane::ApplicationTime::GetApplicationTime()); }

}  // namespace ApRecoveryWays

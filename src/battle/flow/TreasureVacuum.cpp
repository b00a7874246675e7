/*
 * Ends a pickup at the box counter and adds its count.
 */
#include "battle/flow/TreasureVacuum.h"

#include "content/SoundManager.h"
#include "engine/Object.h"

void TreasureVacuum::Arrive(CounterPrism& prism) {
    prism.IsEnd = true;
    FindCounters();
    const int32_t count = static_cast<TreasurePrism&>(prism).AddCount;
    if (count < 1) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(EraseSe);
    // Stopped first, so that a pulse still running cannot overwrite the reset scales.
    RemoveAllEnumerator();
    ResetCounterScales(true);
    AddToCounter(count);
    RestartPulse(false);
}

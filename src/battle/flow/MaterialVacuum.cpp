/*
 * Ends the arriving prism, stops the running routines and a tween before it resets the counter
 * scales, then adds one and starts a new pulse with a sound.
 */
#include "battle/flow/MaterialVacuum.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"

void MaterialVacuum::Arrive(CounterPrism& prism) {
    prism.IsEnd = true;
    RemoveAllEnumerator();
    GetRuntime().Tweens().StopFirst(GetObject());
    FindCounters();
    ResetCounterScales(false);
    AddToCounter(1);
    RestartPulse(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(EraseSe);
}

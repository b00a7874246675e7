#include "gacha/TreasureHunt_ClearEffect.h"

#include <utility>

void TreasureHunt_ClearEffect::Play(std::function<void()> action) { (void)action; }
engine::Routine TreasureHunt_ClearEffect::PlayRoutine() { co_return; }
engine::Routine TreasureHunt_ClearEffect::LoadRoutine() { co_return; }

#include "battle/rules/BattleRandom.h"

#include "engine/Random.h"
#include "engine/RandomSource.h"
#include "engine/Runtime.h"

namespace {

engine::RandomSource* installed = nullptr;

}  // namespace

engine::RandomSource& BattleRandom::Source() {
    if (installed) return *installed;
    if (engine::Runtime* runtime = engine::Runtime::Current()) return runtime->GetRandom();
    // Only tools that run the rules without a runtime get here; a fixed seed keeps them repeatable.
    static engine::Random withoutRuntime(0);
    return withoutRuntime;
}

void BattleRandom::BeginBattle() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->GetRandom().Restart();
}

void BattleRandom::Use(engine::RandomSource* source) { installed = source; }

int32_t BattleRandom::Range(int32_t min, int32_t maxExclusive) { return Source().Range(min, maxExclusive); }

float BattleRandom::Range(float min, float max) { return Source().Range(min, max); }

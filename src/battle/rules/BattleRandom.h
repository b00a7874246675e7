#pragma once
// The one source of the battle's random draws: the runtime's shared generator (seeded by "--seed"),
// unless a test has put a scripted source in its place.

#include <cstdint>

namespace engine {
class RandomSource;
}

class BattleRandom {
public:
    /// The installed source, else the current runtime's generator; without either, a generator of
    /// the battle's own with a fixed seed.
    static engine::RandomSource& Source();
    /// nullptr restores the runtime's generator; the source must outlive its installation.
    static void Use(engine::RandomSource* source);
    static void Reset() { Use(nullptr); }
    /// At a battle's start: a seeded runtime generator starts its sequence again, so that a seeded run
    /// draws the same in its battle however many frames the way there took.
    static void BeginBattle();

    /// In [min, maxExclusive); min when the range is empty.
    static int32_t Range(int32_t min, int32_t maxExclusive);
    /// In [min, max], both ends included.
    static float Range(float min, float max);
};

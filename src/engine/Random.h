#pragma once
// A seedable source of uniform random numbers.

#include "engine/RandomSource.h"

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Random final : public RandomSource {
public:
    /// Seeded from the system's entropy source.
    Random();
    explicit Random(uint32_t seed);

    void Seed(uint32_t seed);
    /// Starts the sequence of the last seed given again; a generator seeded from entropy goes on.
    void Restart();

    /// In [min, maxExclusive); min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive) override;
    /// In [min, max], both ends included; swapped ends give a value between them as well.
    float Range(float min, float max) override;
    /// In [0, 1], both ends included.
    float Value();

private:
    std::mt19937 engine_;
    std::optional<uint32_t> seed_;
};

}  // namespace engine

#include "engine/Random.h"

#include <cmath>

namespace engine {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(uint32_t seed) : engine_(seed), seed_(seed) {}

void Random::Seed(uint32_t seed) {
    engine_.seed(seed);
    seed_ = seed;
}

void Random::Restart() {
    if (seed_) engine_.seed(*seed_);
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int32_t>(min, maxExclusive - 1)(engine_);
}

float Random::Range(float min, float max) {
    // lerp is exact at both ends and monotonic, so the result never leaves [min, max].
    return std::lerp(min, max, Value());
}

float Random::Value() {
    // Steps of 2^-24 are exact in a float, so 0 and 1 are both reachable and nothing lands outside.
    constexpr uint32_t Steps = 1u << 24;
    return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, Steps)(engine_)) / Steps;
}

}  // namespace engine

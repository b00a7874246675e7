/*
 * Every draw goes through Next, which advances the one shared state, so an added or dropped call
 * shifts the later choices of a seed.
 */
#include "SoakRandom.h"

#include <numeric>

namespace app_test {

std::uint64_t SoakRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t SoakRandom::Below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(Next() % bound); }

bool SoakRandom::Percent(int percent) { return static_cast<int>(Below(100)) < percent; }

std::size_t SoakRandom::Weighted(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return weights.size();
    // With weights {2, 0, 3} a draw of 2 passes index 0, leaves 0, passes the zero weight and
    // returns index 2.
    int drawn = static_cast<int>(Below(static_cast<std::size_t>(total)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (drawn < weights[i]) return i;
        drawn -= weights[i];
    }
    return weights.size() - 1;
}

}  // namespace app_test

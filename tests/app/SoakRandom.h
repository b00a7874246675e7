#pragma once
// The soak's own generator: every choice and every fault of a soak comes from it, so that a seed replays
// the same steps. SplitMix64, which a seed of any value starts well.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app_test {

class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// A whole number in [0, bound); 0 for a bound of 0.
    std::size_t Below(std::size_t bound);
    /// True with the chance of `percent` in a hundred.
    bool Percent(int percent);
    /// An index by weight: weight w of a total t is drawn w times in t; none when all are 0.
    std::size_t Weighted(const std::vector<int>& weights);

private:
    std::uint64_t state_;
};

}  // namespace app_test

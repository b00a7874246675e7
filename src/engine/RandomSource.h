#pragma once
// Where uniform random numbers come from: the engine's generator, or a scripted list in tests.

#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// In [min, maxExclusive); min when the range is empty.
    virtual int32_t Range(int32_t min, int32_t maxExclusive) = 0;
    /// In [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
};

}  // namespace engine

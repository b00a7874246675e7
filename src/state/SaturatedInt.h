#pragma once
// Whole numbers formed from downloaded values: kept at the int range's ends instead of overflowing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

class SaturatedInt {
public:
    static int32_t From(int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, Min, Max));
    }
    /// Truncated toward zero; NaN gives 0.
    static int32_t Truncated(double value) {
        if (std::isnan(value)) return 0;
        return static_cast<int32_t>(std::clamp(value, static_cast<double>(Min), static_cast<double>(Max)));
    }

private:
    static constexpr int64_t Min = std::numeric_limits<int32_t>::min();
    static constexpr int64_t Max = std::numeric_limits<int32_t>::max();
};

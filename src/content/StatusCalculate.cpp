#include "content/StatusCalculate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t TripledFromLevel = 76;

// Downloaded constants can make the curve leave the int range; saturate instead of overflowing.
int32_t Saturated(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

int32_t StatusCalculate::GetRequireExp(int32_t level, double baseExp) {
    const int32_t exp = GetRequireExpBase(level, baseExp);
    return level >= TripledFromLevel ? Saturated(exp * 3.0) : exp;
}

int32_t StatusCalculate::GetRequireExpBase(int32_t level, double baseExp) {
    const double x = level / static_cast<double>(LEVEL_CORRECTION_LEVEL);
    return Saturated(std::round((x * 0.37288 + x * x * 1.1) * baseExp));
}

std::vector<int32_t> StatusCalculate::GetRequireExpList(int32_t maxLevel, double baseExp) {
    std::vector<int32_t> list;
    const int32_t length = std::min(maxLevel, MaxRequireExpListLength);
    if (length <= 0) return list;
    list.reserve(static_cast<std::size_t>(length));
    for (int32_t level = 0; level < length; ++level) list.push_back(GetRequireExp(level, baseExp));
    return list;
}

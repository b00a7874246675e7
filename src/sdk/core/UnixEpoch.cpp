#include "sdk/core/UnixEpoch.h"

#include "sdk/storage/ArgumentOutOfRangeException.h"

#include <ctime>

namespace Tessera {

namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::seconds;

/// The local zone's offset from UTC at the given instant.
seconds OffsetAt(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    return seconds(local.tm_gmtoff);
}

}  // namespace

UnixEpoch::LocalTime UnixEpoch::ToDateTime(int64_t secondsSinceEpoch) {
    // Date-times span the years 1 to 9999; far beyond them their microseconds would overflow.
    if (secondsSinceEpoch < MinSeconds || secondsSinceEpoch > MaxSeconds)
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    const seconds offset = OffsetAt(static_cast<std::time_t>(secondsSinceEpoch));
    return LocalTime(duration_cast<microseconds>(seconds(secondsSinceEpoch) + offset));
}

int64_t UnixEpoch::FromDateTime(LocalTime localTime) {
    // The offset in force at the local wall time: guessed from the wall time read as UTC, then
    // corrected once with the offset at the resulting instant.
    const auto wall = localTime.time_since_epoch();
    const auto wallSeconds = date::floor<seconds>(wall).count();
    seconds offset = OffsetAt(static_cast<std::time_t>(wallSeconds));
    offset = OffsetAt(static_cast<std::time_t>(wallSeconds - offset.count()));
    return FromDateTime(UtcTime(wall - offset));
}

int64_t UnixEpoch::FromDateTime(UtcTime utcTime) {
    return duration_cast<seconds>(utcTime.time_since_epoch()).count();
}

}  // namespace Tessera

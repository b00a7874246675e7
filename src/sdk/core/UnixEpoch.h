#pragma once
// Unix time in seconds to and from date-time values.

#include <date/date.h>

#include <chrono>
#include <cstdint>

namespace Tessera {

class UnixEpoch {
public:
    using LocalTime = date::local_time<std::chrono::microseconds>;
    using UtcTime = date::sys_time<std::chrono::microseconds>;

    /// The first and the last second of the date-times it converts: years 1 to 9999, in UTC.
    static constexpr int64_t MinSeconds = -62'135'596'800;
    static constexpr int64_t MaxSeconds = 253'402'300'799;

    /// The epoch plus the seconds, in the device's local time. Throws ArgumentOutOfRangeException for
    /// seconds outside MinSeconds to MaxSeconds.
    static LocalTime ToDateTime(int64_t seconds);
    /// Whole seconds since the epoch, truncated toward zero; a local value is taken as local time.
    static int64_t FromDateTime(LocalTime localTime);
    static int64_t FromDateTime(UtcTime utcTime);
};

}  // namespace Tessera

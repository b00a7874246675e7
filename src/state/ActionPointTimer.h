#pragma once
// The action-point clock between server answers: one point per 300 seconds up to the rank maximum.

#include "net/DateTime.h"

#include <cstdint>

/// Main thread only. `now` is the application time: the last server time plus the time elapsed since.
class ActionPointTimer {
public:
    static constexpr double ACTION_POINT_RECOVERY_INTERVAL = 300.0;

    /// Follows the user record: takes a new recovery time and its points, or new points alone.
    static void Calc();
    /// Whole points regained since the recovery time that may be added to the settled base.
    static double GetLocalAddAP(DateTime now);
    /// The countdown to the next point, from 5:01 right after a step down to 0:01.
    static double GetMinite(DateTime now);
    static double GetSeconds(DateTime now);
    static double ToRoundDown(double dValue, int iDigits);

    static DateTime ActionPointRecoveryTime();
    /// Tests only: back to the zero date-time.
    static void Reset();
};

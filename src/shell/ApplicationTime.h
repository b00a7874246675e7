#pragma once
// The application clock: the last server time plus the seconds counted since that answer.

#include "engine/SingletonComponent.h"
#include "net/DateTime.h"

namespace Talvane {

/// One lives on a persistent object for the whole run. Its count is process-wide; main thread only.
class ApplicationTime final : public SingletonComponent<ApplicationTime> {
public:
    /// SaveData::ServerTime (the zero date-time while there is none) plus the counted seconds.
    static DateTime GetApplicationTime();
    /// Restarts the count; called right after a new server time is stored.
    static void ResetApplicationTime();
    /// Seconds counted since the last server answer.
    static float Application_Timer();

protected:
    /// Counts the frame time, and lets the action points follow, only after login (a rank and a rank
    /// table); before that the clock stands still.
    void Update() override;
};

}  // namespace Talvane

#pragma once
// The application clock as the request indicator and the notices use it, which the shell keeps.
// Until the shell registers it at start-up, the clock stands on the last server time.

#include "net/DateTime.h"
#include "state/SaveData.h"
#include "state/SeamRegistration.h"

class RequestClock {
public:
    virtual ~RequestClock() = default;
    /// The last server time plus the time counted since it was stored.
    virtual DateTime GetApplicationTime() const { return SaveData::ServerTime().value_or(ZeroDateTime()); }
    /// Restarts the count; called right after a new server time is stored.
    virtual void ResetApplicationTime() {}
};

/// nullptr restores the default; the clock must outlive its registration.
inline void SetRequestClock(RequestClock* clock) { SeamRegistration<RequestClock>::Set(clock); }
inline RequestClock& GetRequestClock() { return SeamRegistration<RequestClock>::Get(); }

#pragma once
// The application clock lent to the game-server calls, which restart its count with every server time.

#include "net/request/RequestClock.h"

namespace Talvane {

class ApplicationRequestClock final : public RequestClock {
public:
    DateTime GetApplicationTime() const override;
    void ResetApplicationTime() override;

    /// Lends the one instance to the calls; once at start-up.
    static void Register();
};

}  // namespace Talvane

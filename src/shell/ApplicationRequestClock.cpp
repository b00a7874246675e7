/*
 * Forwards the request clock to ApplicationTime's static functions; the registered object is a
 * function-local static, so the pointer stays valid after Register returns.
 */
#include "shell/ApplicationRequestClock.h"

#include "shell/ApplicationTime.h"

namespace Talvane {

DateTime ApplicationRequestClock::GetApplicationTime() const { return ApplicationTime::GetApplicationTime(); }

void ApplicationRequestClock::ResetApplicationTime() { ApplicationTime::ResetApplicationTime(); }

void ApplicationRequestClock::Register() {
    static ApplicationRequestClock clock;
    SetRequestClock(&clock);
}

}  // namespace Talvane

/*
 * Represents notification kinds as enumeration objects whose integers act as bit flags. The
 * operators combine those integers into new objects, which DeclaredMembers does not list.
 */
#pragma once
// The kinds of notification an app registers for; combined with & and |.

#include "sdk/storage/Enumeration.h"

#include <vector>

namespace Tessera::Notification {

class IosNotificationType final : public Enumeration<> {
public:
    static const IosNotificationType None, Badge, Sound, Alert;
    static std::vector<const IosNotificationType*> DeclaredMembers() { return {&None, &Badge, &Sound, &Alert}; }

    /// Values named "NotificationType".
    friend IosNotificationType operator&(const IosNotificationType& a, const IosNotificationType& b) {
        return IosNotificationType(a.Value() & b.Value(), "NotificationType");
    }
    // Badge | Alert has the value 1 | 4 = 5, and applying & Alert to that gives 4; kinds with no
    // shared bit give 0 under &.
    friend IosNotificationType operator|(const IosNotificationType& a, const IosNotificationType& b) {
        return IosNotificationType(a.Value() | b.Value(), "NotificationType");
    }

private:
    IosNotificationType(int32_t value, std::string name) : Enumeration(value, std::move(name)) {}
};

}  // namespace Tessera::Notification

#pragma once
// The answer to "user/expandInventory" taken into the mirror: the profile with its new storage size,
// and the gem balances.

namespace net::wire {
struct ResponseData;
}

class EquipmentExtensionAnswer {
public:
    /// `UserMaster` replaces the profile when it has an id and its storage size reads as a decimal
    /// integer; otherwise the profile is kept and that logged. The free gems, and the paid ones (both
    /// store amounts together), take the answer's decimal texts; a balance whose text does not read (or
    /// whose sum passes the int range) is kept and that logged.
    static void Apply(const net::wire::ResponseData& answer);
};

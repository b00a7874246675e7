#pragma once
// The answer to a lock or an unlock of equipment, taken into the user's possession.

namespace net::wire {
struct ResponseData;
}

class EquipmentLockAnswer {
public:
    /// Each row of "UserEquipmentList" that names a piece the user holds, of an equipment the master
    /// table has, replaces that piece (which moves to the end of the list); any other row is logged and
    /// left out, so that an answer neither adds a piece nor a record no screen can show.
    static void Apply(const net::wire::ResponseData& answer);
};

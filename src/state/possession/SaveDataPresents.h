#pragma once
// The mirror's present operations: the presents not yet taken, their expiry and the badge counts.

#include "engine/Result.h"
#include "net/WireTypes.h"
#include "state/SaveData.h"

#include <cstdint>
#include <memory>

namespace net::wire { struct UserPresent; }

/// Main thread only.
class SaveDataPresents {
public:
    /// Builds a present of each record, in order, and only then replaces SaveData::NotReceivedPresentList
    /// with them; a record that fails leaves the list as it was and names the failure.
    static engine::Result<void> OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& rows);
    /// Appends the present; an older present of the same id stays.
    static void OverwriteNotReceivedPresent(std::shared_ptr<SavePresent> present);
    /// New lists of the presents without and with an expiry time, in list order.
    static SaveData::List<SavePresent> GetLimitlessPresentList();
    static SaveData::List<SavePresent> GetLimitedPresentList();
    /// Removes the presents that expired before the application time; one expiring now stays.
    static void DeleteExpiredPresents();
    /// Lowers the badge counts by the presents taken; a count stops at 0 (logged when a count would pass it).
    static void SetPresentBadge(int32_t limitless, int32_t limited);
};

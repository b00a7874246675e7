#pragma once
// The credentials of an account taken over from another device: checked whole before anything is
// written, then stored together, so that a device never keeps half of two accounts.

#include "engine/Result.h"
#include "net/WireTypes.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/CommonKey.h"

#include <string>

namespace net::wire {
struct DataLinkMigrateInfo;
}
namespace Tessera::Accounts {
class RandomString;
}

/// The key and the count are secrets: neither is ever logged.
struct DataLinkTakeOver {
    std::string searchId;
    Tessera::Accounts::CommonKey commonKey;
    Tessera::Accounts::AuthCount authCount;

    /// The credentials of the answer's account when they can be stored: a search id of digits naming a
    /// positive 64-bit number that is the search id of the account the player confirmed, an
    /// authorization key that unmasks with the request's random string into a key, and a count that is
    /// not negative. The failure names the field, never its value.
    static engine::Result<DataLinkTakeOver> Check(const net::wire::DataLinkMigrateInfo& info,
                                                  const net::wire::Text& confirmedSearchId,
                                                  const Tessera::Accounts::RandomString& randomString);
    /// The search id ("SearchId_" + host), the common key (suffix "_" + host) and the count replace
    /// the device's in one write of the preferences. False when the write fails: the three are then
    /// the device's earlier ones again, as the file still holds them.
    bool Store() const;
};

#pragma once
// The data link calls of the game protocol: each user links at most one account id per service (kept
// in the user's state as "DataLinks", service type to id), and a linked account can be taken over by
// a device that signs in to the same service account.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace devserver {

class ServerKeyPair;
class UserStore;
struct UserRecord;

/// Not thread-safe: the server's API lock guards it.
class DataLinkRules {
public:
    static constexpr std::int32_t DataAlreadyExistAtLink = 1000;
    static constexpr std::int32_t DataAlreadyExistAtRecovery = 1001;
    static constexpr std::int32_t DataNotExistAtDataRecovery = 1002;
    static constexpr std::int32_t OrvikIDNeedRelogin = 1003;

    /// The arguments must outlive the rules.
    DataLinkRules(const ServerKeyPair& keys, UserStore& users);

    /// Whether the path is one of the session calls below.
    static bool Serves(std::string_view path);
    /// The payload of a session call of the caller, whose state it changes (the caller saves it);
    /// other users' states are changed in the store:
    /// - "data_link/getStatus": one "DataLinkStatus" entry per service 1 to 4, linked or not;
    /// - "data_link/link" {Mask, ServiceType, ServiceId}: LinkError 1000 when the caller links another
    ///   id of that service; "MigrateConfirmData" {Other, Self, MigrateInfo} when the id is another
    ///   user's (the id kept as the caller's offer of that service); otherwise the link is made;
    /// - "data_link/saveMigrateLog": the call is kept in the caller's "MigrateLog";
    /// - "data_link/overwrite": LinkError 1000 as for a link; otherwise the id's link moves to the
    ///   caller when it is the caller's offer of that service, which it uses up;
    /// - "data_link/unlink" {ServiceType}: UnlinkError 1003 once after ReloginNextUnlink, else the
    ///   caller's link of the service goes.
    /// Fails for a body it cannot read, a mask the key cannot unmask, a link without a service id or an
    /// overwrite of an id not offered.
    engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const UserRecord& caller,
                                          nlohmann::json& state);
    /// "data_link/getRecoveryData", which comes without a session: RecoveryError 1002 when no user
    /// links the service's id, 1001 when that user's search id is the body's, else
    /// "RecoveryTargetData" {Other, MigrateInfo}: the common key masked with the request's random
    /// string and the user's authentication count.
    engine::Result<nlohmann::json> Recovery(std::string_view body);
    /// The next "data_link/unlink" answers OrvikIDNeedRelogin.
    void ReloginNextUnlink() { reloginNextUnlink_ = true; }

private:
    nlohmann::json MigrateInfo(const UserRecord& user, std::string_view randomString) const;

    const ServerKeyPair& keys_;
    UserStore& users_;
    bool reloginNextUnlink_ = false;
};

}  // namespace devserver

#pragma once
// The possession calls of the game protocol over a user's state: so far the lock and the unlock of
// owned equipment.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace devserver {

class RosterRules {
public:
    /// The result code of a refused call.
    static constexpr std::int32_t IllegalRequest = 302;

    /// Whether the path is one of the calls below.
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says:
    /// - "equipment/lock", "equipment/unlock": `locked` "1" or "0" on the user's rows of
    ///   "UserData.UserEquipmentList" that `UserEquipmentIds` names (numbers or decimal texts), those rows
    ///   answered as "UserEquipmentList" in the order named, each once.
    /// Fails, the state untouched, for a body without a non-empty `UserEquipmentIds` and for an id the
    /// user does not own; the caller refuses such a call with IllegalRequest.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, nlohmann::json& state);
};

}  // namespace devserver

#pragma once
// The client's and the server's view of the player's holdings, read as the soak compares them.

#include "SoakHoldings.h"

#include "net/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>

namespace app_test {

/// The rank's action-point maximum by the master table.
using SoakMaxActionPoints = std::function<std::int64_t(std::int64_t rank)>;

/// The client's mirror (`SaveData`) and its store's balances; the action points as the client counts
/// them at `now`.
SoakHoldings ClientHoldings(DateTime now);
/// The server's state of the user ("/control/user"); the action points its stored count and recovery
/// time give at `now`.
SoakHoldings ServerHoldings(const nlohmann::json& user, DateTime now, const SoakMaxActionPoints& maxActionPoints);

}  // namespace app_test

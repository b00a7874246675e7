#pragma once
// A key-value map in which the iOS store plug-in describes a product, a transaction or an error:
// text keys to JSON values, so that a double, an integer and a numeric text stay apart.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace Tessera::Billing {

using StoreKitMap = std::map<std::string, nlohmann::json>;

}  // namespace Tessera::Billing

#pragma once
// Text keys to text values in the order they were added: the fields a store record hands to a request.

#include <tsl/ordered_map.h>

#include <string>

namespace Tessera::Billing {

using StringDictionary = tsl::ordered_map<std::string, std::string>;

}  // namespace Tessera::Billing

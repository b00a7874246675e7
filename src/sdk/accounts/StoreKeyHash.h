#pragma once
// Names of preference entries: the 31-multiplier hash of a text's UTF-16 code units, as signed decimal.

#include <string>
#include <string_view>

namespace Tessera::Accounts {

/// h = h * 31 + c over the UTF-16 code units of the UTF-8 text, wrapping at 32 bits. Entries already
/// stored under these names depend on it staying exactly this function.
std::string StoreKeyHash(std::string_view text);

}  // namespace Tessera::Accounts

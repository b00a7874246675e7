#pragma once
// Masks bytes with a key repeated from its first byte as often as needed: data[i] ^ key[i % key.size()].

#include <cstdint>
#include <span>
#include <vector>

namespace Tessera::Accounts {

/// An empty key leaves the data as it is.
std::vector<std::uint8_t> CyclicXor(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);

}  // namespace Tessera::Accounts

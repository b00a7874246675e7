/*
 * XORs a copy of the data in place, so a second pass with the same key restores the original
 * bytes.
 */
#include "sdk/accounts/CyclicXor.h"

namespace Tessera::Accounts {

std::vector<std::uint8_t> CyclicXor(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
    std::vector<std::uint8_t> out(data.begin(), data.end());
    // The modulo below would divide by zero for an empty key.
    if (key.empty()) return out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] ^= key[i % key.size()];
    return out;
}

}  // namespace Tessera::Accounts

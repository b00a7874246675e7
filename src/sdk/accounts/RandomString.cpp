#include "sdk/accounts/RandomString.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Tessera::Accounts {

RandomString RandomString::Create(std::size_t length) {
    // Bytes of 252 and above are dropped so that every character of Seed is equally likely.
    constexpr unsigned limit = 256 - 256 % Seed.size();
    std::string value;
    value.reserve(length);
    std::array<unsigned char, 64> pool{};
    while (value.size() < length) {
        if (RAND_bytes(pool.data(), static_cast<int>(pool.size())) != 1)
            throw std::runtime_error("RandomString: the random generator failed");
        for (const unsigned char b : pool) {
            if (b >= limit || value.size() == length) continue;
            value += Seed[b % Seed.size()];
        }
    }
    return RandomString(std::move(value));
}

}  // namespace Tessera::Accounts

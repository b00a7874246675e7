#pragma once
// A random (version 4) GUID from the cryptographic generator.

#include <array>
#include <cstdint>
#include <string>

namespace Tessera::Accounts {

class Guid {
public:
    /// Throws std::runtime_error when the generator fails.
    static Guid NewGuid();
    /// 36 characters, hyphenated, lower case.
    std::string ToString() const;
    /// 32 lower-case hex digits without hyphens.
    std::string ToStringN() const;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Tessera::Accounts

#pragma once
// A random text over digits and lower-case letters, the secret half of a handshake step.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Accounts {

class RandomString {
public:
    static constexpr std::string_view Seed = "0123456789abcdefghijklmnopqrstuvwxyz";

    /// Each character is uniform over Seed, drawn from the cryptographic generator. Throws
    /// std::runtime_error when the generator fails.
    static RandomString Create(std::size_t length);
    /// Wraps a text received or kept elsewhere (the server's side of the handshake, tests).
    static RandomString Of(std::string value) { return RandomString(std::move(value)); }

    std::vector<std::uint8_t> ToBytes() const { return {value_.begin(), value_.end()}; }
    bool Equals(std::string_view other) const { return value_ == other; }
    bool Equals(const RandomString& other) const { return value_ == other.value_; }
    const std::string& ToString() const { return value_; }

private:
    explicit RandomString(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts

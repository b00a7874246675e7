#pragma once
// The login attempt counter the server checks; persists in the engine preferences.

#include <cstdint>
#include <string>

namespace Tessera::Accounts {

class AuthCount {
public:
    static AuthCount Create(std::int32_t value) { return AuthCount(value); }
    /// The stored count; 0 when none is stored.
    static AuthCount Resolve();
    static void Store(const AuthCount& authCount, bool isImmediate);
    static void Delete(bool isImmediate);

    /// A new count one higher; neither this object nor the stored value changes. The largest count
    /// wraps round to the smallest, as 32-bit arithmetic does, instead of overflowing.
    AuthCount Increment() const {
        return AuthCount(static_cast<std::int32_t>(static_cast<std::uint32_t>(value_) + 1u));
    }
    std::int32_t Value() const { return value_; }
    bool Equals(const AuthCount& other) const { return value_ == other.value_; }
    std::string ToString() const { return std::to_string(value_); }

private:
    explicit AuthCount(std::int32_t value) : value_(value) {}
    std::int32_t value_;
};

}  // namespace Tessera::Accounts

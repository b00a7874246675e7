#pragma once
// A random identifier of this installation, made on first use and kept in the engine preferences.

#include <string>

namespace Tessera::Accounts {

class DeviceId {
public:
    /// The stored id; when there is none, a new GUID is stored and the preferences saved at once.
    static DeviceId Resolve();
    /// Removes the id and saves at once; the next Resolve makes a new one.
    static void Delete();

    bool Equals(const DeviceId& other) const { return value_ == other.value_; }
    const std::string& ToString() const { return value_; }

private:
    explicit DeviceId(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts

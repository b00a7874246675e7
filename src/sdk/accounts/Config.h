#pragma once
// Settings the handshake classes share: the keyed hash, the RSA padding and the preference entries.

#include "sdk/accounts/Hmac.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace Tessera::Accounts {

class Config {
public:
    static constexpr std::int32_t DefaultRsaKeySize = 1024;
    static constexpr bool DefaultUseRsaOaepPadding = false;

    /// HMAC-SHA1 with the given key (a fresh random key for none).
    static const Hmac::Factory& DefaultHmacFactory();
    /// From the bundle identifier (the native part's package name; empty without one).
    static std::string DefaultAuthCountStoreKey();
    static std::string DefaultCommonKeyStoreKeyPrefix();
    static std::string DefaultDeviceIdStoreKey();

    static const Hmac::Factory& HmacFactory();
    /// An empty factory restores the default.
    static void SetHmacFactory(Hmac::Factory factory);
    /// Bits; the loaded public key's modulus decides the real size.
    static std::int32_t RsaKeySize();
    static void SetRsaKeySize(std::int32_t bits);
    static const std::string& AuthCountStoreKey();
    static void SetAuthCountStoreKey(std::string_view key);
    static const std::string& CommonKeyStoreKeyPrefix();
    static void SetCommonKeyStoreKeyPrefix(std::string_view key);
    static const std::string& DeviceIdStoreKey();
    static void SetDeviceIdStoreKey(std::string_view key);
    static bool UseRsaOaepPadding();
    static void SetUseRsaOaepPadding(bool oaep);

    /// The key unless it is empty or only white space; the default otherwise.
    static std::string ValidKey(std::string_view key, std::string_view defaultKey);

    /// The engine's preferences the keys, the count and the device id live in. Must outlive its use;
    /// nullptr detaches. Without preferences, reads give the defaults and writes are dropped.
    static void UsePreferences(engine::Preferences* preferences);
    static engine::Preferences* Preferences();

    /// Tests only: every setting back to its default, preferences detached.
    static void Reset();
};

}  // namespace Tessera::Accounts

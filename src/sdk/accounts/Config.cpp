/*
 * Holds the adjustable settings of the account classes in one static object, filled with the
 * defaults on first use and refilled by Reset. The default store keys contain the bundle
 * identifier, read at the moment that object is built. A native part must therefore be installed
 * before the first access, or the keys are made without the identifier.
 */
#include "sdk/accounts/Config.h"

#include "sdk/accounts/StoreKeyHash.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/Platform.h"

#include <algorithm>
#include <cctype>

namespace Tessera::Accounts {

namespace {

/// Empty while no native part is installed (tools and tests without one).
std::string BundleIdentifier() { return NativeBridge::Current() ? Platform::GetBundleIdentifier() : std::string(); }

// The initializers run for each new Settings, so the defaults are worked out then and not at
// program start.
struct Settings {
    Hmac::Factory hmacFactory = Config::DefaultHmacFactory();
    std::int32_t rsaKeySize = Config::DefaultRsaKeySize;
    std::string authCountStoreKey = Config::DefaultAuthCountStoreKey();
    std::string commonKeyStoreKeyPrefix = Config::DefaultCommonKeyStoreKeyPrefix();
    std::string deviceIdStoreKey = Config::DefaultDeviceIdStoreKey();
    bool useRsaOaepPadding = Config::DefaultUseRsaOaepPadding;
    // Not owned: nothing here deletes it, and Reset sets it back to null.
    engine::Preferences* preferences = nullptr;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

const Hmac::Factory& Config::DefaultHmacFactory() { return Hmac::Sha1Factory; }
std::string Config::DefaultAuthCountStoreKey() { return StoreKeyHash(BundleIdentifier() + "_AuthCount"); }
// Left unhashed, unlike its two neighbours, because CommonKey adds the suffix first and hashes the
// whole.
std::string Config::DefaultCommonKeyStoreKeyPrefix() { return BundleIdentifier() + "_CommonKey"; }
std::string Config::DefaultDeviceIdStoreKey() { return StoreKeyHash(BundleIdentifier() + "_DeviceId"); }

const Hmac::Factory& Config::HmacFactory() { return Current().hmacFactory; }
void Config::SetHmacFactory(Hmac::Factory factory) {
    // An empty factory brings back the default, so the stored one can be called.
    Current().hmacFactory = factory ? std::move(factory) : DefaultHmacFactory();
}
std::int32_t Config::RsaKeySize() { return Current().rsaKeySize; }
void Config::SetRsaKeySize(std::int32_t bits) { Current().rsaKeySize = bits; }
// The reference is to the live setting, so a later setter call or Reset changes the text seen
// through it; copy it to keep the old value.
const std::string& Config::AuthCountStoreKey() { return Current().authCountStoreKey; }
// A key passed in is kept as given; only the default has gone through StoreKeyHash.
void Config::SetAuthCountStoreKey(std::string_view key) { Current().authCountStoreKey = ValidKey(key, DefaultAuthCountStoreKey()); }
const std::string& Config::CommonKeyStoreKeyPrefix() { return Current().commonKeyStoreKeyPrefix; }
void Config::SetCommonKeyStoreKeyPrefix(std::string_view key) {
    Current().commonKeyStoreKeyPrefix = ValidKey(key, DefaultCommonKeyStoreKeyPrefix());
}
const std::string& Config::DeviceIdStoreKey() { return Current().deviceIdStoreKey; }
void Config::SetDeviceIdStoreKey(std::string_view key) { Current().deviceIdStoreKey = ValidKey(key, DefaultDeviceIdStoreKey()); }
bool Config::UseRsaOaepPadding() { return Current().useRsaOaepPadding; }
void Config::SetUseRsaOaepPadding(bool oaep) { Current().useRsaOaepPadding = oaep; }

std::string Config::ValidKey(std::string_view key, std::string_view defaultKey) {
    // An empty key is blank too, since all_of holds for an empty range. The unsigned char matters
    // because isspace is undefined for negative values other than EOF.
    const bool blank = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    // Spaces alone give the default, but " a" is kept with its space.
    return std::string(blank ? defaultKey : key);
}

void Config::UsePreferences(engine::Preferences* preferences) { Current().preferences = preferences; }
engine::Preferences* Config::Preferences() { return Current().preferences; }

// Works out the defaults afresh, so a native part installed since the first access now gets its
// identifier into the keys.
void Config::Reset() { Current() = Settings{}; }

}  // namespace Tessera::Accounts

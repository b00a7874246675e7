#include "settings/datalink/DataLinkTakeOver.h"

#include "net/AccountRecords.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

using namespace Tessera::Accounts;

namespace {

/// Digits alone, naming a positive 64-bit number: the server's search ids.
bool IsAccountSearchId(const std::string& text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

engine::Result<DataLinkTakeOver> DataLinkTakeOver::Check(const net::wire::DataLinkMigrateInfo& info,
                                                         const net::wire::Text& confirmedSearchId,
                                                         const RandomString& randomString) {
    const std::string searchId = info.SearchId.value_or("");
    if (!IsAccountSearchId(searchId)) return engine::Fail("take-over: the search id names no account");
    // The answer is not signed for this: credentials of another account than the one the player saw
    // would move the device to an account nobody chose.
    if (searchId != confirmedSearchId.value_or(""))
        return engine::Fail("take-over: the credentials are not those of the account confirmed");
    if (info.AuthCount < 0) return engine::Fail("take-over: the authentication count is negative");
    const std::string masked = info.AuthorizationKey.value_or("");
    if (masked.empty()) return engine::Fail("take-over: no authorization key");
    auto commonKey = CommonKey::Create(masked, randomString);
    if (!commonKey) return engine::Fail("take-over: the authorization key does not unmask");
    const auto bytes = commonKey->ToBytes();
    if (!bytes || bytes->empty()) return engine::Fail("take-over: the authorization key gives no key");
    return DataLinkTakeOver{searchId, std::move(*commonKey), AuthCount::Create(info.AuthCount)};
}

bool DataLinkTakeOver::Store() const {
    const std::string suffix = "_" + GameConfig::Host();
    const std::string searchIdKey = Title::SearchIdKey();
    const std::optional<CommonKey> earlierKey = CommonKey::Exists(suffix) ? std::optional(CommonKey::Resolve(suffix)) : std::nullopt;
    const std::optional<std::string> earlierSearchId =
        StoredPreferences::HasKey(searchIdKey) ? std::optional(StoredPreferences::GetString(searchIdKey)) : std::nullopt;
    const std::optional<AuthCount> earlierCount =
        StoredPreferences::HasKey(Config::AuthCountStoreKey()) ? std::optional(AuthCount::Resolve()) : std::nullopt;

    CommonKey::Store(commonKey, suffix, false);
    StoredPreferences::SetString(searchIdKey, searchId);
    AuthCount::Store(authCount, false);
    if (StoredPreferences::Save(true)) return true;

    // The file still holds the earlier account; memory goes back to it, so that this run logs in as
    // the account a restart would find.
    if (earlierKey) CommonKey::Store(*earlierKey, suffix, false);
    else CommonKey::Delete(suffix, false);
    if (earlierSearchId) StoredPreferences::SetString(searchIdKey, *earlierSearchId);
    else StoredPreferences::Delete(searchIdKey);
    if (earlierCount) AuthCount::Store(*earlierCount, false);
    else AuthCount::Delete(false);
    return false;
}

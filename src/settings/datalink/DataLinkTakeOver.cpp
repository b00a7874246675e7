#include "settings/datalink/DataLinkTakeOver.h"

#include "net/AccountRecords.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"

#include <charconv>
#include <cstdint>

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
                                                         const RandomString& randomString) {
    const std::string searchId = info.SearchId.value_or("");
    if (!IsAccountSearchId(searchId)) return engine::Fail("take-over: the search id names no account");
    if (info.AuthCount < 0) return engine::Fail("take-over: the authentication count is negative");
    const std::string masked = info.AuthorizationKey.value_or("");
    if (masked.empty()) return engine::Fail("take-over: no authorization key");
    auto commonKey = CommonKey::Create(masked, randomString);
    if (!commonKey) return engine::Fail("take-over: the authorization key does not unmask");
    const auto bytes = commonKey->ToBytes();
    if (!bytes || bytes->empty()) return engine::Fail("take-over: the authorization key gives no key");
    return DataLinkTakeOver{searchId, std::move(*commonKey), AuthCount::Create(info.AuthCount)};
}

void DataLinkTakeOver::Store() const {
    CommonKey::Store(commonKey, "_" + GameConfig::Host(), false);
    StoredPreferences::SetString(Title::SearchIdKey(), searchId);
    AuthCount::Store(authCount, false);
    StoredPreferences::Save(true);
}

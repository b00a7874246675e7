// Answers to "data_link/getRecoveryData" and "data_link/link" that someone changed, read as the data
// link reads them: the last login of each account summary, then the take-over of the offered account
// on a scratch preference store. The first byte picks the call (0 the recovery, 1 the link), the rest
// is the answer's payload; the request's random string is fixed. Never a crash, no negative elapsed
// time, and the device's search id, key and count stay as they were unless the take-over's check
// passed, when all three are the answer's.

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "net/AccountRecords.h"
#include "net/DateTime.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/datalink/DataLinkListItem.h"
#include "settings/datalink/DataLinkManager.h"
#include "settings/datalink/DataLinkTakeOver.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

using Tessera::Accounts::AuthCount;
using Tessera::Accounts::CommonKey;
using Tessera::Accounts::RandomString;
using Tessera::Accounts::StoredPreferences;

const RandomString& RequestRandom() {
    static const RandomString random = RandomString::Of("0123456789abcdefghijklmnopqrstuv");
    return random;
}

/// The device's own credentials, restored before each answer.
constexpr const char* DeviceSearchId = "100000001";
constexpr const char* DeviceKey = "MTMxNzEzMT8xM2pubmpqdg==";  // 16 bytes masked for RequestRandom
constexpr std::int32_t DeviceCount = 3;

struct Stored {
    std::string searchId;
    std::string key;
    std::int32_t count;
    bool operator==(const Stored&) const = default;
};

std::string KeySuffix() { return "_" + GameConfig::Host(); }

Stored Read() {
    return {StoredPreferences::GetString(Title::SearchIdKey()), CommonKey::Resolve(KeySuffix()).ToString(),
            AuthCount::Resolve().Value()};
}

void StoreDevice() {
    auto key = CommonKey::Create(DeviceKey, RequestRandom());
    if (!key) std::abort();
    CommonKey::Store(*key, KeySuffix(), false);
    StoredPreferences::SetString(Title::SearchIdKey(), DeviceSearchId);
    AuthCount::Store(AuthCount::Create(DeviceCount), false);
}

void CheckSummary(const std::optional<net::wire::DataLinkUserData>& account, DateTime now) {
    if (!account) return;
    const DataLinkLastLogin shown = DataLinkListItem::LastLogin(account->LoginAt, now);
    if (shown.number < 0) std::abort();
    if (shown.unit == DataLinkLastLogin::Unit::Days && shown.number < 1) std::abort();
    if (shown.secondTail && shown.number != DataLinkListItem::DAY_BORDERLINE) std::abort();
}

void CheckTakeOver(const net::wire::DataLinkMigrateInfo& info, const std::optional<net::wire::DataLinkUserData>& shown) {
    StoreDevice();
    const Stored before = Read();
    const net::wire::Text confirmed = shown ? shown->SearchId : std::nullopt;
    const bool checks = static_cast<bool>(DataLinkTakeOver::Check(info, confirmed, RequestRandom()));
    if (DataLinkManager::MigratePlayerPrefs(info, shown, RequestRandom()) != checks) std::abort();
    const Stored after = Read();
    if (!checks) {
        if (after != before) std::abort();
        return;
    }
    if (after.searchId != info.SearchId.value_or("") || after.searchId != confirmed.value_or("") ||
        after.count != info.AuthCount)
        std::abort();
    if (after.key != CommonKey::Create(info.AuthorizationKey.value_or(""), RequestRandom())->ToString()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    /// The scratch folder goes at exit, after the store that writes into it.
    struct ScratchFolder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("data_link_answer_fuzzer_" + std::to_string(::getpid()));
        ScratchFolder() { std::filesystem::create_directories(path); }
        ~ScratchFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const ScratchFolder folder;
    static engine::Preferences preferences(folder.path / "prefs");
    Tessera::Accounts::Config::UsePreferences(&preferences);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto answer = net::ReadRecord<net::wire::ResponseData>(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!answer) return 0;
    const DateTime now = TryParseDateTime("2026-12-30 12:00:00").value();
    switch (data[0] % 2) {
        case 0:  // data_link/getRecoveryData
            CheckSummary(answer->RecoveryTargetData.Other, now);
            CheckTakeOver(answer->RecoveryTargetData.MigrateInfo, answer->RecoveryTargetData.Other);
            break;
        case 1:  // data_link/link
            CheckSummary(answer->MigrateConfirmData.Self, now);
            CheckSummary(answer->MigrateConfirmData.Other, now);
            CheckTakeOver(answer->MigrateConfirmData.MigrateInfo, answer->MigrateConfirmData.Other);
            break;
    }
    return 0;
}

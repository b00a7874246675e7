// A stored received log and an answer to "present/receive" that someone changed, against a page of five
// targets: the bytes before the first NUL are the stored log's text, the rest the answer. Never a crash,
// no badge count below 0, at most 200 log entries, each with a received time.

#include "events/present/PresentBoxRules.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "net/RewardRecords.h"
#include "net/WireCodec.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/possession/SavePresent.h"
#include "state/possession/SavePresentReceiveLog.h"
#include "state/session/ResponseApplication.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

std::filesystem::path& StoreFolder() {
    static std::filesystem::path folder;
    return folder;
}

DateTime FuzzNow() { return DateTime{date::local_days{date::year{2026} / 12 / 30}} + std::chrono::hours{10}; }

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // The stored log is written to a folder of this run's own, removed when the run ends.
    StoreFolder() = std::filesystem::temp_directory_path() / ("present_receive_fuzzer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(StoreFolder() / "data");
    GameConfig::SetPersistentDataPath(StoreFolder().string());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(StoreFolder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view stored = input.substr(0, split);
    const std::string_view answerText = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);

    SaveData::Reset();
    PlayerCaches::Reset();
    SaveData::ServerTime() = FuzzNow();
    SaveData::PresentBadge() = {5, 3, 2};
    SaveData::List<SavePresent> targets;
    for (int32_t id = 1; id <= 5; ++id) {
        auto present = std::make_shared<SavePresent>();
        present->id = id;
        present->present_id = 1;
        present->present_type = net::wire::PresentType::Item;
        present->present_num = id;
        if (id > 3) present->expire_time = FuzzNow() + std::chrono::hours{id};
        targets.push_back(present);
    }
    SaveData::NotReceivedPresentList() = targets;

    PlayerCaches::SetString(SavePresentReceiveLog::Key, std::string(stored));
    PresentBoxRules::LoadReceivedLog(FuzzNow());
    Check(SaveData::ReceivedPresentList().size() <= static_cast<std::size_t>(PresentBoxRules::MAX_RECEIVED_ITEM));

    if (auto answer = net::ReadRecord<net::wire::ResponseData>(answerText)) {
        const auto rewards = ResponseApplication::ApplyRewardList(answer->RewardList);
        const auto outcome = PresentBoxRules::DivideReceive(targets, rewards, answer->ExpiredIdList);
        Check(outcome.received.size() + outcome.expired.size() <= targets.size());
        PresentBoxRules::TakeReceive(outcome, FuzzNow());
    }
    const auto& badge = SaveData::PresentBadge();
    Check(badge.all >= 0 && badge.limit_less >= 0 && badge.limited >= 0);
    const auto& log = SaveData::ReceivedPresentList();
    Check(log.size() <= static_cast<std::size_t>(PresentBoxRules::MAX_RECEIVED_ITEM));
    for (const auto& present : log) Check(present && present->received_time.has_value());
    return 0;
}

// The check whether ended event characters must leave the teams, as the home screen asks it at each
// arrival and the quest entry form at each start: 3,000 owned characters, half with a quoted expiry
// text still ahead, and 24 team slots, none of them naming one of the ten event-ended characters (the
// whole of both lists is read). Against it the same check over expiry times parsed once. The counter
// frame_share is one check's time as a share of the 33 ms frame at 30 frames a second.

#include "events/top/EventCharacterRules.h"

#include "engine/Log.h"
#include "net/DateTime.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int OwnedCharacters = 3000;
constexpr int Slots = 24;
constexpr int EventEnded = 10;
constexpr double FrameSeconds = 1.0 / 30;

struct Lists {
    event_characters::Characters owned, ended;
    event_characters::Slots slots;
    DateTime now = *TryParseDateTime("2027-01-15 15:00:00");

    Lists() {
        for (int i = 0; i < OwnedCharacters; ++i) {
            auto character = std::make_shared<SaveCharacter>();
            character->id = i + 1;
            character->chara_id = 10001 + i % 15;
            character->expire_time = i % 2 == 0 ? std::string("\"2027-02-15 15:00:00\"") : std::string();
            owned.push_back(std::move(character));
        }
        for (int i = 0; i < EventEnded; ++i) {
            auto character = std::make_shared<SaveCharacter>();
            character->id = OwnedCharacters + 1 + i;
            character->expire_time = "\"2026-12-01 00:00:00\"";
            ended.push_back(std::move(character));
        }
        for (int i = 0; i < Slots; ++i) {
            auto slot = std::make_shared<SaveParty>();
            slot->id = i + 1;
            slot->party_number = i / 4 + 1;
            slot->user_character_id = i % 4 == 3 ? 0 : i + 1;
            slots.push_back(std::move(slot));
        }
    }
};

void ReportShare(benchmark::State& state, std::chrono::duration<double> spent) {
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / FrameSeconds;
}

void BM_IsDeleteCharacter(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    const Lists lists;
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const bool due = event_characters::IsDeleteCharacter(lists.owned, lists.slots, lists.ended, lists.now);
        spent += std::chrono::steady_clock::now() - started;
        benchmark::DoNotOptimize(due);
    }
    ReportShare(state, spent);
}
BENCHMARK(BM_IsDeleteCharacter);

/// The same answer from expiry times parsed once, outside the timing.
void BM_IsDeleteCharacterParsedOnce(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    const Lists lists;
    std::vector<std::optional<DateTime>> expiries;
    for (const auto& character : lists.owned) expiries.push_back(event_characters::ExpireTimeOf(*character));
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        bool due = false;
        for (const auto& expiry : expiries) due = due || (expiry && *expiry < lists.now);
        due = due || event_characters::IsDeleteCharacterPaty(lists.slots, lists.ended);
        spent += std::chrono::steady_clock::now() - started;
        benchmark::DoNotOptimize(due);
    }
    ReportShare(state, spent);
}
BENCHMARK(BM_IsDeleteCharacterParsedOnce);

/// The removal list the notice builds, over the same lists.
void BM_GetDeleteCharacter(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    const Lists lists;
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto listed = event_characters::GetDeleteCharacter(lists.owned, lists.slots, lists.ended, lists.now);
        spent += std::chrono::steady_clock::now() - started;
        benchmark::DoNotOptimize(listed);
    }
    ReportShare(state, spent);
}
BENCHMARK(BM_GetDeleteCharacter);

}  // namespace

#pragma once
// The set-up shared by the benchmarks of the sample battle in the whole client: one server and one
// player for the process, the server's fighter with the sample quest in progress, who fights it afresh
// for each benchmark, taken up at login by a new client (seeded) and played on automatic, up to its
// largest wave standing whole or the boss met; then frames of 1/30 s with the phases timed.

#include "BattleRoadFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/SpeedButton.h"
#include "engine/Runtime.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/Title.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

/// Needs CLIENT_SOURCE_DIR and CLIENT_SAMPLE_BUNDLES defined for the benchmark. Road is the benchmark's
/// own road, made through Shared: the fixtures' stores are made for one server each.
template <typename Road>
class BattleBenchRoad : public app_test::BattleRoadFixture {
public:
    /// The road of the process, its player at home, made on first use; nullptr when that failed.
    static Road* Shared() {
        if (!Made()) {
            Made() = true;
            auto made = std::make_unique<Road>();
            if (!made->HasFailure()) made->QuestInProgress();
            if (!made->HasFailure()) Held() = std::move(made);
        }
        return Held().get();
    }
    /// The benchmarks the arguments select, then the road torn down while the stores it uses are still
    /// there, before the process ends; 1 for unrecognised arguments.
    static int RunBenchmarks(int argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        Held().reset();
        benchmark::Shutdown();
        return 0;
    }

    BattleBenchRoad() {
        setenv("CLIENT_SOURCE_DIR", CLIENT_SOURCE_DIR, 0);
        setenv("CLIENT_SAMPLE_BUNDLES", CLIENT_SAMPLE_BUNDLES, 0);
        SetUp();
    }
    ~BattleBenchRoad() override { TearDown(); }
    BattleBenchRoad(const BattleBenchRoad&) = delete;
    BattleBenchRoad& operator=(const BattleBenchRoad&) = delete;

    /// A new client takes the sample quest in progress from its start (no backup is left of an earlier
    /// fight), at the speed, with automatic play on; false when that failed.
    bool Enter(int speed) {
        if (app) {
            if (!BattleBackupFile::Delete()) return false;
            const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
            Control("/control/quest", {{"searchId", searchId}, {"questId", RoadQuest}});
        }
        if (!HasFailure()) EnterTheBattleInProgress();
        if (!HasFailure()) Automatic();
        SpeedButton* button = HasFailure() ? nullptr : app->Runtime().FindObjectOfType<SpeedButton>();
        if (!button) return false;
        button->SetSpeed(speed);
        return true;
    }
    /// Steps the battle as it plays up to its largest wave standing whole, or to the boss met.
    bool Reach(bool boss) {
        const std::size_t size = LargestGroupSize();
        return StepFramesUntil(
            [&] {
                if (!boss) return FieldCount() >= size;
                const auto* controller = app->Runtime().FindObjectOfType<BossActionNormal>();
                return controller && controller->IsStart;
            },
            FightFrames);
    }
    /// Whether the moment still holds: enemies of the wave standing, or the boss fight going on.
    static bool Holds(bool boss) { return boss ? State() == Battle::Status::Battle : FieldCount() > 0; }

    void BeginMeasuring() {
        clock->SetFrameStep(1.0 / 30);
        app->Runtime().SetPhaseTiming(true);
    }
    engine::Runtime& Runtime() { return app->Runtime(); }

protected:
    /// The placements of the wave group of the waves still to come that has the most.
    static std::size_t LargestGroupSize() {
        std::map<int32_t, std::size_t> groups;
        for (const auto& wave : TemporaryData::BattleData().m_Waves) ++groups[wave.m_Data.wave_group];
        std::size_t largest = 0;
        for (const auto& [group, size] : groups) largest = std::max(largest, size);
        return largest;
    }

private:
    void TestBody() override {}
    static std::unique_ptr<Road>& Held() {
        static std::unique_ptr<Road> road;
        return road;
    }
    static bool& Made() {
        static bool made = false;
        return made;
    }
};

/*
 * Adds counted frame seconds to the last stored server time. Update raises the process-wide count
 * after login, and ResetApplicationTime sets it back to 0.
 */
#include "shell/ApplicationTime.h"

#include "state/ActionPointTimer.h"
#include "state/RankTable.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <chrono>

namespace Talvane {

namespace {

float& Timer() {
    static float seconds = 0;
    return seconds;
}

}  // namespace

DateTime ApplicationTime::GetApplicationTime() {
    const DateTime serverTime = SaveData::ServerTime().value_or(ZeroDateTime());
    const std::chrono::duration<double> counted(Timer());
    // With 90 seconds counted, a server time of 12:00:00 becomes 12:01:30.
    return serverTime + std::chrono::round<DateTime::duration>(counted);
}

void ApplicationTime::ResetApplicationTime() { Timer() = 0; }

float ApplicationTime::Application_Timer() { return Timer(); }

void ApplicationTime::Update() {
    if (SaveData::User()->Rank == 0 || GetRankTable().Max() <= 0) return;
    // Runs before this frame's time joins the count.
    ActionPointTimer::Calc();
    Timer() += GetRuntime().DeltaTime();
}

}  // namespace Talvane

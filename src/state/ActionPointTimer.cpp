/*
 * Works out regained points and the countdown from one stored recovery time. Calc copies that time
 * and the points from the user record, so it has to run after the record changes and before the
 * other methods are asked.
 */
#include "state/ActionPointTimer.h"

#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <cmath>

namespace {

DateTime& RecoveryTime() {
    static DateTime time = ZeroDateTime();
    return time;
}

double ElapsedSeconds(DateTime now) { return std::chrono::duration<double>(now - RecoveryTime()).count(); }

// Seconds left to the next point plus one, so the countdown never reads 0:00.
double CountdownSeconds(DateTime now) {
    // With 0 seconds elapsed this is 301, shown as 5:01; with 299.5 elapsed it is 1.5, shown as
    // 0:01.
    return ActionPointTimer::ACTION_POINT_RECOVERY_INTERVAL -
           std::fmod(ElapsedSeconds(now), ActionPointTimer::ACTION_POINT_RECOVERY_INTERVAL) + 1;
}

}  // namespace

void ActionPointTimer::Calc() {
    // Without a maximum the stored time and points stay as they are.
    if (SaveData::GetMaxAp() == 0) return;
    const SaveUser& user = *SaveData::User();
    if (RecoveryTime() != user.ActionPointRecoveryTime) {
        RecoveryTime() = user.ActionPointRecoveryTime;
        SaveData::LocalActionPoint() = user.ActionPoint;
    } else if (SaveData::LocalActionPoint() != user.ActionPoint) {
        SaveData::LocalActionPoint() = user.ActionPoint;
    }
}

double ActionPointTimer::GetLocalAddAP(DateTime now) {
    const double regained = std::trunc(ElapsedSeconds(now) / ACTION_POINT_RECOVERY_INTERVAL);
    const int32_t max = SaveData::GetMaxAp();
    // Points above the maximum gain nothing; the cap below would otherwise go negative.
    if (SaveData::User()->ActionPoint > max) return 0;
    const int32_t local = SaveData::LocalActionPoint();
    // With 98 settled points, a maximum of 100 and 5 regained, the answer is 2.
    return regained + local <= max ? regained : max - local;
}

double ActionPointTimer::GetMinite(DateTime now) { return std::trunc(CountdownSeconds(now) / 60); }

double ActionPointTimer::GetSeconds(DateTime now) { return std::trunc(std::fmod(CountdownSeconds(now), 60)); }

double ActionPointTimer::ToRoundDown(double dValue, int iDigits) {
    const double scale = std::pow(10.0, iDigits);
    return std::trunc(dValue * scale) / scale;
}

DateTime ActionPointTimer::ActionPointRecoveryTime() { return RecoveryTime(); }

void ActionPointTimer::Reset() { RecoveryTime() = ZeroDateTime(); }

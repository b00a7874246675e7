/*
 * Answers the shell's questions about action points; each time-dependent getter takes its own
 * fresh reading of the clock it was given.
 */
#include "state/ActionPointTimerSource.h"

#include "state/ActionPointTimer.h"
#include "state/RankTable.h"
#include "state/SaveData.h"

// The function must not be empty, since calling an empty std::function throws
// std::bad_function_call.
ActionPointTimerSource::ActionPointTimerSource(std::function<DateTime()> applicationTime)
    : applicationTime_(std::move(applicationTime)) {}

bool ActionPointTimerSource::HasRankTable() const { return GetRankTable().Max() > 0; }
int32_t ActionPointTimerSource::CurrentAp() const { return SaveData::GetCurrentAp(applicationTime_()); }
int32_t ActionPointTimerSource::MaxAp() const { return SaveData::GetMaxAp(); }
double ActionPointTimerSource::TimerMinutes() const { return ActionPointTimer::GetMinite(applicationTime_()); }
double ActionPointTimerSource::TimerSeconds() const { return ActionPointTimer::GetSeconds(applicationTime_()); }

/*
 * Maps an hour to a login window and keeps the windows already reported, each at most once, so
 * that a due window is sent a single time.
 */
#include "state/SaveLoginTermSendLog.h"

#include "state/SaveData.h"

#include <algorithm>

LoginTerm SaveLoginTermSendLog::GetCurrentTerm(DateTime now) {
    // What is left after taking off midnight, in whole hours: 09:59 gives 9 and still counts,
    // 10:00 gives 10 and does not.
    const auto hour = date::make_time(now - date::floor<date::days>(now)).hours().count();
    if (hour >= 7 && hour <= 9) return LoginTerm::Between07to09;
    if (hour >= 12 && hour <= 14) return LoginTerm::Between12to14;
    if (hour >= 19 && hour <= 21) return LoginTerm::Between19to21;
    return LoginTerm::Other;
}

bool SaveLoginTermSendLog::ShouldSendCurrentTerm(DateTime now) const {
    if (!SaveData::ServerTime()) return false;
    const LoginTerm term = GetCurrentTerm(now);
    return term != LoginTerm::Other && std::find(log_.begin(), log_.end(), term) == log_.end();
}

void SaveLoginTermSendLog::Add(LoginTerm term) {
    if (std::find(log_.begin(), log_.end(), term) == log_.end()) log_.push_back(term);
}

#pragma once
// The two moments the quest-progress rules compare event periods with: the application clock and the
// time the quest map scene last started. The shell and the quest record register them at start-up.

#include "net/DateTime.h"
#include "state/SaveData.h"
#include "state/SeamRegistration.h"

class QuestProgressClock {
public:
    virtual ~QuestProgressClock() = default;
    /// Until the shell registers its clock, the clock stands on the last server time.
    virtual DateTime GetApplicationTime() const { return SaveData::ServerTime().value_or(ZeroDateTime()); }
    /// The QuestMapStartAt of the quest record: the default date-time until the quest map has started.
    virtual DateTime QuestMapStartAt() const { return ZeroDateTime(); }
};

/// nullptr restores the default; the clock must outlive its registration.
inline void SetQuestProgressClock(QuestProgressClock* clock) { SeamRegistration<QuestProgressClock>::Set(clock); }
inline QuestProgressClock& GetQuestProgressClock() { return SeamRegistration<QuestProgressClock>::Get(); }

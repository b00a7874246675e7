#pragma once
// The quest event periods of the user data, which the events keep. Until the events register
// themselves at start-up, the periods are not kept.

#include "net/RewardRecords.h"
#include "net/WireTypes.h"
#include "state/SeamRegistration.h"

class QuestEventPeriods {
public:
    virtual ~QuestEventPeriods() = default;
    /// Replaces the held periods.
    virtual void SetQuestEventPeriodList(const net::wire::List<net::wire::QuestEventPeriodListData>& /*periods*/) {}
};

/// nullptr restores the default; the holder must outlive its registration.
inline void SetQuestEventPeriods(QuestEventPeriods* periods) { SeamRegistration<QuestEventPeriods>::Set(periods); }
inline QuestEventPeriods& GetQuestEventPeriods() { return SeamRegistration<QuestEventPeriods>::Get(); }

#pragma once
// The event screens the quest map opens. The events folder sits above the quest screens and
// registers its answers at start-up; until then nothing opens.

#include "content/QuestEventType.h"
#include "state/SeamRegistration.h"

#include <cstdint>

class ViewBase;

class QuestEvents {
public:
    virtual ~QuestEvents() = default;
    /// Asks for the top screen of the event period.
    virtual void StartEventTopRequest(int32_t /*eventPeriodId*/, QuestEventType /*type*/) {}
    /// The small event banner of the period, not shown yet and without parent; nullptr for no banner.
    virtual ViewBase* CreateBannerSmall(int32_t /*eventPeriodId*/, bool /*autoScroll*/) { return nullptr; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetQuestEvents(QuestEvents* events) { SeamRegistration<QuestEvents>::Set(events); }
inline QuestEvents& GetQuestEvents() { return SeamRegistration<QuestEvents>::Get(); }

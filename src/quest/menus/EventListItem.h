#pragma once
// An entry of an event-period list: the period's banner on a view whose root carries its button.
// The events screens build the real entry; until they register, a plain one stands in.

#include "shell/ViewBase.h"

#include <cstdint>

/// Main thread only.
class EventListItem : public ViewBase {
public:
    /// The entry of the period at the scene root, not shown yet, through the quest events; nullptr
    /// when none could be built.
    static EventListItem* Create(int32_t eventPeriodId);

    int32_t EventPeriodId() const { return m_EventPeriodId; }
    void SetEventPeriodId(int32_t eventPeriodId) { m_EventPeriodId = eventPeriodId; }

private:
    int32_t m_EventPeriodId = 0;
};

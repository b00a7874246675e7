#pragma once
// The top popup of an event period: its board, the user's points, the time left, the point rewards,
// the exchange, the rule page and the small banner. One top at a time.

#include "content/QuestEventType.h"
#include "shell/ViewBase.h"

#include <cstdint>

/// Main thread only.
class EventTop final : public ViewBase {
public:
    /// Asks "event/eventTop" for the period and opens its top; nothing while a request or a top runs.
    static void StartEventTopRequest(int32_t eventId, QuestEventType type);
    /// True from a request until its top closes (or the request fails).
    static bool Exec();
    /// The period of the last request.
    static int32_t EventId();
    /// The open top; nullptr when none.
    static EventTop* Find();
    /// Clears the statics; for tests.
    static void Reset();

    /// Hands the small banner back to the quest map's header.
    void PopUpBannerDisappear();

private:
    static bool m_Exec;
    static int32_t m_EventId;
    static QuestEventType m_QuestEventType;
};

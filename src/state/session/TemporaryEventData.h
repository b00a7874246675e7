#pragma once
// The limited-time events of the session: the event periods the login reported, the last event top
// answer and the event an in-app link asks the quest map to open.

#include "engine/Result.h"
#include "net/DateTime.h"
#include "net/RewardRecords.h"
#include "net/WireTypes.h"

#include <cstdint>
#include <optional>
#include <string>

/// Static holder, main thread only, never written to disk; it lives for the process and nothing clears
/// it when the title returns. Dates are compared with the application clock by the screens that read it.
class TemporaryEventData {
public:
    using PeriodList = net::wire::List<net::wire::QuestEventPeriodListData>;

    /// Every period of the last login's user data, in the server's order; each login replaces it whole.
    static PeriodList& QuestEventPeriodList();
    /// The answer of the last successful event top request; none before the first.
    static std::optional<net::wire::EventTopData>& EventTop();
    /// The pending event link: a decimal event period id or "attribute_boss_battle"; empty for none.
    static std::string& BannaerLinkQuestEvent();

    /// The date of the first period in the list with the id. Fails for an id no period has and for a
    /// date text that does not read; callers log and skip.
    static engine::Result<DateTime> GetGateOpen(int32_t id);
    static engine::Result<DateTime> GetGateClose(int32_t id);
    static engine::Result<DateTime> GetStartAt(int32_t id);
    static engine::Result<DateTime> GetEndAt(int32_t id);

    /// Tests only: an empty list, no event top, no link.
    static void Reset();
};

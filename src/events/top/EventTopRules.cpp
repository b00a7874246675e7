/*
 * Works out what the event top shows from its arguments, the session's period list and the master
 * tables. It stores nothing, so each call searches the lists afresh and sees their current rows.
 * Lookups take the first match in list order and report a missing row as nullptr or an empty
 * optional.
 */
#include "events/top/EventTopRules.h"

#include "content/MasterData.h"
#include "content/MasterEventTop.h"
#include "content/MasterExchange.h"
#include "content/MasterPointReward.h"
#include "state/session/TemporaryEventData.h"

#include <fmt/format.h>

#include <algorithm>

namespace EventTopRules {

namespace {
/// The exchange the element battle's alchemy button opens.
constexpr int32_t EventExchangeId = 1;
}  // namespace

// Shorter ids are padded with zeros, so 123 gives "Download/Event/Pack_ev00123"; an id longer than
// five digits is not cut.
std::string EventBundlePath(int32_t eventId) { return fmt::format("Download/Event/Pack_ev{:05d}", eventId); }

EventTopLayout LayoutOf(QuestEventType type) {
    switch (type) {
    case QuestEventType::ScenarioEvent:
    case QuestEventType::BossEvent: return EventTopLayout::Ordinary;
    case QuestEventType::EvilGodEvent: return EventTopLayout::ElementBattle;
    case QuestEventType::KeyEvent: return EventTopLayout::Key;
    default: return EventTopLayout::Unplaced;
    }
}

bool HasOrdinarySubPanel(QuestEventType type) {
    return type == QuestEventType::ScenarioEvent || type == QuestEventType::BossEvent;
}

// Each part is cut down, not rounded: 90 minutes give Hours 1, and 59.9 seconds give Seconds 59.
// Days are not wrapped, so 50 hours give Days 2. For a negative span the casts and remainders
// yield zero or negative parts, none reaches 1, and the result is Expired.
EventTimeLeft TimeLeft(std::chrono::microseconds left) {
    using namespace std::chrono;
    const int64_t days = duration_cast<duration<int64_t, std::ratio<86400>>>(left).count();
    const int64_t hours = duration_cast<std::chrono::hours>(left).count() % 24;
    const int64_t minutes = duration_cast<std::chrono::minutes>(left).count() % 60;
    const int64_t seconds = duration_cast<std::chrono::seconds>(left).count() % 60;
    if (days >= 1) return {EventTimeUnit::Days, days};
    if (hours >= 1) return {EventTimeUnit::Hours, hours};
    if (minutes >= 1) return {EventTimeUnit::Minutes, minutes};
    if (seconds >= 1) return {EventTimeUnit::Seconds, seconds};
    return {};
}

// A threshold equal to the total counts as reached: with 100, 300, 500 and a total of 100 the
// answer is 200, and with 500 it is 500. The list is not sorted here, so 500, 300 with a total of
// 100 gives 400.
int64_t NextPoints(int64_t total, const std::vector<int32_t>& thresholds) {
    for (const int32_t threshold : thresholds)
        if (threshold > total) return threshold - total;
    return total;
}

int32_t TreasureCount(int32_t owned) { return std::clamp(owned, 0, 9999); }

// The pointer leads into the session's list, not to a copy, so it must not be kept across a change
// of that list.
const net::wire::QuestEventPeriodListData* FindPeriod(int32_t eventId) {
    for (const auto& period : TemporaryEventData::QuestEventPeriodList())
        if (period.id == eventId) return &period;
    return nullptr;
}

std::optional<QuestEventType> PeriodType(int32_t eventId) {
    const auto* period = FindPeriod(eventId);
    if (!period) return std::nullopt;
    // The stored number is cast without a range check; a kind LayoutOf does not name ends up as
    // Unplaced.
    return static_cast<QuestEventType>(period->event_type);
}

std::shared_ptr<const MasterEventTop> FindEventTop(int32_t eventId) {
    for (const auto& row : MasterData::eventTop())
        if (row && row->quest_event_period_id() == eventId) return row;
    return nullptr;
}

std::vector<int32_t> PointThresholds(int32_t eventId) {
    std::vector<int32_t> thresholds;
    for (const auto& row : MasterData::pointReward())
        if (row && row->quest_event_period_id() == eventId) thresholds.push_back(row->point_num());
    return thresholds;
}

std::vector<int32_t> TreasureIds(const MasterEventTop& row) {
    std::vector<int32_t> ids;
    // Zero marks an unused column. Skipping it closes the gap, so 5, 0, 7, 0 becomes 5, 7 and an
    // index no longer tells the column.
    for (const int32_t id : {row.event_treasure_1(), row.event_treasure_2(), row.event_treasure_3(), row.event_treasure_4()})
        if (id != 0) ids.push_back(id);
    return ids;
}

std::shared_ptr<const MasterExchange> ExchangeFor(int32_t eventId, bool alchemy) {
    int32_t exchangeId = EventExchangeId;
    // The alchemy button needs no event row, so its exchange is found even for a period without
    // one.
    if (!alchemy) {
        const auto top = FindEventTop(eventId);
        if (!top) return nullptr;
        exchangeId = top->exchange_id();
    }
    for (const auto& row : MasterData::exchange())
        if (row && row->id() == exchangeId) return row;
    return nullptr;
}

std::string RuleLink(const MasterEventTop& row, int32_t eventId) { return row.eventrule() + "/" + std::to_string(eventId); }

}  // namespace EventTopRules

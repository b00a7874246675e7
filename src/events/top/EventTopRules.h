#pragma once
// The event top's pure rules: which layout an event kind gets, the one unit of the countdown, the
// points still needed for the next point reward, the shown count of a treasure, and the event's rows.

#include "content/QuestEventType.h"
#include "net/RewardRecords.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MasterEventTop;
class MasterExchange;

/// Which part of the event top holds the board and the sub panel.
enum class EventTopLayout { Ordinary, ElementBattle, Key, Unplaced };

/// The countdown's shown unit; Expired once the event has ended.
enum class EventTimeUnit { Days, Hours, Minutes, Seconds, Expired };

struct EventTimeLeft {
    EventTimeUnit unit = EventTimeUnit::Expired;
    int64_t number = 0;  ///< the decimal value of the unit's part; 0 when expired
    friend bool operator==(const EventTimeLeft&, const EventTimeLeft&) = default;
};

namespace EventTopRules {

/// "Download/Event/Pack_ev" and the period id in five digits.
std::string EventBundlePath(int32_t eventId);
/// Scenario and boss events the ordinary part, element battles theirs, key events theirs; the other
/// kinds are placed in no holder.
EventTopLayout LayoutOf(QuestEventType type);
/// Whether the sub panel shows its ordinary part (points, treasures, exchange and rewards).
bool HasOrdinarySubPanel(QuestEventType type);
/// The largest unit whose part of the span is at least 1; Expired when none is (the span under a
/// second or negative).
EventTimeLeft TimeLeft(std::chrono::microseconds left);
/// The first threshold in table order above the total, minus the total; the total itself when none
/// lies above it.
int64_t NextPoints(int64_t total, const std::vector<int32_t>& thresholds);
/// The owned count capped at 9999, never below 0.
int32_t TreasureCount(int32_t owned);

/// The first period of the session's list with the id; nullptr when none.
const net::wire::QuestEventPeriodListData* FindPeriod(int32_t eventId);
/// The kind of the period in the session's list; none without the period.
std::optional<QuestEventType> PeriodType(int32_t eventId);
/// The first "event_top.csv" row of the period; nullptr when none.
std::shared_ptr<const MasterEventTop> FindEventTop(int32_t eventId);
/// The period's "point_reward.csv" thresholds in table order.
std::vector<int32_t> PointThresholds(int32_t eventId);
/// The non-zero treasure material ids of the row, in column order.
std::vector<int32_t> TreasureIds(const MasterEventTop& row);
/// The exchange a sub panel button opens: the event's own (its row's exchange_id), or for the
/// element battle's alchemy button the fixed exchange 1; nullptr when the row is missing.
std::shared_ptr<const MasterExchange> ExchangeFor(int32_t eventId, bool alchemy);
/// The notice page's link: the row's page path, "/", the id in decimal.
std::string RuleLink(const MasterEventTop& row, int32_t eventId);

}  // namespace EventTopRules

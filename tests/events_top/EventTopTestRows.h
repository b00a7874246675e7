/*
 * Fills the process-wide tables of TemporaryEventData and MasterData with fixed rows, so an event
 * top test can run without loading content. PutEventRows replaces each table it touches as a
 * whole, which means a second call leaves one set of rows, not two. The smaller helpers build
 * single rows and touch no shared state. Because the tables outlive a test, ClearEventRows has to
 * run afterwards, or the next test starts with these rows.
 */
#pragma once
// The periods and master rows the event top tests stand on: events 1 (scenario), 2 (boss), 6 (key)
// and 10 (element battle) with their event rows, point thresholds, exchanges, treasure materials and
// event 1's reward character.

#include "content/MasterData.h"
#include "content/MasterEventTop.h"
#include "content/MasterExchange.h"
#include "content/MasterMaterial.h"
#include "content/MasterPointReward.h"
#include "content/MasterRewardCharacter.h"
#include "net/DateTime.h"
#include "state/session/TemporaryEventData.h"

#include <date/date.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace events_top_test {

// The cut to whole seconds matters: with a finer clock, %S would print a fraction as well, and the
// text would differ in form from the fixed dates below.
inline std::string DateText(DateTime at) {
    return date::format("%Y-%m-%d %H:%M:%S", std::chrono::floor<std::chrono::seconds>(at));
}

// Only the end varies. An endAt in the past gives a period that is over while its gate stays open
// until 2099.
inline net::wire::QuestEventPeriodListData Period(int32_t id, QuestEventType type, DateTime endAt) {
    net::wire::QuestEventPeriodListData period;
    period.id = id;
    period.title = "event " + std::to_string(id);
    period.event_type = static_cast<int32_t>(type);
    period.sort_no = id;
    period.gate_open = "2020-01-01 00:00:00";
    period.start_at = "2020-01-01 00:00:00";
    period.end_at = DateText(endAt);
    period.gate_close = "2099-01-01 00:00:00";
    return period;
}

// The list is padded with zeros to four entries, so {} gives four zeros and indexing up to 3 is
// valid; entries past the fourth are cut off.
inline std::shared_ptr<const MasterEventTop> EventRow(int32_t periodId, std::vector<int32_t> treasures, int32_t exchangeId) {
    treasures.resize(4, 0);
    return std::make_shared<MasterEventTop>(periodId, periodId, "bg", treasures[0], treasures[1], treasures[2], treasures[3],
                                            exchangeId, "event/rule");
}

/// The four periods ending at endAt, their rows, thresholds 100, 300, 500 for event 1 and 100, 200
/// for event 2, exchanges 1 to 3 and materials 5 (SR) and 7 (LE).
inline void PutEventRows(DateTime endAt) {
    // A reference to the live list, so the changes below take effect at once.
    auto& periods = TemporaryEventData::QuestEventPeriodList();
    periods.clear();
    periods.push_back(Period(1, QuestEventType::ScenarioEvent, endAt));
    periods.push_back(Period(2, QuestEventType::BossEvent, endAt));
    periods.push_back(Period(6, QuestEventType::KeyEvent, endAt));
    periods.push_back(Period(10, QuestEventType::EvilGodEvent, endAt));
    // Event 6 has a period but no row here. Events 2 and 10 share exchange 3.
    MasterData::eventTop() = {EventRow(1, {5, 0, 7, 0}, 2), EventRow(2, {}, 3), EventRow(10, {}, 3)};
    // The arguments are id, period, group, tab and points, so event 1 has 100 and 300 in tab 1 and
    // 500 in tab 2.
    MasterData::pointReward() = {std::make_shared<MasterPointReward>(1, 1, 1, 1, 100),
                                 std::make_shared<MasterPointReward>(2, 1, 2, 1, 300),
                                 std::make_shared<MasterPointReward>(3, 1, 3, 2, 500),
                                 std::make_shared<MasterPointReward>(4, 2, 4, 1, 100),
                                 std::make_shared<MasterPointReward>(5, 2, 5, 1, 200)};
    MasterData::exchange() = {std::make_shared<MasterExchange>(1, "2020-01-01 00:00:00", "2099-01-01 00:00:00", ExchangeType::Alchemy, 0),
                              std::make_shared<MasterExchange>(2, "2020-01-01 00:00:00", "2099-01-01 00:00:00", ExchangeType::Event, 0),
                              std::make_shared<MasterExchange>(3, "2020-01-01 00:00:00", "2099-01-01 00:00:00", ExchangeType::Event, 0)};
    MasterData::rewardCharacter() = {std::make_shared<MasterRewardCharacter>(1, 1, 9001, 1000, 0, "")};
    // Indexing only adds or overwrites, so older materials have to be cleared first. Ids 5 and 7
    // are the ones event 1's row names.
    MasterData::materialList().clear();
    MasterData::materialList()[5] = std::make_shared<MasterMaterial>(5, "星のかけら", Rarity::SR, "");
    MasterData::materialList()[7] = std::make_shared<MasterMaterial>(7, "月のしずく", Rarity::LE, "");
}

// Empties what PutEventRows fills; a table added there needs its line here too.
inline void ClearEventRows() {
    TemporaryEventData::Reset();
    MasterData::eventTop().clear();
    MasterData::pointReward().clear();
    MasterData::exchange().clear();
    MasterData::materialList().clear();
    MasterData::rewardCharacter().clear();
}

}  // namespace events_top_test

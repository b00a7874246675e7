/*
 * Holds the event periods, the event top answer and the pending link in one static object, and
 * reads dates out of the periods on request. The accessors give writable references to the
 * holders. The four date getters differ only in the field they pass to DateOf, which finds the
 * period and parses its text at each call, so a replaced list takes effect at once.
 */
#include "state/session/TemporaryEventData.h"

#include <algorithm>

namespace {

struct EventHolders {
    TemporaryEventData::PeriodList periods;
    std::optional<net::wire::EventTopData> eventTop;
    std::string link;
};

EventHolders& Events() {
    static EventHolders holders;
    return holders;
}

using DateField = net::wire::Text net::wire::QuestEventPeriodListData::*;

// The member pointer selects the text to read, and the name serves only the error message, so the
// two must match at each caller.
engine::Result<DateTime> DateOf(int32_t id, DateField field, const char* name) {
    const auto& periods = Events().periods;
    const auto period = std::find_if(periods.begin(), periods.end(), [id](const auto& entry) { return entry.id == id; });
    if (period == periods.end()) return engine::Fail("event periods: no period has the id " + std::to_string(id));
    const net::wire::Text& text = (*period).*field;
    // An absent text and an unreadable one take the same path to the failure below; the absent one
    // is quoted as "".
    if (const auto date = text ? TryParseDateTime(*text) : std::nullopt) return *date;
    return engine::Fail("event periods: the " + std::string(name) + " of period " + std::to_string(id) +
                        " is no date: \"" + text.value_or("") + "\"");
}

}  // namespace

TemporaryEventData::PeriodList& TemporaryEventData::QuestEventPeriodList() { return Events().periods; }
std::optional<net::wire::EventTopData>& TemporaryEventData::EventTop() { return Events().eventTop; }
std::string& TemporaryEventData::BannaerLinkQuestEvent() { return Events().link; }

engine::Result<DateTime> TemporaryEventData::GetGateOpen(int32_t id) {
    return DateOf(id, &net::wire::QuestEventPeriodListData::gate_open, "gate_open");
}
engine::Result<DateTime> TemporaryEventData::GetGateClose(int32_t id) {
    return DateOf(id, &net::wire::QuestEventPeriodListData::gate_close, "gate_close");
}
engine::Result<DateTime> TemporaryEventData::GetStartAt(int32_t id) {
    return DateOf(id, &net::wire::QuestEventPeriodListData::start_at, "start_at");
}
engine::Result<DateTime> TemporaryEventData::GetEndAt(int32_t id) {
    return DateOf(id, &net::wire::QuestEventPeriodListData::end_at, "end_at");
}

// Assigns into the existing object, so references to the three holders stay valid, but pointers to
// single periods do not.
void TemporaryEventData::Reset() { Events() = EventHolders{}; }

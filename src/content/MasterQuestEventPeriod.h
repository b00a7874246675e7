#pragma once
// One row of "quest_event_period.csv": the period of an event; a moment t is inside when start_at <= t < end_at.

#include "content/QuestEventType.h"
#include "net/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterQuestEventPeriod {
public:
    MasterQuestEventPeriod(int32_t id, std::string title, QuestEventType event_type, int32_t sort_no,
                           std::string gate_open, std::string start_at, std::string end_at, std::string gate_close,
                           int32_t quest_event_episode_id);
    /// The current row of "quest_event_period.csv"; throws what the reader's getters and the conversions throw.
    static std::shared_ptr<const MasterQuestEventPeriod> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& title() const { return title_; }
    QuestEventType event_type() const { return event_type_; }
    int32_t sort_no() const { return sort_no_; }
    const DateTime& gate_open() const { return gate_open_; }
    const DateTime& start_at() const { return start_at_; }
    const DateTime& end_at() const { return end_at_; }
    const DateTime& gate_close() const { return gate_close_; }
    int32_t quest_event_episode_id() const { return quest_event_episode_id_; }

private:
    int32_t id_;
    std::string title_;
    QuestEventType event_type_;
    int32_t sort_no_;
    DateTime gate_open_;
    DateTime start_at_;
    DateTime end_at_;
    DateTime gate_close_;
    int32_t quest_event_episode_id_;
};

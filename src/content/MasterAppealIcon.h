#pragma once
// One row of "appeal_icon.csv": a notice icon of the main menu with its place, priority, text,
// parameter and display period.

#include "net/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterAppealIcon {
public:
    /// start_at and end_at are parsed leniently: a text that is no date-time gives the zero date-time.
    MasterAppealIcon(int32_t id, int32_t display_id, int32_t priority_no, std::string text, std::string param,
                     const std::string& start_at, const std::string& end_at);
    /// The current row of "appeal_icon.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterAppealIcon> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// Which notice icon of the main menu the row drives.
    int32_t display_id() const { return display_id_; }
    /// The main menu takes the rows by ascending priority_no.
    int32_t priority_no() const { return priority_no_; }
    const std::string& text() const { return text_; }
    /// Parts joined by "_".
    const std::string& param() const { return param_; }
    const DateTime& start_at() const { return start_at_; }
    const DateTime& end_at() const { return end_at_; }

    /// start_at <= now < end_at, now taken from the application clock.
    bool IsInPeriod(const DateTime& now) const;

private:
    int32_t id_;
    int32_t display_id_;
    int32_t priority_no_;
    std::string text_;
    std::string param_;
    DateTime start_at_;
    DateTime end_at_;
};

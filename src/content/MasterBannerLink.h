#pragma once
// One row of "banner.csv": a banner of the banner strip, its display period, order and in-app link.

#include "net/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterBannerLink {
public:
    /// start_at and end_at are parsed leniently: a text that is no date-time gives the zero date-time.
    MasterBannerLink(int32_t id, const std::string& start_at, const std::string& end_at, int32_t sort_no,
                     std::string link, std::string param_1, std::string param_2);
    /// The current row of "banner.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterBannerLink> FromRow(const TableCsvReader& reader);

    /// The banner's number, its position in the file counted from 1.
    int32_t id() const { return id_; }
    const DateTime& start_at() const { return start_at_; }
    /// Excluded from the period; an empty cell closes it at once.
    const DateTime& end_at() const { return end_at_; }
    int32_t sort_no() const { return sort_no_; }
    const std::string& link() const { return link_; }
    const std::string& param_1() const { return param_1_; }
    const std::string& param_2() const { return param_2_; }

    /// start_at <= now < end_at, now taken from the application clock.
    bool IsInPeriod(const DateTime& now) const;

private:
    int32_t id_;
    DateTime start_at_;
    DateTime end_at_;
    int32_t sort_no_;
    std::string link_;
    std::string param_1_;
    std::string param_2_;
};

#pragma once
// The running treasure-hunt period, as the gacha scene's treasure info names it.

#include "net/DateTime.h"

#include <cstdint>
#include <string>

class TemporaryTreasureHunt {
public:
    /// Times that do not parse give the zero date-time.
    TemporaryTreasureHunt(int32_t id, const std::string& start_at, const std::string& end_at);

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    DateTime start_at() const { return start_at_; }
    void set_start_at(DateTime value) { start_at_ = value; }
    DateTime end_at() const { return end_at_; }
    void set_end_at(DateTime value) { end_at_ = value; }

private:
    int32_t id_ = 0;
    DateTime start_at_;
    DateTime end_at_;
};

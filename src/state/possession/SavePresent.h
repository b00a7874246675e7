#pragma once
// One present of the present box: a reward the server granted and the player has not yet taken, or one
// of the receive log.

#include "engine/Result.h"
#include "net/DateTime.h"
#include "net/WireEnums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace net::wire { struct UserPresent; }

class SavePresent {
public:
    /// Ticks are 100-nanosecond intervals since midnight of January 1 of year 1.
    static int64_t ToTicks(DateTime time);
    static DateTime FromTicks(int64_t ticks);

    /// An empty present: every field at its default.
    SavePresent() = default;
    /// The record of Create; throws std::invalid_argument with Create's message where Create fails.
    explicit SavePresent(const net::wire::UserPresent& row);
    /// An id that is no whole number gives an empty present (logged) and is no failure. A present_id,
    /// present_num or present_type that does not parse, or a time that is given but does not parse, fails
    /// with a message naming the member.
    static engine::Result<std::shared_ptr<SavePresent>> Create(const net::wire::UserPresent& row);

    /// Taking the present would pass a holding cap: 99999999 gems, 99999 of an item or material (or of
    /// the replacement item of a character or stone already held), the equipment storage size; a
    /// character or stone held already whose master row has no replacement item, one being all there can
    /// be. Never for the soft currency, nor for a character or stone not held.
    bool IsPossessionOver() const;

    /// Before the stored form is written: the ticks of each time that is set.
    void StoreTicks();
    /// After the stored form is read: created_time from its ticks, the optional times from ticks not 0.
    void RestoreTimes();

    int32_t id = 0;
    int32_t present_id = 0;
    net::wire::PresentType present_type{};
    int32_t present_num = 0;
    /// None reads as empty.
    std::string text;
    DateTime created_time = ZeroDateTime();
    /// None for a present that never expires.
    std::optional<DateTime> expire_time;
    /// Set by the present screen when the player takes it.
    std::optional<DateTime> received_time;
    int64_t expire_time_ticks = 0;
    int64_t created_time_ticks = 0;
    int64_t received_time_ticks = 0;

private:
    static engine::Result<SavePresent> Parse(const net::wire::UserPresent& row);
};

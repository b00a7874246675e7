#pragma once
// The granted login bonus of the regular board, and one granted board of an event.

#include <cstdint>

namespace net::wire {
struct UserLoginBonus;
struct UserLoginBonusEvent;
}  // namespace net::wire

class SaveLoginBonus {
public:
    SaveLoginBonus() = default;
    /// Numbers that are none or not decimal read as 0.
    explicit SaveLoginBonus(const net::wire::UserLoginBonus& row);

    int32_t login_bonus_sheet_id = 0;
    int32_t loop_cnt = 0;
    int32_t days = 0;
};

class SaveLoginBonusEvent {
public:
    SaveLoginBonusEvent() = default;
    /// Numbers that are none or not decimal read as 0; sort_no stays 0.
    explicit SaveLoginBonusEvent(const net::wire::UserLoginBonusEvent& row);

    int32_t login_bonus_event_id = 0;
    int32_t days = 0;
    /// Not sent by the server: the login-bonus screens fill it from their event table.
    int32_t sort_no = 0;
};

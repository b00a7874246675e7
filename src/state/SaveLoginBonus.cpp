/*
 * Builds the login bonus records from the server's rows, passing each text through the same
 * lenient parser so that a bad number cannot stop the load.
 */
#include "state/SaveLoginBonus.h"

#include "net/RewardRecords.h"
#include "state/LenientNumber.h"

SaveLoginBonus::SaveLoginBonus(const net::wire::UserLoginBonus& row)
    : login_bonus_sheet_id(ParseInt32Leniently(row.login_bonus_sheet_id)),
      loop_cnt(ParseInt32Leniently(row.loop_cnt)),
      days(ParseInt32Leniently(row.days)) {}

SaveLoginBonusEvent::SaveLoginBonusEvent(const net::wire::UserLoginBonusEvent& row)
    : login_bonus_event_id(ParseInt32Leniently(row.login_bonus_event_id)), days(ParseInt32Leniently(row.days)) {}

#pragma once
// Which rows the regular board shows: a sheet's rewards, and the sheet that follows a completed one.

#include "engine/Result.h"
#include "events/loginbonus/LoginBonusTables.h"

#include <cstdint>
#include <vector>

class SaveLoginBonus;

class LoginBonusNextSheet {
public:
    /// The sheet's reward rows in file order.
    static std::vector<TemporaryLoginBonusReward> RewardsOf(const std::vector<TemporaryLoginBonusReward>& rows,
                                                           int32_t sheetId);
    /// The sheet after the user's current one: the periods running tomorrow each name their first
    /// sheet (the last such period decides); among the first running period's sheets, when it has
    /// several, the first whose loop count exceeds the user's wins, and a period with one sheet gives
    /// that sheet. Without a running period the current sheet again. Fails on a period date that is
    /// no date-time.
    static engine::Result<int32_t> Choose(const std::vector<TemporaryLoginBonus>& periods,
                                          const std::vector<TemporaryLoginBonusSheet>& sheets,
                                          const SaveLoginBonus& bonus, DateTime tomorrow);
};

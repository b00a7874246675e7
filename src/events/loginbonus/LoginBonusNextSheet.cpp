/*
 * Picks rows for the regular board from tables already read. RewardsOf filters by sheet, while
 * Choose works in two passes: the first walks the periods and notes the first one running
 * tomorrow, the second refines the result among that period's sheets. Each pass overwrites the
 * same result, which starts as the user's current sheet.
 */
#include "events/loginbonus/LoginBonusNextSheet.h"

#include "state/SaveLoginBonus.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// Ids and loop counts are texts in the sheet table; compared as numbers where both read as one.
bool SameId(const std::string& a, const std::string& b) {
    // As numbers "01" and "1" match; if either text is no integer, the texts must be identical.
    const auto left = LoginBonusTables::ParseId(a);
    const auto right = LoginBonusTables::ParseId(b);
    return left && right ? *left == *right : a == b;
}

}  // namespace

std::vector<TemporaryLoginBonusReward> LoginBonusNextSheet::RewardsOf(const std::vector<TemporaryLoginBonusReward>& rows,
                                                                     int32_t sheetId) {
    std::vector<TemporaryLoginBonusReward> rewards;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(rewards),
                 [sheetId](const TemporaryLoginBonusReward& row) { return row.LoginBonusSheetId == sheetId; });
    return rewards;
}

engine::Result<int32_t> LoginBonusNextSheet::Choose(const std::vector<TemporaryLoginBonus>& periods,
                                                    const std::vector<TemporaryLoginBonusSheet>& sheets,
                                                    const SaveLoginBonus& bonus, DateTime tomorrow) {
    int32_t next = bonus.login_bonus_sheet_id;
    const auto setNext = [&next](const TemporaryLoginBonusSheet& sheet) {
        // A sheet whose id is no integer leaves the earlier choice in place.
        if (const auto id = LoginBonusTables::ParseId(sheet.Id)) next = *id;
    };
    const TemporaryLoginBonus* firstRunning = nullptr;
    for (const TemporaryLoginBonus& period : periods) {
        const auto start = LoginBonusTables::ParseDate(period.StartAt);
        const auto end = LoginBonusTables::ParseDate(period.EndAt);
        if (!start || !end)
            return engine::Fail("login_bonus.csv: period " + period.Id + " has a start or end that is no date-time: '" +
                                (start ? period.EndAt : period.StartAt) + "'");
        // Both bounds are exclusive: a period starting or ending exactly at tomorrow's time is not
        // running.
        if (!(*start < tomorrow && tomorrow < *end)) continue;
        if (!firstRunning) firstRunning = &period;
        const auto first = std::find_if(sheets.begin(), sheets.end(), [&](const TemporaryLoginBonusSheet& sheet) {
            return SameId(sheet.LoginBonusId, period.Id);
        });
        if (first != sheets.end()) setNext(*first);
    }
    if (!firstRunning) return next;

    std::vector<const TemporaryLoginBonusSheet*> candidates;
    for (const TemporaryLoginBonusSheet& sheet : sheets)
        if (SameId(sheet.LoginBonusId, firstRunning->Id)) candidates.push_back(&sheet);
    if (candidates.size() == 1) {
        setNext(*candidates.front());
    } else {
        // File order decides. With loop counts 1, 2 and 3 and a user's count of 1, the second
        // sheet is taken; with a count of 3 none exceeds it, and the first pass's choice stands.
        for (const TemporaryLoginBonusSheet* sheet : candidates) {
            const auto loop = LoginBonusTables::ParseId(sheet->LoopCnt);
            if (loop && *loop > bonus.loop_cnt) {
                setNext(*sheet);
                break;
            }
        }
    }
    return next;
}

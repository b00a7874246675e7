/*
 * Copies the server's profile row into typed fields and works out rank progress from them. The
 * constructor and later updates share ApplyServerResponseParam, so a new and a refreshed profile
 * follow the same rules. The progress methods look up the rank table at each call and store
 * nothing.
 */
#include "state/SaveUser.h"

#include "net/AccountRecords.h"
#include "state/LenientNumber.h"
#include "state/RankTable.h"

SaveUser::SaveUser(const net::wire::UserMaster& row) { ApplyServerResponseParam(row); }

void SaveUser::ApplyServerResponseParam(const net::wire::UserMaster& row) {
    Id = ParseInt32Leniently(row.id);
    SearchId = row.search_id;
    Name = row.name;
    Rank = ParseInt32Leniently(row.rank);
    MaxFollwCnt = ParseInt32Leniently(row.max_follow_cnt);
    MaxFollwerCnt = ParseInt32Leniently(row.max_follower_cnt);
    Experience = ParseInt32Leniently(row.experience);
    CurrentStageId = ParseInt32Leniently(row.current_stage_id);
    ActionPoint = ParseInt32Leniently(row.action_point);
    ActionPointRecoveryTime = ParseDateTimeLeniently(row.action_point_recovery_time);
    CntOfLogin = ParseInt32Leniently(row.cnt_of_login);
    CntOfContinueLogin = ParseInt32Leniently(row.cnt_of_continue_login);
    CurrentPartyNumber = ParseInt32Leniently(row.current_party_number);
    LoginAt = ParseDateTimeLeniently(row.login_at);
    Comment = row.comment;
    Tutorial = ParseInt32Leniently(row.tutorial);
    Inventory = ParseInt32Leniently(row.inventory);
    tutorial_completed_at = ParseDateTimeLeniently(row.tutorial_completed_at);
    // Comes after the parse because a number that does not parse also arrives as 0, which is
    // PartyAttribute::Invalid; 1 selects a real team.
    if (CurrentPartyNumber == 0) CurrentPartyNumber = 1;
}

int32_t SaveUser::NextRequireExp() const { return GetRankTable().GetRequiredExp(Rank + 1); }

int32_t SaveUser::PrevRequireExp() const { return GetRankTable().GetRequiredExp(Rank); }

float SaveUser::GetExpRateToNextRank() const {
    // Leaves before NextRequireExp asks the table for a rank above its last one.
    if (Rank >= GetRankTable().Max()) return 1;
    const int32_t previous = PrevRequireExp();
    const int32_t span = NextRequireExp() - previous;
    // A table whose next rank requires no more than this one has no span to measure.
    if (span <= 0) return 1;
    // Experience is a running total, so this rank's threshold comes off first: 150 between
    // thresholds 100 and 300 gives 50 / 200 = 0.25.
    return static_cast<float>(Experience - previous) / static_cast<float>(span);
}

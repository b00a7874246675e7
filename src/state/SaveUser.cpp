#include "state/SaveUser.h"

#include "net/AccountRecords.h"
#include "sdk/core/TryParseInt32.h"
#include "state/RankTable.h"

namespace {

int32_t Number(const net::wire::Text& text) { return text ? Tessera::TryParseInt32(*text).value_or(0) : 0; }

}  // namespace

SaveUser::SaveUser(const net::wire::UserMaster& row) { ApplyServerResponseParam(row); }

void SaveUser::ApplyServerResponseParam(const net::wire::UserMaster& row) {
    Id = Number(row.id);
    SearchId = row.search_id;
    Name = row.name;
    Rank = Number(row.rank);
    MaxFollwCnt = Number(row.max_follow_cnt);
    MaxFollwerCnt = Number(row.max_follower_cnt);
    Experience = Number(row.experience);
    CurrentStageId = Number(row.current_stage_id);
    ActionPoint = Number(row.action_point);
    ActionPointRecoveryTime = ParseDateTimeLeniently(row.action_point_recovery_time);
    CntOfLogin = Number(row.cnt_of_login);
    CntOfContinueLogin = Number(row.cnt_of_continue_login);
    CurrentPartyNumber = Number(row.current_party_number);
    LoginAt = ParseDateTimeLeniently(row.login_at);
    Comment = row.comment;
    Tutorial = Number(row.tutorial);
    Inventory = Number(row.inventory);
    tutorial_completed_at = ParseDateTimeLeniently(row.tutorial_completed_at);
    if (CurrentPartyNumber == 0) CurrentPartyNumber = 1;
}

int32_t SaveUser::NextRequireExp() const { return GetRankTable().GetRequiredExp(Rank + 1); }

int32_t SaveUser::PrevRequireExp() const { return GetRankTable().GetRequiredExp(Rank); }

float SaveUser::GetExpRateToNextRank() const {
    if (Rank >= GetRankTable().Max()) return 1;
    const int32_t previous = PrevRequireExp();
    const int32_t span = NextRequireExp() - previous;
    // A table whose next rank requires no more than this one has no span to measure.
    if (span <= 0) return 1;
    return static_cast<float>(Experience - previous) / static_cast<float>(span);
}

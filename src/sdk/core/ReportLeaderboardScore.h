#pragma once
// One score to report to a leaderboard; the outcome is only logged.

#include <cstdint>
#include <string>
#include <utility>

namespace Tessera::Social::GameService {

class ReportLeaderboardScore {
public:
    ReportLeaderboardScore(std::string leaderboardId, int64_t score) : leaderboardId_(std::move(leaderboardId)), score_(score) {}

    const std::string& LeaderboardId() const { return leaderboardId_; }
    int64_t Score() const { return score_; }

    void ReportScore() const;

private:
    std::string leaderboardId_;
    int64_t score_;
};

}  // namespace Tessera::Social::GameService

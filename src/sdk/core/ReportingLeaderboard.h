/*
 * Pairs a score with its board for the success callback of a report; both are fixed at
 * construction, as there are no setters.
 */
#pragma once
// The result of a leaderboard score report.

#include <cstdint>
#include <string>
#include <utility>

namespace Tessera::Social::GameService {

class ReportingLeaderboard {
public:
    ReportingLeaderboard(int64_t score, std::string boardId) : score_(score), boardId_(std::move(boardId)) {}

    int64_t Score() const { return score_; }
    const std::string& BoardId() const { return boardId_; }

private:
    int64_t score_;
    std::string boardId_;
};

}  // namespace Tessera::Social::GameService

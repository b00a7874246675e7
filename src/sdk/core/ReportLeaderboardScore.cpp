/*
 * Sends a stored score through the game-service facade and writes the outcome to the debug log.
 */
#include "sdk/core/ReportLeaderboardScore.h"

#include "sdk/core/Logger.h"
#include "sdk/core/PlatformGameService.h"
#include "sdk/core/ReportingLeaderboard.h"

namespace Tessera::Social::GameService {

void ReportLeaderboardScore::ReportScore() const {
    const std::shared_ptr<ILogger> logger = Logger::Get<ReportLeaderboardScore>();
    logger->Debug("start to report store to leaderboard.");
    PlatformGameService::Instance().ReportLeaderboardScore(
        score_, leaderboardId_,
        [logger](const ReportingLeaderboard& result) {
            logger->Debug("success:" + result.BoardId() + "," + std::to_string(result.Score()));
        },
        [logger](const GameServiceError& error) { logger->Debug(error.Message()); });
}

}  // namespace Tessera::Social::GameService

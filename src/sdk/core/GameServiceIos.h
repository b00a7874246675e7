#pragma once
// The inert game-service back-end: nobody is ever signed in and nothing completes.

#include "sdk/core/AbstractGameService.h"

namespace Tessera::Social::GameService {

class GameServiceIos final : public AbstractGameService {
public:
    /// The banner flag is ignored.
    GameServiceIos(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure,
                   bool showDefaultAchievementCompletionBanner);

    void Authenticate() override {}
    using AbstractGameService::Authenticate;
    bool IsSignedIn() override { return false; }
    std::string PlayerIdentifier() override { return {}; }
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
    void ReportLeaderboardScore(int64_t, const std::string&, SuccessReportLeaderboard, FailureGameService) override {}
    void UnlockAchievement(const std::string&) override {}
    void ReportAchievement(const std::string&, int32_t, int32_t) override {}
    void RevealAchievement(const std::string&) override {}
};

}  // namespace Tessera::Social::GameService

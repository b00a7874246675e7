#pragma once
// The game-service back-end over the platform's game-services client.

#include "sdk/core/AbstractGameService.h"

#include <memory>

namespace platform {
class GameServicesClient;
}

namespace Tessera::Social::GameService {

class GameServiceAndroid final : public AbstractGameService {
public:
    /// Configures the client (saved games when enableSharedData) and makes it the active one.
    GameServiceAndroid(std::shared_ptr<platform::GameServicesClient> client, SuccessAuthenticationDelegate success,
                       FailureAuthenticationDelegate failure, bool enableSharedData);

    void Authenticate() override;
    using AbstractGameService::Authenticate;
    bool IsSignedIn() override;
    /// The game-services client's sign-out.
    void SignOut() override;
    std::string PlayerIdentifier() override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ReportLeaderboardScore(int64_t score, const std::string& boardId, SuccessReportLeaderboard success,
                                FailureGameService failure) override;
    void UnlockAchievement(const std::string& achievementId) override;
    void ReportAchievement(const std::string& achievementId, int32_t before, int32_t after) override;
    void RevealAchievement(const std::string& achievementId) override;
    void LoadSharedData(const std::string& name, SuccessLoadSharedData success, FailureGameService failure) override;
    void SaveSharedData(const std::string& name, GameServiceSharedData& data, SuccessSaveSharedData success,
                        FailureGameService failure) override;

private:
    std::shared_ptr<platform::GameServicesClient> client_;
    /// Stands in for an omitted failure callback of load and save.
    const FailureGameService ignoreFailure_ = [](const GameServiceError&) {};
};

}  // namespace Tessera::Social::GameService

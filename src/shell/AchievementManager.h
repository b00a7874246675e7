#pragma once
// Carries the server's achieved challenges over to the platform's achievements: quietly at login, and
// with sign-in and the achievements screen from the options popup. Main thread only.

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tessera {
class ILogger;
}
namespace Tessera::Social::GameService {
class GameServiceError;
}

class AchievementManager final : public engine::Component {
public:
    using GameServiceError = Tessera::Social::GameService::GameServiceError;

    static constexpr int32_t MAX_ACHIEVEMENT_COUNT = 22;
    /// ChallengeListTarget.ClearQuest.
    static constexpr int32_t ClearQuestTarget = 16;

    /// Creates the manager on a persistent object when there is none; needs a running engine.
    static AchievementManager& Instance();

    void Login(std::function<void()> success, std::function<void(const GameServiceError&)> failure);
    void OnLoginError(const GameServiceError&) {}
    bool GetLoginStatus() const;
    void ShowAchievements();
    void ReportAndShowAchievements();
    void StartChallengeListRequest();
    /// Ids outside 1 to 22 are skipped: they name no platform achievement.
    void SetReceiveAchievementId(const std::vector<int32_t>& achievementIds, bool open);
    void ReportAchievementsUnlock(const std::string& achievementId, bool open);

    int32_t ReportCount() const { return reportCount_; }
    int32_t ReportCountAll() const { return reportCountAll_; }

    ~AchievementManager() override;

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    void OnSuccessReportAchievementOpen();
    void OnFailureReportAchievementOpen(const GameServiceError& error);
    void CountOpenReport();

    std::shared_ptr<Tessera::ILogger> logger_;
    int32_t reportCountAll_ = 0;
    int32_t reportCount_ = 0;
};

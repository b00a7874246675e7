#pragma once
// The base of the platform game-service back-ends: sign-in callbacks and the one report in flight.
// Main thread only.

#include "sdk/core/GameServiceCallbacks.h"
#include "sdk/core/IContextExecutor.h"
#include "sdk/core/ReportAchievementContext.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tessera {
class ILogger;
}

namespace Tessera::Social::GameService {

class AbstractGameService : public IContextExecutor<ReportAchievementContext> {
public:
    ~AbstractGameService() override = default;
    AbstractGameService(const AbstractGameService&) = delete;
    AbstractGameService& operator=(const AbstractGameService&) = delete;

    /// Yes exactly while no report is in flight.
    bool CanExecute(const ReportAchievementContext& context) override;
    /// Throws ArgumentNullException for no context and ArgumentException for one without a record.
    void Execute(std::shared_ptr<ReportAchievementContext> context) override;

    virtual void Authenticate() = 0;
    virtual bool IsSignedIn() = 0;
    /// The platform's sign-out; a platform without one keeps the player signed in.
    virtual void SignOut() {}
    virtual std::string PlayerIdentifier() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ReportLeaderboardScore(int64_t score, const std::string& boardId, SuccessReportLeaderboard success,
                                        FailureGameService failure) = 0;
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
    virtual void ReportAchievement(const std::string& achievementId, int32_t before, int32_t after) = 0;
    virtual void RevealAchievement(const std::string& achievementId) = 0;
    /// Defaults answer NotImplemented through the failure callback, when one is given.
    virtual void LoadSharedData(const std::string& name, SuccessLoadSharedData success, FailureGameService failure);
    virtual void SaveSharedData(const std::string& name, GameServiceSharedData& data, SuccessSaveSharedData success,
                                FailureGameService failure);

    /// Replaces any pair still pending; exactly one of the pair runs on the completion.
    void Authenticate(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure);
    void AuthenticationFinishedEvent(bool success);

    void ReportAchievementFinishedEvent(bool success);
    void OnSuccessReportAchievement();
    void OnFailureReportAchievement(const std::string& message);
    /// Gives up the report in flight, which fails with the message; its late completion is ignored.
    void AbandonReport(const std::string& message) { OnFailureReportAchievement(message); }

    const std::shared_ptr<ReportAchievementContext>& CurrentReportAchievementContext() const { return current_; }
    /// Expires with the back-end, for completions and shared data that may outlive it.
    std::weak_ptr<AbstractGameService*> Self() const { return self_; }

protected:
    AbstractGameService(std::shared_ptr<ILogger> logger, SuccessAuthenticationDelegate success,
                        FailureAuthenticationDelegate failure);
    /// The client's completion of the report started now: a completion that arrives after this report
    /// was given up (timed out) is ignored, so it cannot finish a later one.
    std::function<void(bool)> ReportCompletion();

    const std::shared_ptr<ILogger>& Log() const { return logger_; }

private:
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<AbstractGameService*> self_ = std::make_shared<AbstractGameService*>(this);
    std::shared_ptr<ReportAchievementContext> current_;
    SuccessAuthenticationDelegate successAuthentication_;
    FailureAuthenticationDelegate failureAuthentication_;
    SuccessAuthenticationDelegate currentSuccessAuthentication_;
    FailureAuthenticationDelegate currentFailureAuthentication_;
};

}  // namespace Tessera::Social::GameService

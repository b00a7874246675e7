#pragma once
// The single entry to the platform game service: a persistent component that owns the back-end and
// starts at most one queued achievement report per frame. Main thread only.

#include "engine/Component.h"
#include "sdk/core/ContextQueue.h"
#include "sdk/core/GameServiceCallbacks.h"
#include "sdk/core/ReportAchievementContext.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class GameServicesClient;
}

namespace Tessera {
class ILogger;
}

namespace Tessera::Social::GameService {

class AbstractGameService;

class PlatformGameService final : public engine::Component {
public:
    static constexpr const char* ObjectName = "PlatformGameService";
    static constexpr const char* NotInitializedMessage = "PlatformGameService has not been initialized yet.";
    /// A report whose completion has not come after this many frames fails, so later reports go on.
    static constexpr int32_t DefaultReportTimeoutFrames = 30 * 30;

    PlatformGameService();
    ~PlatformGameService() override;

    /// Creates the facade on a persistent object when there is none; needs a running engine.
    static PlatformGameService& Instance();

    /// The client the Android back-end talks to; set before Initialize. Without one, Initialize makes
    /// an in-process client of its own.
    void SetClient(std::shared_ptr<platform::GameServicesClient> client) { client_ = std::move(client); }
    void SetReportTimeoutFrames(int32_t frames) { reportTimeoutFrames_ = frames; }

    /// Once; later calls only log.
    void Initialize(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure,
                    bool showDefaultAchievementCompletionBanner, bool enableSharedData);
    bool IsInitialized() const { return initialized_; }

    // These throw std::logic_error after logging NotInitializedMessage when not initialised.
    void Authenticate();
    void Authenticate(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure);
    std::string PlayerIdentifier();
    void ShowAchievements();
    void ShowLeaderboards();

    /// False before Initialize.
    bool IsSignedIn();
    /// Signs out of the back-end; nothing before Initialize.
    void SignOut();
    /// Before Initialize: logs and drops the report; neither callback runs.
    void ReportAchievement(std::shared_ptr<ReportAchievementContext> context);
    /// Before Initialize: logs and drops the report.
    void ReportLeaderboardScore(int64_t score, const std::string& boardId, SuccessReportLeaderboard success,
                                FailureGameService failure);
    /// Before Initialize: fails with NotImplemented.
    void LoadSharedData(const std::string& name, SuccessLoadSharedData success, FailureGameService failure);

    /// Reports waiting in the queue (not the one in flight).
    std::size_t QueuedReports() const { return queue_ ? queue_->Count() : 0; }

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    AbstractGameService& RequireInitialized();
    void ExpireStuckReport();

    bool initialized_ = false;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<platform::GameServicesClient> client_;
    std::unique_ptr<AbstractGameService> gameService_;
    std::unique_ptr<ContextQueue<ReportAchievementContext>> queue_;
    int32_t reportTimeoutFrames_ = DefaultReportTimeoutFrames;
    std::weak_ptr<ReportAchievementContext> watchedReport_;
    int32_t watchedFrames_ = 0;
};

}  // namespace Tessera::Social::GameService

/*
 * Carries out game-service calls through the shared platform client and turns its answers into the
 * caller's callbacks. Loading takes two client calls in a row, open and then read, after which the
 * bytes become a GameServiceSharedData that also remembers its snapshot. Saving commits to that
 * remembered snapshot, so data without one is refused. Completions that need the back-end look it
 * up through a weak handle when they run.
 */
#include "sdk/core/GameServiceAndroid.h"

#include "platform/GameServicesClient.h"
#include "sdk/core/BuildConfiguration.h"
#include "sdk/core/GameServiceSharedData.h"
#include "sdk/core/Logger.h"
#include "sdk/core/ReportingLeaderboard.h"

#include <utility>

namespace Tessera::Social::GameService {

using platform::GameServicesStatus;

GameServiceAndroid::GameServiceAndroid(std::shared_ptr<platform::GameServicesClient> client,
                                       SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure,
                                       bool enableSharedData)
    : AbstractGameService(Logger::Get<GameServiceAndroid>(), std::move(success), std::move(failure)),
      client_(std::move(client)) {
    // The member is used because the parameter has been moved from. It must not be null, and it is
    // configured before it becomes active.
    client_->Configure(DevelopmentBuild, enableSharedData);
    client_->Activate();
}

void GameServiceAndroid::Authenticate() {
    client_->SignIn([self = Self()](bool success) {
        // When the back-end is gone by the time sign-in ends, the result is dropped. The handle
        // locks to a pointer to the service pointer, hence the two steps to reach it.
        if (const auto service = self.lock()) (*service)->AuthenticationFinishedEvent(success);
    });
}

bool GameServiceAndroid::IsSignedIn() { return client_->IsSignedIn(); }
void GameServiceAndroid::SignOut() { client_->SignOut(); }
std::string GameServiceAndroid::PlayerIdentifier() { return client_->PlayerId(); }
void GameServiceAndroid::ShowAchievements() { client_->ShowAchievementsUi(); }
void GameServiceAndroid::ShowLeaderboards() { client_->ShowLeaderboardsUi(); }

void GameServiceAndroid::ReportLeaderboardScore(int64_t score, const std::string& boardId,
                                                SuccessReportLeaderboard success, FailureGameService failure) {
    // The completion holds copies of what it needs and not the back-end, so it can still answer
    // after that is destroyed. Both callbacks must be set: neither gets a default here, and
    // calling an empty std::function throws.
    client_->SubmitScore(boardId, score, [score, boardId, success = std::move(success), failure = std::move(failure)](bool ok) {
        if (ok)
            success(ReportingLeaderboard(score, boardId));
        else
            failure(GameServiceError::FailedReportLeaderboard("failed to report score"));
    });
}

void GameServiceAndroid::UnlockAchievement(const std::string& achievementId) {
    // The same client call as in RevealAchievement, told apart only by the progress value.
    client_->ReportProgress(achievementId, 100.0, ReportCompletion());
}

void GameServiceAndroid::ReportAchievement(const std::string& achievementId, int32_t before, int32_t after) {
    // The client takes the increase, not the new total: from 3 to 5 sends 2.
    client_->IncrementAchievement(achievementId, after - before, ReportCompletion());
}

void GameServiceAndroid::RevealAchievement(const std::string& achievementId) {
    client_->ReportProgress(achievementId, 0.0, ReportCompletion());
}

void GameServiceAndroid::LoadSharedData(const std::string& name, SuccessLoadSharedData success,
                                        FailureGameService failure) {
    // A missing failure callback is replaced once here, so the steps below can call fail without
    // testing it.
    FailureGameService fail = failure ? std::move(failure) : ignoreFailure_;
    // The completions hold the back-end weakly: the facade may destroy it before the client answers.
    client_->OpenSnapshot(name, [self = Self(), client = client_, log = Log(), name, success,
                                 fail](GameServicesStatus status, const platform::GameSnapshot& snapshot) {
        if (status != GameServicesStatus::Success) {
            log->Debug(std::string("loading snapshot failed : ") + platform::StatusName(status));
            fail(GameServiceError::FailedLoadSharedData(std::string("failed to load : ") + platform::StatusName(status)));
            return;
        }
        log->Debug("loading snapshot succeed");
        // The snapshot is captured by value, since the reference passed in need not outlive this
        // completion. The client was captured as a shared pointer, so reading does not depend on
        // the back-end.
        client->ReadSnapshot(snapshot, [self, log, name, success, fail, snapshot](GameServicesStatus readStatus,
                                                                                 const std::vector<uint8_t>& bytes) {
            if (readStatus != GameServicesStatus::Success) {
                log->Debug(std::string("reading snapshot fail:") + platform::StatusName(readStatus));
                fail(GameServiceError::FailedLoadSharedData(std::string("failed to read : ") +
                                                            platform::StatusName(readStatus)));
                return;
            }
            log->Debug("reading snapshot succeed");
            // Only building the data needs the service, so it is looked up this late. If it is
            // gone, the caller still hears of it through fail.
            const std::shared_ptr<AbstractGameService*> service = self.lock();
            if (!service) {
                fail(GameServiceError::FailedLoadSharedData("failed to load : no game service"));
                return;
            }
            auto data = GameServiceSharedData::GetDataFromXml(**service, name, bytes);
            if (!data) {
                fail(GameServiceError::FailedLoadSharedData(data.Error()));
                return;
            }
            (*data)->SetMetaData(snapshot);
            (*data)->SetDescription(snapshot.description);
            success(std::move(data.Value()));
        });
    });
}

// The name goes unused, because the snapshot stored in the data picks the target.
void GameServiceAndroid::SaveSharedData(const std::string&, GameServiceSharedData& data, SuccessSaveSharedData success,
                                        FailureGameService failure) {
    FailureGameService fail = failure ? std::move(failure) : ignoreFailure_;
    // Errors found before the commit are reported within this call, those of the commit from the
    // client's completion.
    auto bytes = data.GetXmlData();
    if (!bytes) {
        fail(GameServiceError::FailedSaveSharedData(bytes.Error()));
        return;
    }
    if (!data.MetaData()) {
        fail(GameServiceError::FailedSaveSharedData("failed to save : no snapshot"));
        return;
    }
    client_->CommitSnapshot(*data.MetaData(), data.Description(), std::move(bytes.Value()),
                            [log = Log(), success = std::move(success), fail](GameServicesStatus status) {
                                if (status == GameServicesStatus::Success) {
                                    log->Debug("save snapshot success");
                                    success();
                                    return;
                                }
                                log->Debug(std::string("save snapshot error:") + platform::StatusName(status));
                                fail(GameServiceError::FailedSaveSharedData(std::string("failed to save : ") +
                                                                            platform::StatusName(status)));
                            });
}

}  // namespace Tessera::Social::GameService

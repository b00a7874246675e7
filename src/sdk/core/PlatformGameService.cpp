/*
 * Routes game-service calls from the app to one back-end, chosen by platform in Initialize.
 * Instance creates the component on demand, SetUp prepares the logger that the other methods use,
 * and Initialize builds the back-end and the achievement queue over it. Achievement reports pass
 * through the queue, which Update drives each frame after checking for a report that has waited
 * too long; the other calls go straight to the back-end. OnDestroy releases the queue, then the
 * back-end.
 */
#include "sdk/core/PlatformGameService.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/GameServicesClient.h"
#include "sdk/core/GameServiceAndroid.h"
#include "sdk/core/GameServiceIos.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Platform.h"

#include <stdexcept>
#include <utility>

namespace Tessera::Social::GameService {

namespace {
// Not an owner: the component belongs to its engine object. The destructor and OnDestroy clear the
// pointer so that Instance can create a new component afterwards.
PlatformGameService* instance = nullptr;
}

PlatformGameService::PlatformGameService() = default;
PlatformGameService::~PlatformGameService() {
    // The comparison keeps a second component, added to some object directly, from clearing the
    // pointer to the one that Instance handed out.
    if (instance == this) instance = nullptr;
}

PlatformGameService& PlatformGameService::Instance() {
    if (instance) return *instance;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("PlatformGameService needs a running engine");
    engine::Object& object = runtime->CreateObject(ObjectName);
    instance = &object.AddComponent<PlatformGameService>();
    return *instance;
}

void PlatformGameService::SetUp() {
    GetRuntime().DontDestroyOnLoad(GetObject());
    logger_ = Logger::Get<PlatformGameService>();
}

// Builds the back-end for the platform. On a platform that is neither iOS nor Android the facade
// still counts as initialised but has no back-end or queue: RequireInitialized then throws, and
// reports are logged and dropped.
void PlatformGameService::Initialize(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure,
                                     bool, bool enableSharedData) {
    // The callbacks of a repeated call are discarded; those of the first call stay in use.
    if (initialized_) {
        logger_->Debug("Already initialized");
        return;
    }
    logger_->Debug("Initialize PlatformGameService");
    if (Platform::IsIos()) {
        gameService_ = std::make_unique<GameServiceIos>(std::move(success), std::move(failure), false);
    } else if (Platform::IsAndroid()) {
        // A client given through SetClient is kept; one is made here only when none was set.
        if (!client_) client_ = std::make_shared<platform::GameServicesClient>();
        gameService_ = std::make_unique<GameServiceAndroid>(client_, std::move(success), std::move(failure),
                                                            enableSharedData);
    }
    // The queue is bound to the back-end by reference, so it can be built only after it and must
    // be destroyed before it.
    if (gameService_) queue_ = std::make_unique<ContextQueue<ReportAchievementContext>>(*gameService_);
    initialized_ = true;
}

AbstractGameService& PlatformGameService::RequireInitialized() {
    // Both are tested because the flag alone does not prove that a back-end exists: it is also set
    // on other platforms and stays set after OnDestroy.
    if (!initialized_ || !gameService_) {
        logger_->Error(NotInitializedMessage);
        throw std::logic_error(NotInitializedMessage);
    }
    return *gameService_;
}

void PlatformGameService::Authenticate() { RequireInitialized().Authenticate(); }

void PlatformGameService::Authenticate(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure) {
    RequireInitialized().Authenticate(std::move(success), std::move(failure));
}

std::string PlatformGameService::PlayerIdentifier() {
    AbstractGameService& service = RequireInitialized();
    // Being signed out is not an error, unlike a missing back-end: the caller gets an empty text
    // and a warning instead of an exception.
    if (service.IsSignedIn()) return service.PlayerIdentifier();
    logger_->Warn("PlayerIdentifier is empty: Not SignedIn");
    return {};
}

void PlatformGameService::ShowAchievements() { RequireInitialized().ShowAchievements(); }
void PlatformGameService::ShowLeaderboards() { RequireInitialized().ShowLeaderboards(); }

bool PlatformGameService::IsSignedIn() { return gameService_ && gameService_->IsSignedIn(); }

void PlatformGameService::SignOut() {
    if (gameService_) gameService_->SignOut();
}

void PlatformGameService::ReportAchievement(std::shared_ptr<ReportAchievementContext> context) {
    if (!queue_) {
        logger_->Error(NotInitializedMessage);
        return;
    }
    queue_->Enqueue(std::move(context));
}

void PlatformGameService::ReportLeaderboardScore(int64_t score, const std::string& boardId,
                                                 SuccessReportLeaderboard success, FailureGameService failure) {
    if (!gameService_) {
        logger_->Error(NotInitializedMessage);
        return;
    }
    gameService_->ReportLeaderboardScore(score, boardId, std::move(success), std::move(failure));
}

void PlatformGameService::LoadSharedData(const std::string& name, SuccessLoadSharedData success,
                                         FailureGameService failure) {
    if (gameService_) {
        gameService_->LoadSharedData(name, std::move(success), std::move(failure));
        return;
    }
    // Runs before this method returns, so the caller must be ready for its failure callback at
    // once. An empty callback is skipped, since calling an empty std::function throws.
    if (failure) failure(GameServiceError::NotImplemented("LoadSharedData is not implemented"));
}

void PlatformGameService::Update() {
    if (!initialized_ || !queue_) return;
    // Expiry comes first, so a report that timed out has been abandoned before the queue is
    // processed in this same frame.
    ExpireStuckReport();
    queue_->ProcessQueue();
}

// Counts the consecutive frames in which the back-end holds the same report. With a limit of 3,
// the first sight of a report counts 1, the second frame 2, and the third reaches 3 and abandons
// it.
void PlatformGameService::ExpireStuckReport() {
    const std::shared_ptr<ReportAchievementContext>& current = gameService_->CurrentReportAchievementContext();
    if (!current) {
        watchedReport_.reset();
        return;
    }
    // Compares the objects, not their ids, because copies of a context share an id. The weak
    // pointer does not keep a finished report alive; once expired it locks to null, differs from
    // the current one and restarts the count.
    if (watchedReport_.lock() != current) {
        watchedReport_ = current;
        watchedFrames_ = 0;
    }
    if (++watchedFrames_ < reportTimeoutFrames_) return;
    watchedReport_.reset();
    logger_->Warn("Report timed out: {0}", current->Id());
    gameService_->AbandonReport("ReportAchievementFinishedEvent : Timeout");
}

void PlatformGameService::OnDestroy() {
    // The queue refers to the back-end, so it has to go first.
    queue_.reset();
    gameService_.reset();
    if (instance == this) instance = nullptr;
}

}  // namespace Tessera::Social::GameService

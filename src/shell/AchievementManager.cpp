/*
 * Fetches the ids of achieved challenges through the registered AchievementSource, translates them
 * to platform identifiers and reports each one as an unlock to the platform's game service. The
 * options path runs from ReportAndShowAchievements through an optional sign-in,
 * StartChallengeListRequest and SetReceiveAchievementId to one report per id; the achievements
 * screen opens when the last report has answered. With open set to false the same reports only
 * write to the log. The source's enable flag is asked again at nearly every step, because the
 * steps are separated by asynchronous answers.
 */
#include "shell/AchievementManager.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/core/GameServiceError.h"
#include "sdk/core/Logger.h"
#include "sdk/core/PlatformGameService.h"
#include "shell/AchievementSource.h"

#include <stdexcept>
#include <utility>

using Tessera::Social::GameService::PlatformGameService;
using Tessera::Social::GameService::ReportAchievementContext;

namespace {
// Not owning: the engine object holds the component, and this only finds it again.
AchievementManager* instance = nullptr;
}

AchievementManager& AchievementManager::Instance() {
    if (instance) return *instance;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("AchievementManager needs a running engine");
    engine::Object& object = runtime->CreateObject("AchievementManager");
    runtime->DontDestroyOnLoad(object);
    instance = &object.AddComponent<AchievementManager>();
    return *instance;
}

AchievementManager::~AchievementManager() {
    if (instance == this) instance = nullptr;
}

void AchievementManager::SetUp() {
    // Has to run before the methods that log, which use logger_ without a check.
    logger_ = Tessera::Logger::Get<AchievementManager>();
    static const Tessera::Social::GameService::SuccessAuthenticationDelegate ignoreSuccess = [] {};
    static const Tessera::Social::GameService::FailureAuthenticationDelegate ignoreFailure = [](const GameServiceError&) {};
    PlatformGameService::Instance().Initialize(ignoreSuccess, ignoreFailure, true, true);
}

void AchievementManager::OnDestroy() {
    // The comparison keeps a second instance from unregistering the current one. Once the pointer
    // is cleared, the next Instance call builds a new manager.
    if (instance == this) instance = nullptr;
}

void AchievementManager::Login(std::function<void()> success, std::function<void(const GameServiceError&)> failure) {
    logger_->Debug("AchievementManager:Login");
    PlatformGameService::Instance().Authenticate(std::move(success), std::move(failure));
}

bool AchievementManager::GetLoginStatus() const {
    // While achievements are disabled the answer is false without asking the platform.
    return GetAchievementSource().AchivementEnable() && PlatformGameService::Instance().IsSignedIn();
}

void AchievementManager::ShowAchievements() {
    if (!GetAchievementSource().AchivementEnable()) return;
    PlatformGameService::Instance().ShowAchievements();
    logger_->Debug("AchievementManager:ShowAchievements");
}

void AchievementManager::ReportAndShowAchievements() {
    if (!GetAchievementSource().AchivementEnable()) return;
    if (GetLoginStatus()) {
        StartChallengeListRequest();
        return;
    }
    // Not signed in yet: the request goes out only after a successful sign-in. A failed one ends
    // in OnLoginError, which does nothing, so no screen opens.
    Login([this] { StartChallengeListRequest(); }, [this](const GameServiceError& error) { OnLoginError(error); });
}

void AchievementManager::StartChallengeListRequest() {
    AchievementSource& source = GetAchievementSource();
    if (!source.AchivementEnable()) return;
    // One request covers everything: the limit equals the highest valid id, and the offset is 0.
    // The ids come back with open set to true, which leads to the screen.
    source.RequestAchievedIds(MAX_ACHIEVEMENT_COUNT, 0, ClearQuestTarget,
                              [this](const std::vector<int32_t>& ids) { SetReceiveAchievementId(ids, true); });
}

void AchievementManager::SetReceiveAchievementId(const std::vector<int32_t>& achievementIds, bool open) {
    AchievementSource& source = GetAchievementSource();
    if (!source.AchivementEnable()) return;
    const std::vector<std::string> platformIds = source.AchievementIds();
    std::vector<std::string> reports;
    for (int32_t id : achievementIds) {
        // The id is used directly as an index into platformIds, whose entry 0 is a placeholder.
        // With 23 entries, the ids 3, 22 and 40 give two reports, and 40 is logged and skipped. A
        // source with an empty list gets every id skipped.
        if (id < 1 || id > MAX_ACHIEVEMENT_COUNT || id >= static_cast<int32_t>(platformIds.size())) {
            logger_->Warn("AchievementManager: unknown achievement id {0}", id);
            continue;
        }
        reports.push_back(platformIds[id]);
    }
    // Counted after skipping, so the screen still opens when the last real report completes.
    reportCount_ = 0;
    // The total is set before the first report goes out, so that a report answering at once is not
    // compared with an old total.
    reportCountAll_ = static_cast<int32_t>(reports.size());
    for (const std::string& platformId : reports) ReportAchievementsUnlock(platformId, open);
    // Without a report no callback would ever reach CountOpenReport, so the screen is opened here.
    if (open && reports.empty()) ShowAchievements();
}

void AchievementManager::ReportAchievementsUnlock(const std::string& achievementId, bool open) {
    if (!GetAchievementSource().AchivementEnable()) return;
    auto context = ReportAchievementContext::CreateUnlockContext(achievementId);
    if (open) {
        context = context->OnSuccessReport([this] { OnSuccessReportAchievementOpen(); })
                      ->OnFailureReport([this](const GameServiceError& e) { OnFailureReportAchievementOpen(e); });
    } else {
        context = context
                      ->OnSuccessReport([this] {
                          // The flag is read when the answer arrives, which may be long after the
                          // report was sent.
                          if (GetAchievementSource().AchivementEnable()) logger_->Debug("SuccessReportAchievement");
                      })
                      ->OnFailureReport([this](const GameServiceError& e) {
                          if (GetAchievementSource().AchivementEnable())
                              logger_->Debug("FailureReportAchievement:" + e.Message());
                      });
    }
    context->Execute();
    logger_->Debug("AchievementManager:ReportAchievementsUnlockReport");
}

void AchievementManager::OnSuccessReportAchievementOpen() { CountOpenReport(); }

void AchievementManager::OnFailureReportAchievementOpen(const GameServiceError& error) {
    CountOpenReport();
    logger_->Debug(error.Message());
}

// Failures count like successes, so one rejected report does not keep the screen closed. With a
// total of 2, the first answer gives 1 and waits, and the second gives 2 and opens the screen.
void AchievementManager::CountOpenReport() {
    ++reportCount_;
    if (GetAchievementSource().AchivementEnable() && reportCount_ >= reportCountAll_) ShowAchievements();
}

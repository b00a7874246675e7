/*
 * Builds achievement reports and submits them to the facade. A factory creates a context without
 * callbacks, OnSuccessReport and OnFailureReport each return a new context with one callback
 * replaced, and Execute hands a copy to PlatformGameService. The contexts of such a chain share
 * one ReportingAchievement.
 */
#include "sdk/core/ReportAchievementContext.h"

#include "sdk/core/PlatformGameService.h"

#include <utility>

namespace Tessera::Social::GameService {

ReportAchievementContext::ReportAchievementContext(std::shared_ptr<ReportingAchievement> reporting,
                                                   SuccessReportAchievementDelegate success,
                                                   FailureReportAchievementDelegate failure)
    : reporting_(std::move(reporting)), success_(std::move(success)), failure_(std::move(failure)) {}

// Takes an existing id, so that a derived copy still counts as the same report.
ReportAchievementContext::ReportAchievementContext(int32_t id, std::shared_ptr<ReportingAchievement> reporting,
                                                   SuccessReportAchievementDelegate success,
                                                   FailureReportAchievementDelegate failure)
    : Context(id), reporting_(std::move(reporting)), success_(std::move(success)), failure_(std::move(failure)) {}

// Records a step change, for example from 3 to 5, and leaves the unlock and reveal flags false.
// Both callbacks start empty, so code that calls them must test them first.
std::shared_ptr<ReportAchievementContext> ReportAchievementContext::CreateStepReportContext(
    const std::string& achievementId, int32_t before, int32_t after) {
    auto reporting = std::make_shared<ReportingAchievement>(achievementId);
    reporting->SetReportNumSetp(before, after);
    return std::make_shared<ReportAchievementContext>(std::move(reporting), nullptr, nullptr);
}

std::shared_ptr<ReportAchievementContext> ReportAchievementContext::CreateUnlockContext(const std::string& achievementId) {
    auto reporting = std::make_shared<ReportingAchievement>(achievementId);
    reporting->SetUnlockFlag(true);
    return std::make_shared<ReportAchievementContext>(std::move(reporting), nullptr, nullptr);
}

std::shared_ptr<ReportAchievementContext> ReportAchievementContext::CreateRevealContext(const std::string& achievementId) {
    auto reporting = std::make_shared<ReportingAchievement>(achievementId);
    reporting->SetRevealFlag(true);
    return std::make_shared<ReportAchievementContext>(std::move(reporting), nullptr, nullptr);
}

std::shared_ptr<ReportAchievementContext> ReportAchievementContext::OnSuccessReport(
    SuccessReportAchievementDelegate success) const {
    // The record is shared, not cloned: a later change to it shows in both contexts. The result
    // must be used, since this context keeps its old callback.
    return std::make_shared<ReportAchievementContext>(Id(), reporting_, std::move(success), failure_);
}

std::shared_ptr<ReportAchievementContext> ReportAchievementContext::OnFailureReport(
    FailureReportAchievementDelegate failure) const {
    return std::make_shared<ReportAchievementContext>(Id(), reporting_, success_, std::move(failure));
}

void ReportAchievementContext::Execute() {
    // The queue needs shared ownership, which this object cannot give for itself, so it gets a
    // copy and the caller may drop this one. Instance() throws std::logic_error when no engine is
    // running.
    PlatformGameService::Instance().ReportAchievement(std::make_shared<ReportAchievementContext>(*this));
}

}  // namespace Tessera::Social::GameService

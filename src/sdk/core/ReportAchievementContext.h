#pragma once
// One achievement report waiting in the facade's queue, with the callbacks of its outcome.

#include "sdk/core/GameServiceCallbacks.h"
#include "sdk/core/ReportingAchievement.h"
#include "sdk/storage/Context.h"

#include <memory>
#include <string>

namespace Tessera::Social::GameService {

class ReportAchievementContext final : public Context {
public:
    ReportAchievementContext(std::shared_ptr<ReportingAchievement> reporting, SuccessReportAchievementDelegate success,
                             FailureReportAchievementDelegate failure);
    ReportAchievementContext(int32_t id, std::shared_ptr<ReportingAchievement> reporting,
                             SuccessReportAchievementDelegate success, FailureReportAchievementDelegate failure);

    static std::shared_ptr<ReportAchievementContext> CreateStepReportContext(const std::string& achievementId,
                                                                             int32_t before, int32_t after);
    static std::shared_ptr<ReportAchievementContext> CreateUnlockContext(const std::string& achievementId);
    static std::shared_ptr<ReportAchievementContext> CreateRevealContext(const std::string& achievementId);

    /// A copy with the same id and record and the given callback; this context is unchanged.
    std::shared_ptr<ReportAchievementContext> OnSuccessReport(SuccessReportAchievementDelegate success) const;
    std::shared_ptr<ReportAchievementContext> OnFailureReport(FailureReportAchievementDelegate failure) const;

    const std::shared_ptr<ReportingAchievement>& GetReportingAchievement() const { return reporting_; }
    const SuccessReportAchievementDelegate& SuccessReport() const { return success_; }
    const FailureReportAchievementDelegate& FailureReport() const { return failure_; }

    /// Hands a copy of this context to the facade's queue.
    void Execute() override;

private:
    std::shared_ptr<ReportingAchievement> reporting_;
    SuccessReportAchievementDelegate success_;
    FailureReportAchievementDelegate failure_;
};

}  // namespace Tessera::Social::GameService

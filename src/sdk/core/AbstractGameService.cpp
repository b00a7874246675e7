#include "sdk/core/AbstractGameService.h"

#include "sdk/core/ILogger.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"

#include <utility>

namespace Tessera::Social::GameService {

AbstractGameService::AbstractGameService(std::shared_ptr<ILogger> logger, SuccessAuthenticationDelegate success,
                                         FailureAuthenticationDelegate failure)
    : logger_(std::move(logger)), successAuthentication_(std::move(success)), failureAuthentication_(std::move(failure)) {}

bool AbstractGameService::CanExecute(const ReportAchievementContext&) { return current_ == nullptr; }

void AbstractGameService::Execute(std::shared_ptr<ReportAchievementContext> context) {
    if (!context) throw ArgumentNullException("Expected context was not null");
    const std::shared_ptr<ReportingAchievement>& reporting = context->GetReportingAchievement();
    if (!reporting) throw ArgumentException("Expected AchievementId was not null");
    logger_->Debug("Execute ReportContext:{0}; {1}: from:{2}, to:{3}, unlock:{4}, reveal:{5}", context->Id(),
                   reporting->AchievementId(), reporting->NumStepBefore(), reporting->NumStepAfter(),
                   reporting->UnlockFlag() ? "True" : "False", reporting->RevealFlag() ? "True" : "False");
    current_ = std::move(context);
    if (!IsSignedIn()) {
        OnFailureReportAchievement("Is not SignedIn");
        return;
    }
    if (reporting->RevealFlag())
        RevealAchievement(reporting->AchievementId());
    else if (reporting->UnlockFlag())
        UnlockAchievement(reporting->AchievementId());
    else
        ReportAchievement(reporting->AchievementId(), reporting->NumStepBefore(), reporting->NumStepAfter());
}

std::function<void(bool)> AbstractGameService::ReportCompletion() {
    std::weak_ptr<ReportAchievementContext> started = current_;
    std::weak_ptr<AbstractGameService*> self = self_;
    return [self, started](bool success) {
        const std::shared_ptr<AbstractGameService*> service = self.lock();
        const std::shared_ptr<ReportAchievementContext> context = started.lock();
        if (!service || !context || context != (*service)->current_) return;
        (*service)->ReportAchievementFinishedEvent(success);
    };
}

void AbstractGameService::LoadSharedData(const std::string&, SuccessLoadSharedData, FailureGameService failure) {
    if (failure) failure(GameServiceError::NotImplemented("LoadSharedData is not implemented"));
}

void AbstractGameService::SaveSharedData(const std::string&, GameServiceSharedData&, SuccessSaveSharedData,
                                         FailureGameService failure) {
    if (failure) failure(GameServiceError::NotImplemented("SaveSharedData is not implemented"));
}

void AbstractGameService::Authenticate(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure) {
    currentSuccessAuthentication_ = std::move(success);
    currentFailureAuthentication_ = std::move(failure);
    Authenticate();
}

void AbstractGameService::AuthenticationFinishedEvent(bool success) {
    // Taken out first: the callback may start the next sign-in.
    SuccessAuthenticationDelegate currentSuccess = std::move(currentSuccessAuthentication_);
    FailureAuthenticationDelegate currentFailure = std::move(currentFailureAuthentication_);
    currentSuccessAuthentication_ = nullptr;
    currentFailureAuthentication_ = nullptr;
    if (success) {
        logger_->Debug("AuthenticationFinishedEvent : Succeeded");
        const SuccessAuthenticationDelegate& callback = currentSuccess ? currentSuccess : successAuthentication_;
        if (callback) callback();
    } else {
        logger_->Debug("AuthenticationFinishedEvent : Failed");
        const FailureAuthenticationDelegate& callback = currentFailure ? currentFailure : failureAuthentication_;
        if (callback) callback(GameServiceError::FailedAuthentication("AuthenticationFinishedEvent : Failed"));
    }
}

void AbstractGameService::ReportAchievementFinishedEvent(bool success) {
    if (success) {
        logger_->Debug("ReportAchievementFinishedEvent : Succeeded");
        OnSuccessReportAchievement();
    } else {
        OnFailureReportAchievement("ReportAchievementFinishedEvent : Failed");
    }
}

void AbstractGameService::OnSuccessReportAchievement() {
    logger_->Debug("OnSuccessReportAchievement");
    std::shared_ptr<ReportAchievementContext> context = std::move(current_);
    current_ = nullptr;
    if (context && context->SuccessReport()) context->SuccessReport()();
}

void AbstractGameService::OnFailureReportAchievement(const std::string& message) {
    logger_->Debug("OnFailureReportAchievement:" + message);
    std::shared_ptr<ReportAchievementContext> context = std::move(current_);
    current_ = nullptr;
    if (context && context->FailureReport()) context->FailureReport()(GameServiceError::FailedReportAchievement(message));
}

}  // namespace Tessera::Social::GameService

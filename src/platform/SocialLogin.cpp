/*
 * Settles each login request either within the call, with a refusal, or later and in the order
 * asked, when the owner completes the oldest queued one.
 */
#include "platform/SocialLogin.h"

#include <utility>

namespace platform {

void SocialLogin::Init(Action initComplete, HideAction onHideUnity) {
    if (initialized_) return;
    initialized_ = true;
    onHide_ = std::move(onHideUnity);
    if (initComplete) initComplete();
}

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCompletion completion) {
    asked_.push_back(std::move(permissions));
    if (scripted_) {
        logins_.push_back(std::move(completion));
        return;
    }
    if (completion) completion(SocialLoginResult{false, "no social login on this device"});
}

bool SocialLogin::CompleteLogin(std::optional<SocialAccessToken> token) {
    if (logins_.empty()) return false;
    // Leaves the queue before it is called, so a completion that asks for another login appends to
    // a queue this one no longer occupies.
    LoginCompletion completion = std::move(logins_.front());
    logins_.pop_front();
    const bool cancelled = !token.has_value();
    // A cancelled login leaves an earlier token in place.
    if (token) token_ = std::move(token);
    if (completion) completion(SocialLoginResult{cancelled, {}});
    return true;
}

}  // namespace platform

#pragma once
// The phone's social-login service: an in-process stand-in. On the desktop nobody is ever logged in: a
// login is refused within the call. A scripted one (tests) waits for its owner to complete each login.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The current login's access token.
struct SocialAccessToken {
    std::string userId;
    /// A secret: never log it.
    std::string tokenString;
};

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  ///< empty when the login went through or was cancelled
};

/// Main thread only.
class SocialLogin {
public:
    using Action = std::function<void()>;
    using HideAction = std::function<void(bool isGameShown)>;
    using LoginCompletion = std::function<void(const SocialLoginResult&)>;

    /// The desktop's by default; a scripted one's logins wait for CompleteLogin.
    explicit SocialLogin(bool scripted = false) : scripted_(scripted) {}

    /// Once; initComplete runs within the first call. The hide action is kept and never called: the
    /// stand-in never covers the game.
    void Init(Action initComplete, HideAction onHideUnity);
    bool IsInitialized() const { return initialized_; }
    bool IsLoggedIn() const { return token_.has_value(); }
    /// None while nobody is logged in.
    const std::optional<SocialAccessToken>& CurrentAccessToken() const { return token_; }
    /// Asks for a login with these read permissions; the completion runs once.
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCompletion completion);
    void LogOut() { token_.reset(); }

    // Control and inspection by the owner of the stand-in.
    /// Completes the oldest waiting login: with a token it logs that account in, without one the
    /// login is cancelled. False when none waits.
    bool CompleteLogin(std::optional<SocialAccessToken> token);
    std::size_t PendingLogins() const { return logins_.size(); }
    /// The permissions of every login asked for, in order.
    const std::vector<std::vector<std::string>>& AskedPermissions() const { return asked_; }

private:
    bool scripted_;
    bool initialized_ = false;
    std::optional<SocialAccessToken> token_;
    std::deque<LoginCompletion> logins_;
    std::vector<std::vector<std::string>> asked_;
    HideAction onHide_;
};

}  // namespace platform

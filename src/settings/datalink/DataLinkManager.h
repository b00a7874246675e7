#pragma once
// The account data link: sign-ins to the four link services, the six "data_link/" calls, the take-over
// of a linked account, and the two automatic flows (the link at a device's first login and the
// take-over offer on a new device). The operations are static; the component only runs the set-up,
// once, on a resident object made before the splash signs in.

#include "engine/SingletonComponent.h"
#include "net/AccountRecords.h"
#include "settings/datalink/DataLinkServiceAuthInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NetworkIndicator;
namespace platform {
class SocialLogin;
}
namespace Tessera::Accounts {
class RandomString;
}

/// Main thread only. Every completion runs at most once, and only after its request was answered
/// with result code 0; other result codes get the request indicator's own reactions.
class DataLinkManager final : public SingletonComponent<DataLinkManager> {
public:
    enum class DataLinkAuthFailedType : int32_t {
        NORMAL = 0,  ///< refused, cancelled or failed
        GC = 1,      ///< the iOS game service was not signed in when asked
    };
    using ServiceType = net::wire::DataLinkServiceType;
    using AuthSuccess = std::function<void(const DataLinkServiceAuthInfo&)>;
    using AuthFailure = std::function<void(DataLinkAuthFailedType)>;
    using StatusCompletion = std::function<void(const net::wire::List<net::wire::DataLinkStatus>&)>;
    using RecoveryCompletion = std::function<void(const net::wire::RecoveryTargetData&,
                                                  const Tessera::Accounts::RandomString&, int32_t recoveryError)>;
    using LinkCompletion = std::function<void(const DataLinkServiceAuthInfo&, const net::wire::MigrateConfirmData&,
                                              const Tessera::Accounts::RandomString&, int32_t linkError)>;
    using OverWriteCompletion = std::function<void(const net::wire::MigrateConfirmData&)>;
    using UnLinkCompletion = std::function<void(int32_t unlinkError)>;

    static constexpr const char* ObjectName = "DataLinkManager";
    /// Characters of each request's random string.
    static constexpr std::size_t MaskLength = 32;
    /// The read permissions a social login asks for.
    static const std::vector<std::string>& SocialLoginPermissions();

    /// The social-login service the set-up initialises and the sign-ins use; nullptr restores the
    /// default, which refuses every login. The service must outlive its registration.
    static void UseSocialLogin(platform::SocialLogin* login);

    /// Signs in to the service and runs one of the actions (GC may run the failure GC at once and
    /// then the outcome of its sign-in); a value outside the four services does nothing.
    static void Auth(ServiceType type, AuthSuccess success, AuthFailure failure);
    /// GPGS signs out of the platform game service, FACEBOOK out of the social login; others nothing.
    static void LogoutService(ServiceType type);

    static void GetStatusRequest(StatusCompletion completion);
    /// With a fresh random string and mask; the completion gets the request's random string.
    static void GetRecoveryDataRequest(const DataLinkServiceAuthInfo& info, RecoveryCompletion completion);
    /// With a fresh random string and mask; the completion gets the same sign-in result back.
    static void LinkRequest(const DataLinkServiceAuthInfo& info, LinkCompletion completion);
    static void SaveMigrateLogRequest(const DataLinkServiceAuthInfo& info, std::function<void()> completion);
    static void OverWriteRequest(const DataLinkServiceAuthInfo& info, OverWriteCompletion completion);
    static void UnLinkRequest(const DataLinkServiceAuthInfo& info, UnLinkCompletion completion);

    /// The take-over offer for the account linked to the signed-in game service: onCancel at once
    /// when nobody is signed in or no account is linked, or when the offer is declined; onSuccess once
    /// the account was taken over and its notice confirmed. Neither runs while the player has not
    /// answered, when the request fails for good, or after a take-over whose credentials do not check
    /// (the communication error shows and the title takes touches again).
    static void AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel);
    /// Links the signed-in game service's player to the account: the completion at once when nobody
    /// is signed in, else once "data_link/link" was answered, whatever its link error.
    static void AutoLink(std::function<void()> completion);
    /// Stores the taken-over account's credentials when they check (DataLinkTakeOver), the account
    /// confirmed being the one shown to the player; false, storing nothing, when they do not or when the
    /// preferences cannot be written.
    static bool MigratePlayerPrefs(const net::wire::DataLinkMigrateInfo& info,
                                   const std::optional<net::wire::DataLinkUserData>& confirmed,
                                   const Tessera::Accounts::RandomString& randomString);

protected:
    /// Init: the social login, the URL-scheme receiver, the platform game service and the account-ID
    /// service's settings.
    void SetUpInstance() override;

private:
    static void Init();
    static void CallAPI(std::string_view path, std::string body, std::function<void(NetworkIndicator&)> completion);
    static void AuthGameCenter(AuthSuccess success, AuthFailure failure);
    static void AuthGooglePlayGameServices(AuthSuccess success, AuthFailure failure);
    static void AuthOrvikID(AuthSuccess success, AuthFailure failure);
    static void AuthFacebook(AuthSuccess success, AuthFailure failure);
    /// The signed-in game service's player as a GPGS sign-in result; none while nobody is signed in.
    static std::optional<DataLinkServiceAuthInfo> SignedInGameServicePlayer();

    /// The answer, its request's random string and the caller's two actions, kept until the player
    /// has answered.
    struct AutoRecoveryOffer;
    using Offer = std::shared_ptr<const AutoRecoveryOffer>;
    static void OnGetAutoRecoveryDataSuccess(const Offer& offer);
    static void DataLinkAccountConfirm(const Offer& offer);
    static void OnSelectAutoRecoveryNo(const Offer& offer);
    static void AutoRecoveryResult(const Offer& offer);
};

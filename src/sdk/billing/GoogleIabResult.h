#pragma once
// The store plug-in's answer code with its text. Codes 0 to 8 are the platform store's billing
// responses; the negative ones and 100 to 199 are the plug-in's own. Exactly one flag is raised.

#include <cstdint>
#include <string>

namespace Tessera::Billing {

class GoogleIabResult {
public:
    GoogleIabResult(int32_t response, std::string message);

    int32_t Response() const { return response_; }
    const std::string& Message() const { return message_; }

    bool IsBillingResponseResultOk() const { return response_ == 0; }
    bool IsBillingResponseResultUserCanceled() const { return response_ == 1; }
    bool IsBillingResponseResultServiceUnavailable() const { return response_ == 2; }
    bool IsBillingResponseResultBillingUnavailable() const { return response_ == 3; }
    bool IsBillingResponseResultItemUnavailable() const { return response_ == 4; }
    bool IsBillingResponseResultDeveloperError() const { return response_ == 5; }
    bool IsBillingResponseResultError() const { return response_ == 6; }
    bool IsBillingResponseResultItemAlreadyOwned() const { return response_ == 7; }
    bool IsBillingResponseResultItemNotOwned() const { return response_ == 8; }
    bool IsBillingServiceError() const { return response_ == 100; }
    bool IsIabHelperMissingService() const { return response_ == 101; }
    bool IsPurchaseCanceledByAppPausing() const { return response_ == 102; }
    bool IsBillingServiceErrorUnknown() const { return response_ == 199; }
    bool IsIabHelperErrorBase() const { return response_ == -1000; }
    bool IsIabHelperRemoteException() const { return response_ == -1001; }
    /// Also what the client makes of a callback text it cannot read.
    bool IsIabHelperBadResponse() const { return response_ == -1002; }
    bool IsIabHelperVerificationFailed() const { return response_ == -1003; }
    bool IsIabHelperSendIntentFailed() const { return response_ == -1004; }
    bool IsIabHelperUserCancelled() const { return response_ == -1005; }
    bool IsIabHelperUnknownPurcheseResponse() const { return response_ == -1006; }
    bool IsIabHelperMissingToken() const { return response_ == -1007; }
    bool IsIabHelperUnknownError() const { return response_ == -1008; }
    bool IsIabHelperSubScriptionsNotAvailable() const { return response_ == -1009; }
    bool IsIabHelperInvalidConsumption() const { return response_ == -1010; }
    /// A code in none of the rows above.
    bool IsUnknown() const;

    /// "Response:<code>,Message:<message>".
    std::string ToString() const;

private:
    int32_t response_;
    std::string message_;
};

}  // namespace Tessera::Billing

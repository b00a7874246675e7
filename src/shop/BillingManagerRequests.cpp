// BillingManager's server calls that only read or record: the billing information, the birth month
// and the operation log.
#include "shop/BillingManager.h"

#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"

#include <memory>
#include <string>
#include <utility>

void BillingManager::RequestGetBillingInfo(Action onSuccess) {
    auto indicator = NetworkIndicator::Create("shop/getBillingInfo");
    indicator->SetSuccessAction([onSuccess = std::move(onSuccess)](NetworkIndicator& done) {
        UpdateBillingInfo(done.ReceivedData()->BillingInfo);
        if (onSuccess) onSuccess();
    });
    indicator->Appear();
}

void BillingManager::SaveUserBirthRequest(int32_t year, int32_t month, Action onSuccess) {
    const net::wire::BillingUserBirthRequest body{std::to_string(year), std::to_string(month)};
    auto indicator = NetworkIndicator::Create("shop/saveBirth", net::WriteRecord(body));
    indicator->SetSuccessAction([onSuccess = std::move(onSuccess)](NetworkIndicator& done) {
        UpdateBillingInfo(done.ReceivedData()->BillingUserBirth.BillingInfo);
        if (onSuccess) onSuccess();
    });
    indicator->Appear();
}

void BillingManager::SaveOperationRequest(const std::string& productId, PurchaseOperationStatus status, Action onSuccess) {
    SendOperationLog(productId, status, std::move(onSuccess), {});
}

void BillingManager::SendOperationLog(const std::string& productId, PurchaseOperationStatus status, Action onSuccess,
                                      std::function<void(const std::string& message)> onError) {
    const net::wire::BillingPurchaseOperationRequest body{productId, static_cast<int32_t>(status)};
    auto indicator = NetworkIndicator::Create("shop/saveClientOperationLog", net::WriteRecord(body));
    // A retried log that succeeds after its failure was reported starts nothing more.
    auto reported = std::make_shared<bool>(false);
    indicator->SetSuccessAction([onSuccess = std::move(onSuccess), reported](NetworkIndicator&) {
        if (onSuccess && !*reported) onSuccess();
        *reported = true;
    });
    if (onError)
        indicator->SetErrorAction([onError = std::move(onError), reported](NetworkIndicator& failed) {
            if (*reported) return;
            *reported = true;
            onError(failed.ErrorMessage());
        });
    indicator->Appear();
}

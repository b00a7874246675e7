// BillingManager's server calls that only read or record: the billing information, the birth month
// and the operation log.
#include "shop/BillingManager.h"

#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"

#include <memory>
#include <string>
#include <utility>

// The answer goes through UpdateBillingInfo before onSuccess runs, so the callback can read the
// state that update leaves. No error action is set: a failure does not call onSuccess, and the
// caller hears nothing of it from here.
void BillingManager::RequestGetBillingInfo(Action onSuccess) {
    auto indicator = NetworkIndicator::Create("shop/getBillingInfo");
    indicator->SetSuccessAction([onSuccess = std::move(onSuccess)](NetworkIndicator& done) {
        UpdateBillingInfo(done.ReceivedData()->BillingInfo);
        if (onSuccess) onSuccess();
    });
    indicator->Appear();
}

// Year and month travel as unpadded decimal text: 2001 and 4 are sent as "2001" and "4", not "04".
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

// Here onFailure becomes onFailed, which runs after the standard error handling and gets no
// message; onError stays empty.
void BillingManager::SaveOperationRequest(const std::string& productId, PurchaseOperationStatus status, Action onSuccess,
                                          Action onFailure) {
    SendOperationLog(productId, status, std::move(onSuccess), {}, std::move(onFailure));
}

void BillingManager::SendOperationLog(const std::string& productId, PurchaseOperationStatus status, Action onSuccess,
                                      std::function<void(const std::string& message)> onError, Action onFailed) {
    const net::wire::BillingPurchaseOperationRequest body{productId, static_cast<int32_t>(status)};
    auto indicator = NetworkIndicator::Create("shop/saveClientOperationLog", net::WriteRecord(body));
    // A retried log that succeeds after its failure was reported starts nothing more.
    auto reported = std::make_shared<bool>(false);
    // The flag is shared with the error action, so whichever outcome comes first decides whether
    // onSuccess may still run.
    indicator->SetSuccessAction([onSuccess = std::move(onSuccess), reported](NetworkIndicator&) {
        if (onSuccess && !*reported) onSuccess();
        *reported = true;
    });
    // Without a failure callback no error action is installed and the flag stays false, so a retry
    // that succeeds after a failure still runs onSuccess.
    if (onError || onFailed)
        indicator->SetErrorAction([onError = std::move(onError), onFailed = std::move(onFailed), reported](NetworkIndicator& failed) {
            // A repeated failure stops here, which keeps the handler from being wrapped a second
            // time.
            if (*reported) return;
            *reported = true;
            if (onError) onError(failed.ErrorMessage());
            if (!onFailed) return;
            // The result's own handler runs after this action: onFailed follows it.
            NetworkIndicator::HandlerTable& handlers = failed.ErrorHandlers();
            const auto own = handlers.find(failed.ErrorCode());
            // Copied by value before the entry is replaced below; a reference would make the
            // wrapper call itself. A code without its own entry borrows the UnknownError handler,
            // which at() requires to be in the table.
            NetworkIndicator::Action standard =
                own != handlers.end() ? own->second : handlers.at(NetworkErrorCode::UnknownError);
            // Retries share the table: onFailed runs for the first failure only.
            handlers[failed.ErrorCode()] = [standard, onFailed, once = std::make_shared<bool>(false)](NetworkIndicator& done) {
                if (standard) standard(done);
                if (!std::exchange(*once, true)) onFailed();
            };
        });
    indicator->Appear();
}

/*
 * Converts the server's answer to a Google or Apple purchase into a ReceiptJudgement. Both entry
 * points hand their fields to Judge, which lets the store layer's PurchasedResponse decide, so the
 * rule for success is not repeated here. A Google answer is first tested for another player's
 * receipt, and such an answer never reaches Judge.
 */
#include "shop/ReceiptJudgement.h"

#include "net/GachaStoreRecords.h"
#include "sdk/billing/PurchasedResponse.h"

#include <utility>

namespace {

using Tessera::Billing::PurchasedResponse;

/// The verdict of the server's fields, as the store layer reads them.
ReceiptJudgement Judge(const std::optional<int64_t>& resultCode, const net::wire::Text& message,
                       const net::wire::List<std::string>& skipped, const std::string& productId) {
    PurchasedResponse::Fields fields;
    // A missing code is left out instead of being passed as 0, because 0 would read as credited.
    if (resultCode) fields["result_code"] = *resultCode;
    fields["message"] = message.value_or("");
    if (!skipped.empty()) fields["skipped_transaction_ids"] = skipped;
    const PurchasedResponse response(fields);
    ReceiptJudgement judgement;
    // failure is set only here, and Credited() tests nothing else, so an answer that is no
    // processed failure counts as credited.
    if (response.IsProcessedFailure())
        judgement.failure = Tessera::Billing::PurchaseError::FailedOnPurchasedRequest(productId, response.Message(),
                                                                                     response.ResultCode());
    return judgement;
}

}  // namespace

ReceiptJudgement ReceiptJudgement::OfGooglePurchase(const net::wire::BillingGooglePurchase& answer,
                                                    const std::string& productId) {
    // Tested before the result code, so that the failure carries the fixed message along with the
    // other account's id and name. Reading the name below relies on this test having found one.
    if (net::wire::IsOtherPlayersReceipt(answer)) {
        ReceiptJudgement judgement;
        judgement.otherUserId = answer.UserDifferentId;
        judgement.otherUserName = *answer.UserDifferentName;
        judgement.failure = Tessera::Billing::PurchaseError::FailedOnPurchasedRequest(productId, UserDifferentMessage);
        return judgement;
    }
    // The skipped list is empty for Google, so Judge leaves that field out altogether.
    return Judge(answer.ResultCode, answer.Message, {}, productId);
}

ReceiptJudgement ReceiptJudgement::OfApplePurchase(const net::wire::BillingApplePurchase& answer,
                                                   const std::string& productId) {
    return Judge(answer.ResultCode, answer.Message, answer.SkippedTransactionIds, productId);
}

// The game server's answers to a purchase proof from a server that sends anything: the first byte
// picks the store (even: Android, odd: iOS), the rest is the answer's payload. An answer that does not
// read is never judged, so nothing is finished at the store; one that reads credits the purchase only
// for a result code of 0 or 1 that it carries, and never when it names another account.

#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "shop/ReceiptJudgement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool CreditingCode(const std::optional<int64_t>& code) { return code && (*code == 0 || *code == 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool android = data[0] % 2 == 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto answer = net::ReadRecord<net::wire::ResponseData>(text);
    if (!answer) return 0;
    const ReceiptJudgement judgement =
        android ? ReceiptJudgement::OfGooglePurchase(answer->BillingGooglePurchase, "gem_0120")
                : ReceiptJudgement::OfApplePurchase(answer->BillingApplePurchase, "gem_0120");
    const std::optional<int64_t>& code = android ? answer->BillingGooglePurchase.ResultCode : answer->BillingApplePurchase.ResultCode;
    if (judgement.Credited() && !CreditingCode(code)) std::abort();
    if (judgement.Credited() && judgement.otherUserId) std::abort();
    if (!judgement.Credited() && !judgement.failure->IsFailedOnPurchasedRequest()) std::abort();
    if (android && net::wire::IsOtherPlayersReceipt(answer->BillingGooglePurchase) && judgement.Credited()) std::abort();
    return 0;
}

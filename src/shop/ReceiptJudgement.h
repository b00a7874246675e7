#pragma once
// What the game server's answer to a purchase proof says of the purchase: credited (now or before),
// so that the store may finish it, or not, and why; and the other game account it belongs to.

#include "sdk/billing/PurchaseError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace net::wire {
struct BillingApplePurchase;
struct BillingGooglePurchase;
}  // namespace net::wire

struct ReceiptJudgement {
    /// The message of a purchase that belongs to another game account.
    static constexpr const char* UserDifferentMessage = "BillingUserDifferent";

    /// A positive UserDifferentId with a non-empty name (Android answers only).
    std::optional<int32_t> otherUserId;
    std::string otherUserName;
    /// None: the server credited the purchase now or before (result code 0 or 1). Every other answer,
    /// a missing or unreadable result code included, is a FailedOnPurchasedRequest error for the
    /// product: the purchase stays unfinished at the store.
    std::optional<Tessera::Billing::PurchaseError> failure;

    bool Credited() const { return !failure; }

    static ReceiptJudgement OfGooglePurchase(const net::wire::BillingGooglePurchase& answer, const std::string& productId);
    static ReceiptJudgement OfApplePurchase(const net::wire::BillingApplePurchase& answer, const std::string& productId);
};

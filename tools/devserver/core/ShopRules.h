#pragma once
// The shop calls of the game protocol over a user's state: the billing information, the birth month,
// the operation log, the payload of a coming store purchase and the receipt checks that credit it.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class ShopTables;

/// What a shop call knows besides its body and the caller's state.
struct ShopCall {
    std::string searchId;
    std::chrono::system_clock::time_point now;
    /// A purchase without proof (IsSkipVerification) is taken, against the oldest open payload of its
    /// product, only in this mode: the development store's purchases have none.
    bool developmentStore = false;
    /// The state of another user, by search id; none for an unknown one.
    std::function<std::optional<nlohmann::json>(const std::string& searchId)> otherUser;
};

class ShopRules {
public:
    static constexpr std::int32_t Processed = 0;
    static constexpr std::int32_t AlreadyProcessed = 1;
    static constexpr std::int32_t InvalidReceipt = 11;
    static constexpr std::int32_t IllegalRequest = 302;

    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says:
    /// - "shop/getBillingInfo": "BillingInfo" (BillingInfo below);
    /// - "shop/saveBirth" {Year, Month as decimal texts}: the birth month kept, "BillingUserBirth" with it;
    /// - "shop/saveClientOperationLog" {PlatformProductId, Status}: the status recorded;
    /// - "shop/prePurchase" {PlatformProductId}: a new open payload of the user for a product either
    ///   store sells, as "BillingPrePurchase"; refused (IllegalRequest, no payload opened) once the
    ///   purchases of a sale or pack row of its shop entry have reached the row's total limit, or
    ///   today's its daily limit;
    /// - "shop/googlePurchase" {SignedData, Signature, PlatformProductId, IsSkipVerification} and
    ///   "shop/applePurchase" {Receipt, TransactionId, ...}, in this order: a forced result set by
    ///   ForceResult answers its code and credits nothing; the signature must be the stand-in store's
    ///   digest of the signed data (Android); a purchase credited before, by its purchase token
    ///   (Android) or its transaction id (iOS), answers 1 and credits nothing; the signed data (the
    ///   receipt) must name a product, an order, a token and an open payload of the product, else 11,
    ///   and another user's answers its id and name as UserDifferentId and UserDifferentName; then 0
    ///   and the credit, past a limit too (the payload was issued below it): the payload closed, the
    ///   order ("orders") and the token or transaction ("purchases") kept, the paid and free gems of
    ///   the product's contents (a content with a present text goes to the present box instead, as a
    ///   present of its gem item; a paid one raises the balance of this store when received), its
    ///   sale and pack counters (daily ones by the server's day), the month's spending, a history row
    ///   and a balance row. Every answer carries the user's billing information.
    /// Fails, the state untouched, for a body it cannot read or an unknown product; refusalCode, when
    /// given, takes the result code (IllegalRequest).
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const ShopCall& call,
                                                 const ShopTables& tables, nlohmann::json& state,
                                                 std::int32_t* refusalCode = nullptr);
    /// The user's billing information: Age by the server's clock (-1 without a birth month), the paid
    /// (both stores) and free gems, this month's spending, the sale and pack counters (the running
    /// total of a row with a total limit, today's purchases of a daily-only row), the history and the
    /// balances.
    static nlohmann::json BillingInfo(const nlohmann::json& state, const ShopTables& tables,
                                      std::chrono::system_clock::time_point now);
    /// The user's next `count` receipt checks answer `resultCode` and credit nothing.
    static void ForceResult(nlohmann::json& state, std::int32_t resultCode, std::int32_t count);
};

}  // namespace devserver

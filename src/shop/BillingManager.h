#pragma once
// The game's side of the store: the billing information the game server last sent (age, gem balances,
// the month's spending, sale and pack counters, histories, balances) with the questions the screens
// ask of it, the products of the last store query, and the purchase road: the operation log, the
// server's payload, the store purchase, the server's receipt check and the resume of purchases the
// store completed but the game never finished. Static; main thread only.

#include "content/MasterData.h"
#include "net/DateTime.h"
#include "net/GachaStoreRecords.h"
#include "sdk/billing/BillingDelegates.h"
#include "sdk/billing/BillingPlatform.h"
#include "shop/GemShopProduct.h"
#include "shop/PurchaseOperationStatus.h"
#include "shop/PurchaseType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MasterShopProduct;
class MasterVirtualMoneyShopPack;

class BillingManager {
public:
    /// The hour of the local day at which a new day begins for CalculateAge.
    static constexpr int32_t TIME_TO_CHANGE_HOUR = 5;
    /// A total of this many gems or more reads one less in TotalGemAmount.
    static constexpr int32_t GemAmountCap = 100'000'000;

    /// The other game account a purchase belongs to, as the server names it.
    struct UserDifferent {
        UserDifferent(int32_t userId, std::string userName) : UserId(userId), UserName(std::move(userName)) {}
        int32_t UserId;
        std::string UserName;
    };
    using Action = std::function<void()>;
    using ResumeSuccessAction = std::function<void(const Tessera::Billing::Product& product)>;
    using ProductsAction = std::function<void(const std::vector<GemShopProduct>& products)>;
    using QueryFailureAction = std::function<void(const Tessera::Billing::QueryError& error)>;

    // The cached billing information.
    /// At each start of the title: an empty cache, no products, no other account; the store service is
    /// initialised with this class's handlers and the store key when it is not yet. The resume actions stay.
    static void Initialize();
    /// Replaces the cache; none changes nothing.
    static void UpdateBillingInfo(const std::optional<net::wire::BillingInfo>& info);
    /// "shop/getBillingInfo"; its success replaces the cache and runs onSuccess. A failure keeps the
    /// cache and gets the request's standard reaction.
    static void RequestGetBillingInfo(Action onSuccess);
    /// "shop/saveBirth" with the year and month as decimal texts, as RequestGetBillingInfo.
    static void SaveUserBirthRequest(int32_t year, int32_t month, Action onSuccess);
    // The balances read 0 and setting one does nothing without a cache.
    static int32_t FreeGems();
    static int32_t PaidGems();
    static void SetFreeGems(int32_t gems);
    static void SetPaidGems(int32_t gems);
    /// Paid plus free, uncapped (64 bits, as the sum may pass the int range).
    static int64_t TotalGems();
    /// Paid plus free; GemAmountCap or more reads GemAmountCap - 1.
    static int32_t TotalGemAmount();
    /// -1 without a cache; negative while no birth month is registered.
    static int32_t Age();
    static bool IsBirthInputed();
    /// 20 or older.
    static bool IsAdult();
    /// Yen spent this month; -1 without a cache.
    static int32_t PurchasedThisMonth();
    /// Yen a month; -1 without a cache or a birth month, 0 for no limit.
    static int32_t PurchaseLimitThisMonth();
    /// Whether the month's limit allows the product's price; a purchase that lands on the limit is allowed.
    static bool ValidatePurchaseLimit(const GemShopProduct& product);
    /// The age in the birth month's confirmation, by the device's local clock (see SetDeviceClock): a
    /// day begins at TIME_TO_CHANGE_HOUR, and the birthday counts as reached after the birth month.
    static int32_t CalculateAge(int32_t birthYear, int32_t birthMonth);
    /// Copies of the cached lists; empty without a cache.
    static net::wire::List<net::wire::BillingHistoryInfo> PurchaseHistoryInfo();
    static net::wire::List<net::wire::BillingHistoryInfo> UsageHistoryInfo();
    static net::wire::List<net::wire::BalanceInfo> BalanceInfo();
    /// Purchases left of the pack by the cached counter; -1 for a pack without limits.
    static int32_t GetPackRemainCount(const MasterVirtualMoneyShopPack& shopPack);
    /// The sale period of the pack of the shop row; the zero date-time without one. A pack with a period
    /// of its own starts at the user's date-time its member_name names (the zero date-time when it
    /// names none).
    static DateTime GetShopPackStartAt(int32_t shop_id);
    static DateTime GetShopPackEndAt(int32_t shop_id);
    /// The product table of the platform: Android's (OS type 2), iOS's (1), else none.
    static const MasterData::List<MasterShopProduct>* GetPlatformShopProducts();
    /// The platform's row of the store's product id; nullptr when there is none.
    static const MasterShopProduct* GetPlatformShopProduct(const std::string& productId);
    static bool IsShopSupported();
    static bool IsUserDifferent();
    static const std::optional<UserDifferent>& UserDifferentInfo();

    // The purchase road.
    /// The store ids of the type's products offered now, in the platform table's order; none without a
    /// platform table. A sale stands in for its regular product until its counter reaches a limit.
    static std::optional<std::vector<std::string>> GetPlatformProductIds(PurchaseType type);
    /// Queries the offered products; a success replaces the product list (the store's order) and hands
    /// onSuccess the products by display order.
    static void RequestProducts(PurchaseType type, ProductsAction onSuccess, QueryFailureAction onFailure);
    /// Logs REQUEST, then Purchase. A failed log reports FailedOnPrePurchase with its message.
    static void PurchaseRequest(const std::string& productId, Tessera::Billing::SuccessPurchaseDelegate onSuccess,
                                Tessera::Billing::FailurePurchaseDelegate onFailure);
    /// One store purchase of a product of the list, reporting only to the given actions; an id not in
    /// the list reports InvalidOperation "product not found".
    static void Purchase(const std::string& productId, Tessera::Billing::SuccessPurchaseDelegate onSuccess,
                         Tessera::Billing::FailurePurchaseDelegate onFailure);
    /// The first product of the list with the id.
    static std::optional<GemShopProduct> GetProduct(const std::string& productId);
    static const std::vector<GemShopProduct>& ProductList();
    /// "shop/saveClientOperationLog"; onSuccess (may be empty) after its success.
    static void SaveOperationRequest(const std::string& productId, PurchaseOperationStatus status, Action onSuccess);
    /// The same; onFailure (may be empty) runs once after a failure's standard reaction.
    static void SaveOperationRequest(const std::string& productId, PurchaseOperationStatus status, Action onSuccess,
                                     Action onFailure);
    /// The actions a purchase the resume completes ends in; each Purchase clears them.
    static void SetResumeDelegate(ResumeSuccessAction onSuccess, Action onFailure);
    /// Hands the store's unfinished purchases to the server's receipt check, when the shop is supported.
    static void Resume();

    // The store service's handlers (its defaults; Purchase's contexts take the second and the fifth).
    static void OnPrePurchaseRequest(Tessera::Billing::PrePurchaseProduct product,
                                     Tessera::Billing::StartPurchaseAction onStartPurchase,
                                     Tessera::Billing::FailPurchaseAction onFailurePrePurchase);
    static void OnPurchasedRequest(std::shared_ptr<Tessera::Billing::PurchasedProduct> purchasedProduct,
                                   Tessera::Billing::FinishPurchaseAction onFinishPurchase,
                                   Tessera::Billing::FailPurchaseAction onFailurePurchasedRequest);
    /// The service's default receipt check: OnPurchasedRequest, except for a purchase whose order (or
    /// transaction) is being checked already, which the store handed on again (each inventory answer
    /// hands on every pending purchase): it is skipped, so that one check and one consume go out.
    static void OnDefaultPurchasedRequest(std::shared_ptr<Tessera::Billing::PurchasedProduct> purchasedProduct,
                                          Tessera::Billing::FinishPurchaseAction onFinishPurchase,
                                          Tessera::Billing::FailPurchaseAction onFailurePurchasedRequest);
    static void OnSuccessPurchase(const Tessera::Billing::Product& product);
    static void OnFailurePurchase(const Tessera::Billing::PurchaseError& error);
    static void OnRefreshReceipt(std::shared_ptr<Tessera::Billing::PurchasedProduct> purchasedProduct,
                                 std::function<void()> onRefreshReceipt, std::function<void()> onCancelRefreshReceipt);
    /// No receipt, signed data or signature (each unset or empty): the purchase has no proof.
    static bool IsSkipVerification(const Tessera::Billing::PurchasedProduct& purchasedProduct);

    /// The platform whose product table and receipt path are used (the SDK's; tests set another).
    static Tessera::Billing::BillingPlatform Platform();
    static void SetPlatform(Tessera::Billing::BillingPlatform platform);
    /// The device's local clock for CalculateAge; empty restores the system's.
    static void SetDeviceClock(std::function<DateTime()> clock);
    /// Tests only: everything as in a new process.
    static void Reset();

private:
    /// The operation log; onError (may be empty) runs with the request's error message before its
    /// standard reaction, onFailed (may be empty) after it.
    static void SendOperationLog(const std::string& productId, PurchaseOperationStatus status, Action onSuccess,
                                 std::function<void(const std::string& message)> onError, Action onFailed = {});
};

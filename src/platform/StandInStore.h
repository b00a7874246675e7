#pragma once
// The phone's store plug-in as a stand-in: a small store with a product table and owned purchases
// that answers the native part's eight store calls through the listener, on a thread of its own,
// in the plug-in's JSON texts and response codes. Tests script its next answers.

#include "platform/NativeThread.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BillingListener;

struct StandInStoreOptions {
    /// The package every purchase names.
    std::string packageName = "com.orvik.quillhaven";
    /// Where the owned purchases are kept across instances; empty: in memory only.
    std::filesystem::path ownedFile;
};

class StandInStore {
public:
    // The response codes it answers with.
    static constexpr std::int32_t ResultError = 6;
    static constexpr std::int32_t ItemAlreadyOwned = 7;
    static constexpr std::int32_t ItemNotOwned = 8;
    static constexpr std::int32_t PurchaseCanceledByAppPausing = 102;
    static constexpr std::int32_t UserCancelled = -1005;
    /// The price of a product the table does not list: 120 yen.
    static constexpr std::int64_t DefaultPriceAmountMicros = 120'000'000;

    /// One row of the product table.
    struct Listing {
        std::string productId;
        std::string title;
        std::string description;
        std::int64_t priceAmountMicros = DefaultPriceAmountMicros;
        std::string priceCurrencyCode = "JPY";
        /// The display text, such as "¥120".
        std::string formattedPrice;
    };

    /// A purchase charged and not yet consumed.
    struct Purchase {
        std::string productId;
        std::string orderId;
        std::string purchaseToken;
        std::string developerPayload;
        /// Milliseconds since 1970-01-01 00:00 UTC.
        std::int64_t purchaseTime = 0;
        /// The purchase data as the store signs it: a JSON text.
        std::string originalJson;
        std::string signature;
    };

    /// What the next purchase does instead of being charged and reported once.
    enum class PurchaseScript {
        Cancelled,      ///< the player closes the sheet: -1005, nothing charged
        Paused,         ///< held until ensureFinishPausedPurchase, which ends it with 102, nothing charged
        Failed,         ///< failed with the script's code, nothing charged
        ReportedTwice,  ///< charged once, "purchaseSucceeded" twice
        Unreported,     ///< charged and owned but never reported, as when the app died, until released
    };

    /// Reads the owned purchases of the options' file. A file that does not read is set aside as
    /// "<file>.unreadable", logged, and the store starts without purchases.
    explicit StandInStore(StandInStoreOptions options = {});
    /// Answers still queued reach the listener first.
    ~StandInStore();
    StandInStore(const StandInStore&) = delete;
    StandInStore& operator=(const StandInStore&) = delete;

    /// The product table; ids it lacks are sold at the default price.
    void SetListings(std::vector<Listing> listings);
    /// The next purchases take these in order, one each.
    void ScriptNextPurchase(PurchaseScript script, std::int32_t response = ResultError);
    /// The next consume fails with the code and keeps the purchase owned.
    void FailNextConsume(std::int32_t response = ResultError);
    /// The purchases left unreported so far are reported now.
    void ReleaseUnreported();

    std::vector<Purchase> Owned() const;
    /// Purchases charged by this instance.
    int Charges() const;
    bool LoggingEnabled() const;
    bool VerifiesPurchases() const;
    /// Any thread but the store's: returns once every answer given so far has reached the listener.
    void WaitForAnswers();

    /// The development digest over signed data that the store signs purchases with, and that the
    /// development server recomputes: the FNV-1a 64-bit hash of "standin:" and the data, as 16
    /// lower-case hex digits. No cryptography: it only tells the stand-in's purchases apart.
    static std::string Signature(std::string_view signedData);

    // The plug-in's calls, from any thread. Before setup and after dispose there is no listener:
    // the calls are logged and change nothing.
    void enableLogging(bool enable);
    void enableVerifyPurchase(bool enable);
    /// Always succeeds.
    void startSetup(const std::string& publicKey, std::shared_ptr<BillingListener> listener);
    /// Details of the asked ids and of every owned purchase's product, and every owned purchase.
    void queryInventory(const std::vector<std::string>& skus);
    /// An owned id fails with ItemAlreadyOwned and charges nothing.
    void purchase(const std::string& sku, const std::string& developerPayload);
    /// Nothing owned of the id fails with ItemNotOwned.
    void consume(const std::string& sku);
    void dispose();
    /// Ends a paused purchase with PurchaseCanceledByAppPausing; false when none is paused.
    bool ensureFinishPausedPurchase();

private:
    struct Script {
        PurchaseScript script;
        std::int32_t response;
    };

    /// Queues the answer for the listener on the store's thread. Holds mutex_.
    template <class Answer>
    void Send(std::shared_ptr<BillingListener> listener, Answer answer);
    using FailureCallback = void (BillingListener::*)(std::int32_t, const std::string&);
    void SendFailure(std::shared_ptr<BillingListener> listener, FailureCallback callback, std::int32_t response,
                     std::string message);
    /// The listener, or nullptr after logging that the call went to nobody. Holds mutex_.
    std::shared_ptr<BillingListener> Listening(std::string_view call) const;
    Purchase Charge(const std::string& sku, const std::string& developerPayload);
    Listing ListingOf(const std::string& sku) const;
    void Load();
    void Save() const;
    void Trace(const std::string& line) const;

    StandInStoreOptions options_;
    mutable std::mutex mutex_;
    std::shared_ptr<BillingListener> listener_;
    std::vector<Listing> listings_;
    std::vector<Purchase> owned_;
    std::vector<Purchase> unreported_;
    std::deque<Script> scripts_;
    std::optional<std::int32_t> consumeFailure_;
    bool paused_ = false;
    std::int64_t nextOrder_ = 1;
    int charges_ = 0;
    bool logging_ = false;
    bool verify_ = false;
    NativeThread thread_;  // last: joined before the rest goes
};

}  // namespace platform

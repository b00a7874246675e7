/*
 * Plays the store's side of billing on an in-memory list of owned purchases that can be mirrored
 * to a file. A call locks mutex_, checks for a listener, changes the state and queues an answer on
 * thread_. The JSON text is finished under the lock and captured by value, so delivering it reads
 * no store state and needs no lock. Buying goes through Charge, which numbers, signs, records and
 * saves the purchase; consuming removes it and saves again. The constructor loads the file before
 * other calls can arrive.
 */
#include "platform/StandInStore.h"

#include "engine/Log.h"
#include "platform/BillingListener.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr const char* ItemType = "inapp";
constexpr std::int32_t Purchased = 0;

// The JSON library turns a braced list of pairs that start with a string into an object. The
// package name is passed in because a Purchase does not hold it.
nlohmann::json PurchaseObject(const StandInStore::Purchase& purchase, const std::string& packageName) {
    return {{"itemType", ItemType},
            {"orderId", purchase.orderId},
            {"packageName", packageName},
            {"productId", purchase.productId},
            {"purchaseTime", purchase.purchaseTime},
            {"purchaseState", Purchased},
            {"developerPayload", purchase.developerPayload},
            {"purchaseToken", purchase.purchaseToken},
            {"originalJson", purchase.originalJson},
            {"signature", purchase.signature}};
}

nlohmann::json DetailObject(const StandInStore::Listing& listing) {
    return {{"productId", listing.productId},
            {"type", ItemType},
            {"price", listing.formattedPrice},
            {"price_amount_micros", listing.priceAmountMicros},
            {"price_currency_code", listing.priceCurrencyCode},
            {"title", listing.title},
            {"description", listing.description}};
}

/// The owned file's form of a purchase: what the store needs to answer for it again.
nlohmann::json KeptObject(const StandInStore::Purchase& purchase) {
    return {{"productId", purchase.productId},         {"orderId", purchase.orderId},
            {"purchaseToken", purchase.purchaseToken}, {"developerPayload", purchase.developerPayload},
            {"purchaseTime", purchase.purchaseTime},   {"originalJson", purchase.originalJson},
            {"signature", purchase.signature}};
}

// A missing or wrongly typed member gives nullopt, and Load then rejects the whole file; extra
// members are ignored.
std::optional<StandInStore::Purchase> KeptPurchase(const nlohmann::json& kept) {
    if (!kept.is_object()) return std::nullopt;
    StandInStore::Purchase purchase;
    const std::pair<const char*, std::string*> texts[] = {
        {"productId", &purchase.productId},       {"orderId", &purchase.orderId},
        {"purchaseToken", &purchase.purchaseToken}, {"developerPayload", &purchase.developerPayload},
        {"originalJson", &purchase.originalJson}, {"signature", &purchase.signature}};
    for (const auto& [key, field] : texts) {
        const auto member = kept.find(key);
        if (member == kept.end() || !member->is_string()) return std::nullopt;
        *field = member->get<std::string>();
    }
    const auto time = kept.find("purchaseTime");
    // A time written with a fraction, such as 1.5, is not an integer to the parser and is refused
    // rather than truncated.
    if (time == kept.end() || !time->is_number_integer()) return std::nullopt;
    purchase.purchaseTime = time->get<std::int64_t>();
    return purchase;
}

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The charge time and 32 random bits, as hex: two stores that start afresh, on two devices or after a
/// file was set aside, never name two charges alike, even in the same millisecond.
std::string ChargeStamp(std::int64_t purchaseTime) {
    char stamp[32];
    // A time of 1000 and random bits of 10 give "3e8-0000000a". At most 16 + 1 + 8 characters and
    // the terminator are written, which fits the 32.
    std::snprintf(stamp, sizeof stamp, "%llx-%08x", static_cast<unsigned long long>(purchaseTime),
                  static_cast<unsigned>(std::random_device{}()));
    return stamp;
}

}  // namespace

// Load runs in the body, after the members have their defaults, so the values it reads are not
// overwritten. It takes no lock, as no other thread can know the object yet.
StandInStore::StandInStore(StandInStoreOptions options) : options_(std::move(options)) { Load(); }

StandInStore::~StandInStore() = default;

std::string StandInStore::Signature(std::string_view signedData) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](std::string_view bytes) {
        for (const char byte : bytes) {
            // Plain char may be signed; without the cast a byte above 127 would be sign-extended
            // and change the upper bits of the hash too.
            hash ^= static_cast<unsigned char>(byte);
            hash *= 0x100000001b3ull;
        }
    };
    // Mixing the prefix and then the data gives the same hash as one joined string, without
    // building it.
    mix("standin:");
    mix(signedData);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// ---- Scripts and state

void StandInStore::SetListings(std::vector<Listing> listings) {
    std::lock_guard lock(mutex_);
    listings_ = std::move(listings);
}

void StandInStore::ScriptNextPurchase(PurchaseScript script, std::int32_t response) {
    std::lock_guard lock(mutex_);
    scripts_.push_back({script, response});
}

void StandInStore::FailNextConsume(std::int32_t response) {
    std::lock_guard lock(mutex_);
    // A single slot, unlike the queue of purchase scripts: a second call before the next consume
    // replaces the first code.
    consumeFailure_ = response;
}

void StandInStore::ReleaseUnreported() {
    std::lock_guard lock(mutex_);
    const std::vector<Purchase> released = std::exchange(unreported_, {});
    const auto listener = Listening("release of unreported purchases");
    if (!listener) return;
    // These purchases were charged and saved when they were bought, so nothing is charged here;
    // just the success callback is sent.
    for (const Purchase& purchase : released) {
        Send(listener, [text = PurchaseObject(purchase, options_.packageName).dump()](BillingListener& to) {
            to.purchaseSucceeded(text);
        });
    }
}

// Returns a copy, because a reference would be read outside the lock while another thread may
// change the list.
std::vector<StandInStore::Purchase> StandInStore::Owned() const {
    std::lock_guard lock(mutex_);
    return owned_;
}

int StandInStore::Charges() const {
    std::lock_guard lock(mutex_);
    return charges_;
}

bool StandInStore::LoggingEnabled() const {
    std::lock_guard lock(mutex_);
    return logging_;
}

bool StandInStore::VerifiesPurchases() const {
    std::lock_guard lock(mutex_);
    return verify_;
}

// Takes no lock on mutex_: a listener may call the store from within an answer, and holding the
// mutex while waiting for that answer would block both threads for good.
void StandInStore::WaitForAnswers() { thread_.WaitUntilIdle(); }

// ---- The plug-in's calls

void StandInStore::enableLogging(bool enable) {
    std::lock_guard lock(mutex_);
    logging_ = enable;
}

void StandInStore::enableVerifyPurchase(bool enable) {
    std::lock_guard lock(mutex_);
    verify_ = enable;
}

void StandInStore::startSetup(const std::string& /*publicKey*/, std::shared_ptr<BillingListener> listener) {
    std::lock_guard lock(mutex_);
    // A second setup replaces the listener for later answers; those already queued hold the
    // earlier one and still go to it.
    listener_ = std::move(listener);
    if (const auto to = Listening("startSetup")) Send(to, [](BillingListener& answer) { answer.setupSucceeded(); });
}

void StandInStore::queryInventory(const std::vector<std::string>& skus) {
    std::lock_guard lock(mutex_);
    const auto listener = Listening("queryInventory");
    if (!listener) return;
    Trace("queryInventory of " + std::to_string(skus.size()) + " ids");
    std::vector<std::string> listed;
    nlohmann::json details = nlohmann::json::array();
    // Adds the details of an id once, in order of first mention. Asked ids a, a, b with purchases
    // of b and c owned give the details a, b, c.
    const auto list = [&](const std::string& sku) {
        if (std::find(listed.begin(), listed.end(), sku) != listed.end()) return;
        listed.push_back(sku);
        details.push_back(DetailObject(ListingOf(sku)));
    };
    for (const std::string& sku : skus) list(sku);
    nlohmann::json purchases = nlohmann::json::array();
    for (const Purchase& purchase : owned_) {
        // The product of an owned purchase is described even if it was not asked for, so each
        // purchase in the answer has its details beside it.
        list(purchase.productId);
        purchases.push_back(PurchaseObject(purchase, options_.packageName));
    }
    const nlohmann::json inventory = {{"Purchases", std::move(purchases)}, {"Skus", std::move(details)}};
    Send(listener, [text = inventory.dump()](BillingListener& to) { to.queryInventorySucceeded(text); });
}

void StandInStore::purchase(const std::string& sku, const std::string& developerPayload) {
    std::lock_guard lock(mutex_);
    const auto listener = Listening("purchase");
    if (!listener) return;
    Trace("purchase " + sku);
    const auto fail = [&](std::int32_t response, std::string message) {
        SendFailure(listener, &BillingListener::purchaseFailed, response, std::move(message));
    };
    const auto owned = [&](const Purchase& p) { return p.productId == sku; };
    // Tested before a script is taken, so a refused purchase of an owned id leaves the next script
    // for a later purchase.
    if (std::any_of(owned_.begin(), owned_.end(), owned)) return fail(ItemAlreadyOwned, "Item already owned.");
    std::optional<Script> script;
    if (!scripts_.empty()) {
        script = scripts_.front();
        scripts_.pop_front();
    }
    if (script) {
        switch (script->script) {
        case PurchaseScript::Cancelled: return fail(UserCancelled, "User canceled.");
        case PurchaseScript::Failed: return fail(script->response, "Purchase failed.");
        // No answer is queued here; the caller hears nothing until ensureFinishPausedPurchase
        // sends the failure. The id is not remembered, as that failure does not name it.
        case PurchaseScript::Paused: paused_ = true; return;
        // Charge has already put the purchase in owned_, so queryInventory shows it and buying the
        // id again fails, although no success was sent.
        case PurchaseScript::Unreported: unreported_.push_back(Charge(sku, developerPayload)); return;
        case PurchaseScript::ReportedTwice: break;
        }
    }
    const int reports = script ? 2 : 1;  // only ReportedTwice is left of the scripts
    // Charge runs once, while the capture is built, so a double report repeats the same text with
    // the same order id and token.
    Send(listener, [text = PurchaseObject(Charge(sku, developerPayload), options_.packageName).dump(),
                    reports](BillingListener& to) {
        for (int report = 0; report < reports; ++report) to.purchaseSucceeded(text);
    });
}

void StandInStore::consume(const std::string& sku) {
    std::lock_guard lock(mutex_);
    const auto listener = Listening("consume");
    if (!listener) return;
    Trace("consume " + sku);
    const auto fail = [&](std::int32_t response, std::string message) {
        SendFailure(listener, &BillingListener::consumeFailed, response, std::move(message));
    };
    // The exchange clears the code, so it fails one consume. It comes before the ownership test
    // and is spent even when the id is not owned.
    if (const auto failure = std::exchange(consumeFailure_, std::nullopt)) return fail(*failure, "Consume failed.");
    const auto owned = [&](const Purchase& p) { return p.productId == sku; };
    const auto found = std::find_if(owned_.begin(), owned_.end(), owned);
    if (found == owned_.end()) return fail(ItemNotOwned, "Item not owned.");
    // Copied first, because the erase invalidates the iterator and the answer still needs the
    // purchase.
    const Purchase consumed = *found;
    owned_.erase(found);
    // Otherwise a later ReleaseUnreported would announce a purchase that has already been
    // consumed.
    std::erase_if(unreported_, owned);
    Save();
    Send(listener, [text = PurchaseObject(consumed, options_.packageName).dump()](BillingListener& to) {
        to.consumeSucceeded(text);
    });
}

void StandInStore::dispose() {
    std::lock_guard lock(mutex_);
    Trace("dispose");
    // Drops just the store's own reference: queued answers hold theirs and are still delivered.
    // Purchases, scripts and the logging switch outlive dispose.
    listener_.reset();
    paused_ = false;
}

bool StandInStore::ensureFinishPausedPurchase() {
    std::lock_guard lock(mutex_);
    // Reads and clears the flag in one step, so a second call returns false and the failure is
    // sent once.
    if (!std::exchange(paused_, false)) return false;
    if (const auto listener = Listening("ensureFinishPausedPurchase"))
        SendFailure(listener, &BillingListener::purchaseFailed, PurchaseCanceledByAppPausing,
                    "Purchase canceled by app pausing.");
    return true;
}

// ---- Inside

template <class Answer>
void StandInStore::Send(std::shared_ptr<BillingListener> listener, Answer answer) {
    // The queued task shares ownership, so the listener lives until its answer has run, even after
    // dispose. It is dereferenced untested: callers must check the result of Listening first.
    thread_.Post([listener = std::move(listener), answer = std::move(answer)] { answer(*listener); });
}

// The member pointer chooses between purchaseFailed and consumeFailed, so both kinds of failure
// share this path.
void StandInStore::SendFailure(std::shared_ptr<BillingListener> listener, FailureCallback callback,
                               std::int32_t response, std::string message) {
    Send(std::move(listener), [callback, response, message = std::move(message)](BillingListener& to) {
        (to.*callback)(response, message);
    });
}

std::shared_ptr<BillingListener> StandInStore::Listening(std::string_view call) const {
    if (!listener_)
        engine::Log(engine::LogLevel::Warning, "stand-in store: " + std::string(call) + " without a listener: no answer");
    return listener_;
}

// Needs mutex_ held by the caller. The purchase is in owned_ and Save has been tried before it is
// returned, hence before a success for it can be queued.
StandInStore::Purchase StandInStore::Charge(const std::string& sku, const std::string& developerPayload) {
    Purchase purchase;
    purchase.productId = sku;
    purchase.purchaseTime = NowMilliseconds();
    const std::string stamp = ChargeStamp(purchase.purchaseTime);
    char order[32];
    // Order 7 gives "GPA.STANDIN-0007-" followed by the stamp. Four digits are the minimum width,
    // so 12345 is printed whole.
    std::snprintf(order, sizeof order, "GPA.STANDIN-%04lld-", static_cast<long long>(nextOrder_));
    purchase.orderId = order + stamp;
    // A server knows a purchase again by its token.
    purchase.purchaseToken = "standin." + std::to_string(nextOrder_) + "." + stamp;
    purchase.developerPayload = developerPayload;
    purchase.originalJson = nlohmann::json{{"orderId", purchase.orderId},
                                           {"packageName", options_.packageName},
                                           {"productId", sku},
                                           {"purchaseTime", purchase.purchaseTime},
                                           {"purchaseState", Purchased},
                                           {"developerPayload", developerPayload},
                                           {"purchaseToken", purchase.purchaseToken}}
                                .dump();
    // Covers the exact bytes of originalJson, so that text must be complete here and stay
    // unchanged afterwards; the owned file therefore keeps it as a string instead of rebuilding
    // it.
    purchase.signature = Signature(purchase.originalJson);
    // Raised before Save, so the file holds the next free number and a restarted store does not
    // use this one again. charges_ is not saved and starts at 0 in each instance.
    ++nextOrder_;
    ++charges_;
    owned_.push_back(purchase);
    Save();
    return purchase;
}

StandInStore::Listing StandInStore::ListingOf(const std::string& sku) const {
    // With duplicate rows for an id, the first one counts.
    const auto listed = std::find_if(listings_.begin(), listings_.end(),
                                     [&](const Listing& listing) { return listing.productId == sku; });
    if (listed != listings_.end()) return *listed;
    // The id also serves as title and the description stays empty. The amount is in millionths:
    // 120,000,000 / 1,000,000 = 120, in line with the display text.
    return Listing{sku, sku, "", DefaultPriceAmountMicros, "JPY", "\u00a5120"};
}

void StandInStore::Load() {
    const std::filesystem::path& file = options_.ownedFile;
    std::error_code error;
    // The error_code form does not throw; a file that is absent or cannot be checked leaves an
    // empty store whose orders start at 1.
    if (file.empty() || !std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, broken text yields a discarded value, which is not an object and so
    // takes the unreadable path below.
    const auto kept = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    // Collected apart from owned_, so a bad entry halfway through leaves the store's own list
    // untouched.
    std::vector<Purchase> owned;
    bool readable = kept.is_object();
    const auto next = readable ? kept.find("nextOrder") : kept.end();
    const auto purchases = readable ? kept.find("owned") : kept.end();
    // The order of the tests matters: the iterators are dereferenced only once they are known to
    // point at a member. A nextOrder of 0 or less also makes the file unreadable.
    readable = readable && next != kept.end() && next->is_number_integer() && next->get<std::int64_t>() > 0 &&
               purchases != kept.end() && purchases->is_array();
    for (std::size_t i = 0; readable && i < purchases->size(); ++i) {
        const auto purchase = KeptPurchase((*purchases)[i]);
        readable = purchase.has_value();
        if (purchase) owned.push_back(*purchase);
    }
    if (!readable) {
        // Windows refuses to rename a file that is still open.
        in.close();
        // Kept beside, so that a hand-edited or broken file is not lost to the next write.
        std::filesystem::path aside = file;
        aside += ".unreadable";
        std::filesystem::rename(file, aside, error);
        engine::Log(engine::LogLevel::Error, "stand-in store: " + file.string() + " does not read; set aside as " +
                                                 aside.string() + (error ? " failed: " + error.message() : ""));
        return;
    }
    nextOrder_ = next->get<std::int64_t>();
    owned_ = std::move(owned);
}

void StandInStore::Save() const {
    const std::filesystem::path& file = options_.ownedFile;
    if (file.empty()) return;
    nlohmann::json kept = {{"nextOrder", nextOrder_}, {"owned", nlohmann::json::array()}};
    for (const Purchase& purchase : owned_) kept["owned"].push_back(KeptObject(purchase));
    std::filesystem::path written = file;
    written += ".new";
    std::error_code error;
    {
        // Written beside the real file and renamed over it afterwards, so a write that fails
        // halfway leaves the previous file intact. The inner block closes the stream before the
        // rename.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << kept.dump(2) << '\n';
        // Flushing here brings out a late write error, such as a full disk, before the rename; a
        // stream that never opened fails this test too.
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(written, file, error);
    // A failure is logged and not passed on: the purchases in memory stay as changed, and the next
    // Save writes the whole list again.
    if (error) engine::Log(engine::LogLevel::Error, "stand-in store: " + file.string() + " cannot be written: " + error.message());
}

// Reads logging_ without locking, so callers must hold mutex_.
void StandInStore::Trace(const std::string& line) const {
    if (logging_) engine::Log(engine::LogLevel::Debug, "stand-in store: " + line);
}

}  // namespace platform

/*
 * Answers the "shop/" calls and keeps their records under "Shop" in a user's JSON state.
 * shop/prePurchase issues a payload for a product within its limits; a later purchase call needs
 * that payload still open, and Credit then closes it, books the gems or presents and updates
 * counters, monthly spending and history. BillingInfo renders the same records for the client. The
 * getters return copies and turn missing or mistyped members into empty values, so a change takes
 * effect only once the copy is stored back, which the handlers do before they answer.
 */
#include "devserver/core/ShopRules.h"

#include "devserver/core/Envelope.h"
#include "devserver/core/PresentRules.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/ShopTables.h"
#include "platform/StandInStore.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace devserver {
namespace {

using nlohmann::json;

// Returns a copy, not a reference: edits to it are lost unless the caller assigns it back. A
// missing member and one of another type both read as {}.
json ObjectAt(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_object() ? object[key] : json::object();
}

json ArrayAt(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_array() ? object[key] : json::array();
}

std::string TextAt(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

/// A decimal whole number; 0 for any other text.
std::int64_t WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    // The whole text must be used up: "12" gives 12, while "12a", an empty text and a number past
    // 64 bits give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

/// A member that is a whole number or its decimal text; 0 otherwise.
std::int64_t NumberAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    const json& value = object[key];
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return value.is_string() ? WholeNumber(value.get_ref<const std::string&>()) : 0;
}

/// "yyyy-MM-dd" and "yyyy-MM" of the server's clock.
std::string Day(std::chrono::system_clock::time_point now) { return Envelope::FormatTime(now).substr(0, 10); }
std::string Month(std::chrono::system_clock::time_point now) { return Envelope::FormatTime(now).substr(0, 7); }

/// The age in full years at the server's day; during the birth month the birthday counts as not reached.
std::int64_t AgeOf(const json& birth, std::chrono::system_clock::time_point now) {
    const std::string today = Day(now);
    const std::int64_t year = std::stoi(today.substr(0, 4)), month = std::stoi(today.substr(5, 2));
    // Born in May 2000 and asked in May 2024: 24 years, less one because 5 >= 5, gives 23; from
    // June on it is 24. A birth date ahead of the clock would go negative and is held at 0.
    std::int64_t age = year - NumberAt(birth, "year");
    if (NumberAt(birth, "month") >= month) --age;
    return std::max<std::int64_t>(age, 0);
}

// The stored daily count belongs to the stored day, so on any other day it reads as 0 and needs no
// reset at midnight.
std::int64_t CountedToday(const json& counter, std::chrono::system_clock::time_point now) {
    return TextAt(counter, "day") == Day(now) ? NumberAt(counter, "daily") : 0;
}

/// A counter's purchases as the client measures them: all of them for a row with a total limit, those
/// of today for a daily-only row.
std::int64_t Counted(const json& counter, const ShopLimit& limit, std::chrono::system_clock::time_point now) {
    // With 3 bought yesterday and 1 today, a daily-only row yields 1; a row with a total limit, or
    // with none, yields 4.
    if (limit.totalLimit == 0 && limit.dailyLimit > 0) return CountedToday(counter, now);
    return NumberAt(counter, "total");
}

/// A sale or pack row of the shop entry whose purchases have reached its total or its daily limit.
bool LimitReached(const json& kept, const std::vector<ShopLimit>& limits, std::int32_t shopId,
                  std::chrono::system_clock::time_point now) {
    // One row at its limit is enough to block the entry. A limit of 0 means no limit; a total
    // limit of 3 blocks from the third recorded purchase on, and a row not yet bought counts as 0.
    return std::any_of(limits.begin(), limits.end(), [&](const ShopLimit& limit) {
        if (limit.shopId != shopId) return false;
        const json counter = ObjectAt(kept, std::to_string(limit.id).c_str());
        return (limit.totalLimit > 0 && NumberAt(counter, "total") >= limit.totalLimit) ||
               (limit.dailyLimit > 0 && CountedToday(counter, now) >= limit.dailyLimit);
    });
}

json Counters(const json& kept, const std::vector<ShopLimit>& limits, const char* idKey,
              std::chrono::system_clock::time_point now) {
    json list = json::array();
    for (const ShopLimit& limit : limits) {
        const json counter = ObjectAt(kept, std::to_string(limit.id).c_str());
        // A row not yet bought is left out of the list, but a daily-only row bought on an earlier
        // day stays in with an amount of 0.
        if (counter.empty()) continue;
        list.push_back({{idKey, limit.id}, {"Amount", Counted(counter, limit, now)}});
    }
    return list;
}

void Count(json& kept, const std::vector<ShopLimit>& limits, std::int32_t shopId, std::chrono::system_clock::time_point now) {
    for (const ShopLimit& limit : limits) {
        if (limit.shopId != shopId) continue;
        const std::string key = std::to_string(limit.id);
        json counter = ObjectAt(kept, key.c_str());
        counter["total"] = NumberAt(counter, "total") + 1;
        // Has to run before the day is overwritten below: with 2 bought yesterday this gives 1,
        // whereas with today's date already set it would give 3.
        counter["daily"] = CountedToday(counter, now) + 1;
        counter["day"] = Day(now);
        kept[key] = std::move(counter);
    }
}

json PurchaseAnswer(bool android, const json& billing, std::int32_t code, const std::string& message,
                    std::int64_t otherId = 0, const std::string& otherName = "") {
    if (android)
        return {{"BillingGooglePurchase",
                 {{"BillingInfo", billing}, {"UserDifferentId", otherId}, {"UserDifferentName", otherName},
                  {"ResultCode", code}, {"Message", message}}}};
    return {{"BillingApplePurchase",
             {{"ResultCode", code}, {"Message", message}, {"SkippedTransactionIds", json::array()}, {"BillingInfo", billing}}}};
}

/// The open payload entry of the shop state with the payload text and product; nullptr when none.
json* OpenPayload(json& shop, const std::string& payload, const std::string& product) {
    // The result points into shop, so it holds only while the payloads array is neither replaced
    // nor extended.
    if (!shop.contains("payloads") || !shop["payloads"].is_array()) return nullptr;
    for (json& entry : shop["payloads"])
        if (entry.value("open", false) && TextAt(entry, "payload") == payload && TextAt(entry, "product") == product)
            return &entry;
    return nullptr;
}

/// The oldest open payload of the product; nullptr when none.
json* OldestOpenPayload(json& shop, const std::string& product) {
    if (!shop.contains("payloads") || !shop["payloads"].is_array()) return nullptr;
    // Payloads are appended as they are issued, so the first open match is the oldest.
    for (json& entry : shop["payloads"])
        if (entry.value("open", false) && TextAt(entry, "product") == product) return &entry;
    return nullptr;
}

/// What tells one store purchase from every other: the purchase token of the signed data (Android),
/// the transaction id (iOS). Order ids are not enough: a store that starts afresh numbers its orders anew.
bool Credited(const json& shop, const std::string& purchase) {
    const json credited = ArrayAt(shop, "purchases");
    return std::find(credited.begin(), credited.end(), json(purchase)) != credited.end();
}

/// The user a payload was issued to: the search id before its dot.
std::string OwnerOf(const std::string& payload) { return payload.substr(0, payload.find('.')); }

void AddGems(json& state, const char* key, std::int64_t amount) {
    json summary = ObjectAt(state, "UserVirtualMoneySummary");
    summary[key] = std::to_string(NumberAt(summary, key) + amount);
    state["UserVirtualMoneySummary"] = std::move(summary);
}

/// A pack's gems as a present of their item, numbered with every other present; a paid one raises the
/// balance of the store it was bought on when received.
void GivePresent(json& state, std::int32_t item, std::int32_t amount, const std::string& text, const char* paidBalance,
                 std::chrono::system_clock::time_point now) {
    PresentRules::GivePresent(state, RewardGrant::Item, item, amount, "", text, now,
                              item == RewardGrant::PaidGemItem ? paidBalance : "");
}

/// A purchase as the store names it: its order and what identifies it (see Credited).
struct StorePurchase {
    std::string order;
    std::string identity;
};

/// Closes the payload, keeps the order and the purchase's identity and gives what the product grants.
void Credit(json& state, json& shop, json& payload, const StorePurchase& purchase, const ShopProduct& product,
            const ShopTables& tables, bool android, std::chrono::system_clock::time_point now) {
    // payload refers into shop, and shop is the caller's working copy: the gems and presents go
    // straight into state, but everything written to shop counts only when the caller stores it
    // there. Closing the payload is what stops a second use of it.
    payload["open"] = false;
    json orders = ArrayAt(shop, "orders"), credited = ArrayAt(shop, "purchases");
    orders.push_back(purchase.order);
    credited.push_back(purchase.identity);
    shop["orders"] = std::move(orders);
    shop["purchases"] = std::move(credited);
    const char* paidBalance = android ? RewardGrant::AndroidPaid : RewardGrant::ApplePaid;
    std::int64_t paid = 0, free = 0;
    for (const ShopContent& content : tables.Contents(product.shopId)) {
        // Content with a text goes out as a present and is left out of paid and free, so neither
        // the balances nor the history amounts below include it.
        if (!content.presentText.empty()) {
            GivePresent(state, tables.ItemOfVirtualMoney(content.virtualMoneyId), content.amount, content.presentText, paidBalance,
                        now);
            continue;
        }
        (content.paid ? paid : free) += content.amount;
    }
    AddGems(state, paidBalance, paid);
    AddGems(state, "free_amount", free);
    json sales = ObjectAt(shop, "sales"), packs = ObjectAt(shop, "packs");
    Count(sales, tables.Sales(), product.shopId, now);
    Count(packs, tables.Packs(), product.shopId, now);
    shop["sales"] = std::move(sales);
    shop["packs"] = std::move(packs);
    json month = ObjectAt(shop, "month");
    // A stored sum of another month is dropped: 3000 spent in April and then a purchase of 500 in
    // May leaves 500 under May's key.
    const std::int64_t spent = TextAt(month, "key") == Month(now) ? NumberAt(month, "spent") : 0;
    shop["month"] = {{"key", Month(now)}, {"spent", spent + product.yenPrice}};
    const ShopEntry* entry = tables.Entry(product.shopId);
    json history = ArrayAt(shop, "history");
    history.push_back({{"Name", entry ? entry->name : product.platformProductId},
                       {"Price", product.yenPrice},
                       {"PurchasedTime", Envelope::FormatTime(now)},
                       {"FreeAmount", free},
                       {"PaidAmount", paid},
                       {"ShopType", product.shopType}});
    shop["history"] = std::move(history);
    json balances = ArrayAt(shop, "balances");
    balances.push_back({{"ProductAmount", paid}, {"BalanceAmount", paid}, {"ShopID", product.shopId}});
    shop["balances"] = std::move(balances);
}

// Runs the checks in a fixed order: forced result, development purchase, signature, repeat,
// product, owner, open payload. A refusal is an ordinary answer with a result code, not a failed
// Result, so the client still gets its billing info.
engine::Result<json> Purchase(bool android, const json& sent, const ShopCall& call, const ShopTables& tables,
                              json& state) {
    json shop = ObjectAt(state, "Shop");
    // Each exit goes through here. The working copy is stored first, because BillingInfo reads the
    // state and would otherwise show the shop as it was before the purchase.
    const auto answer = [&](std::int32_t code, const std::string& message, std::int64_t otherId = 0,
                            const std::string& otherName = "") {
        state["Shop"] = shop;
        return PurchaseAnswer(android, ShopRules::BillingInfo(state, tables, call.now), code, message, otherId, otherName);
    };
    json forced = ObjectAt(shop, "forced");
    if (NumberAt(forced, "count") > 0) {
        // Used up one per call, ahead of every other check; the payload stays open, so the
        // purchase can be sent again once the count is 0.
        forced["count"] = NumberAt(forced, "count") - 1;
        shop["forced"] = forced;
        return answer(static_cast<std::int32_t>(NumberAt(forced, "code")), "a forced result");
    }
    if (sent.value("IsSkipVerification", false) == true) {
        if (!call.developmentStore) return answer(ShopRules::InvalidReceipt, "a purchase without proof is refused");
        const std::string productId = TextAt(sent, "PlatformProductId");
        const ShopProduct* product = tables.Product(productId);
        json* payload = OldestOpenPayload(shop, productId);
        if (!product || !payload) return answer(ShopRules::InvalidReceipt, "no open payload of the product");
        // No store order exists on this path, so one is made from the payload, whose serial keeps
        // it distinct: payload "8.3" gives "development.8.3".
        const std::string order = "development." + TextAt(*payload, "payload");
        Credit(state, shop, *payload, {order, order}, *product, tables, android, call.now);
        return answer(ShopRules::Processed, "processed");
    }
    const std::string signedData = TextAt(sent, android ? "SignedData" : "Receipt");
    if (android && TextAt(sent, "Signature") != platform::StandInStore::Signature(signedData))
        return answer(ShopRules::InvalidReceipt, "the signature does not match");
    // Text that is not JSON becomes a discarded value, from which TextAt reads empty texts; an
    // empty order or token is refused below.
    const json data = json::parse(signedData, nullptr, false);
    const std::string transaction = TextAt(sent, "TransactionId");
    // Android names order and token in the signed data; for iOS the transaction id of the request
    // serves as both.
    const StorePurchase purchase = android ? StorePurchase{TextAt(data, "orderId"), TextAt(data, "purchaseToken")}
                                           : StorePurchase{transaction, transaction};
    const std::string productId = TextAt(data, "productId");
    const std::string payloadText = TextAt(data, "developerPayload");
    const std::string owner = OwnerOf(payloadText);
    const bool mine = owner == call.searchId;
    std::optional<json> ownerState = mine ? std::optional<json>(state) : call.otherUser(owner);
    // Comes before the payload check, since a purchase already credited has closed its payload and
    // would otherwise be answered as an invalid receipt. The payload owner's shop is searched too,
    // as the purchase may have been credited there.
    if (!purchase.identity.empty() &&
        (Credited(shop, purchase.identity) || (ownerState && Credited(ObjectAt(*ownerState, "Shop"), purchase.identity))))
        return answer(ShopRules::AlreadyProcessed, "already processed");
    const ShopProduct* product = tables.Product(productId);
    if (!product || purchase.order.empty() || purchase.identity.empty())
        return answer(ShopRules::InvalidReceipt, "the receipt names no product, order or purchase token");
    if (!mine) {
        // The owner is named only if this payload is open in their shop. ownerShop is a copy used
        // just for this test; the other user's state is not changed.
        json ownerShop = ownerState ? ObjectAt(*ownerState, "Shop") : json::object();
        if (!ownerState || !OpenPayload(ownerShop, payloadText, productId))
            return answer(ShopRules::InvalidReceipt, "no open payload of the product");
        const std::string name = TextAt(ObjectAt(*ownerState, "UserMaster"), "name");
        return answer(ShopRules::InvalidReceipt, "another user's purchase", WholeNumber(owner), name);
    }
    json* payload = OpenPayload(shop, payloadText, productId);
    if (!payload) return answer(ShopRules::InvalidReceipt, "no open payload of the product");
    // Credited past a limit too: the payload was issued below it, and the store has charged by now.
    Credit(state, shop, *payload, purchase, *product, tables, android, call.now);
    return answer(ShopRules::Processed, "processed");
}

}  // namespace

bool ShopRules::Serves(std::string_view path) {
    return path == "shop/getBillingInfo" || path == "shop/saveBirth" || path == "shop/saveClientOperationLog" ||
           path == "shop/prePurchase" || path == "shop/googlePurchase" || path == "shop/applePurchase";
}

engine::Result<json> ShopRules::Answer(std::string_view path, std::string_view body, const ShopCall& call,
                                       const ShopTables& tables, json& state, std::int32_t* refusalCode) {
    // Set up front so that each failure below carries the code; a caller that does not want it
    // passes null.
    if (refusalCode) *refusalCode = IllegalRequest;
    // Answered before the body is parsed, so this call works with any body, even an empty one.
    if (path == "shop/getBillingInfo") return json{{"BillingInfo", BillingInfo(state, tables, call.now)}};
    const json sent = json::parse(body, nullptr, false);
    if (!sent.is_object()) return engine::Fail(std::string(path) + ": the body is no JSON object");
    json shop = ObjectAt(state, "Shop");
    if (path == "shop/saveBirth") {
        const std::int64_t year = NumberAt(sent, "Year"), month = NumberAt(sent, "Month");
        if (year < 1 || year > 9999 || month < 1 || month > 12) return engine::Fail("shop/saveBirth: no year and month");
        shop["birth"] = {{"year", year}, {"month", month}};
        // Stored first so that the age in the answer already uses the new birth date.
        state["Shop"] = std::move(shop);
        return json{{"BillingUserBirth", {{"BillingInfo", BillingInfo(state, tables, call.now)}}}};
    }
    if (path == "shop/saveClientOperationLog") {
        json operations = ArrayAt(shop, "operations");
        operations.push_back({{"product", TextAt(sent, "PlatformProductId")}, {"status", NumberAt(sent, "Status")}});
        shop["operations"] = std::move(operations);
        state["Shop"] = std::move(shop);
        return json::object();
    }
    if (path == "shop/prePurchase") {
        const std::string productId = TextAt(sent, "PlatformProductId");
        const ShopProduct* product = tables.Product(productId);
        if (!product) return engine::Fail("shop/prePurchase: no product " + productId);
        // Limits are enforced here, when the payload is issued; the counters rise only in Credit,
        // so payloads issued but not yet paid do not count.
        if (LimitReached(ObjectAt(shop, "sales"), tables.Sales(), product->shopId, call.now) ||
            LimitReached(ObjectAt(shop, "packs"), tables.Packs(), product->shopId, call.now))
            return engine::Fail("shop/prePurchase: " + productId + " has reached its purchase limit");
        // nextPayload holds the last serial issued, not the next: the first payload of user "8" is
        // "8.1", the second "8.2". The part before the dot is what OwnerOf reads back.
        const std::int64_t serial = NumberAt(shop, "nextPayload") + 1;
        const std::string payload = call.searchId + "." + std::to_string(serial);
        json payloads = ArrayAt(shop, "payloads");
        payloads.push_back({{"payload", payload}, {"product", productId}, {"open", true}});
        shop["payloads"] = std::move(payloads);
        shop["nextPayload"] = serial;
        state["Shop"] = std::move(shop);
        return json{{"BillingPrePurchase", {{"Payload", payload}}}};
    }
    if (path == "shop/googlePurchase") return Purchase(true, sent, call, tables, state);
    if (path == "shop/applePurchase") return Purchase(false, sent, call, tables, state);
    return engine::Fail("not a shop call: " + std::string(path));
}

json ShopRules::BillingInfo(const json& state, const ShopTables& tables, std::chrono::system_clock::time_point now) {
    const json shop = ObjectAt(state, "Shop");
    const json summary = ObjectAt(state, "UserVirtualMoneySummary");
    const json month = ObjectAt(shop, "month");
    // An age of -1 tells that no birth date is saved. A sum stored under an earlier month shows as
    // 0 without the state being touched.
    return {{"Age", shop.contains("birth") ? AgeOf(shop["birth"], now) : -1},
            {"PaidGem", NumberAt(summary, "google_amount") + NumberAt(summary, "apple_amount")},
            {"FreeGem", NumberAt(summary, "free_amount")},
            {"PurchasedGemMonthly", TextAt(month, "key") == Month(now) ? NumberAt(month, "spent") : 0},
            {"PurchaseCounterInfo", Counters(ObjectAt(shop, "sales"), tables.Sales(), "ShopSaleID", now)},
            {"PurchaseCounterInfoPack", Counters(ObjectAt(shop, "packs"), tables.Packs(), "ShopPackID", now)},
            {"PurchaseHistoryInfo", ArrayAt(shop, "history")},
            {"UsageHistoryInfo", ArrayAt(shop, "usage")},
            {"BalanceInfo", ArrayAt(shop, "balances")}};
}

// Makes the next count purchase calls answer with the code instead of being processed; a new
// setting replaces the old one, and a count of 0 ends it.
void ShopRules::ForceResult(json& state, std::int32_t resultCode, std::int32_t count) {
    json shop = ObjectAt(state, "Shop");
    shop["forced"] = {{"code", resultCode}, {"count", count}};
    state["Shop"] = std::move(shop);
}

}  // namespace devserver

#include "sdk/billing/GoogleInAppBilling.h"

#include "platform/Native.h"
#include "sdk/billing/GoogleInAppBillingListener.h"
#include "sdk/core/NativeBridge.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Tessera::Billing {

namespace {

/// The "Java class" of the plug-in: the installed native part.
platform::Native& Plugin() { return NativeBridge::Get(); }

engine::Result<nlohmann::json> ObjectOf(std::string_view json, const char* what) {
    nlohmann::json object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return engine::Fail(std::string(what) + ": the text is not a JSON object");
    return object;
}

/// The member's elements as records; a missing member is none, anything but an array of objects fails.
template <class Record>
engine::Result<std::vector<Record>> RecordsOf(const nlohmann::json& object, const char* key) {
    std::vector<Record> records;
    const auto member = object.find(key);
    if (member == object.end()) return records;
    if (!member->is_array()) return engine::Fail(std::string("inventory: '") + key + "' is not an array");
    for (const nlohmann::json& element : *member) {
        if (!element.is_object())
            return engine::Fail(std::string("inventory: '") + key + "' holds something other than objects");
        records.emplace_back(element);
    }
    return records;
}

}  // namespace

void GoogleInAppBilling::EnableLogging(bool enable) { Plugin().enableLogging(enable); }
void GoogleInAppBilling::EnableVerifyPurchase(bool enable) { Plugin().enableVerifyPurchase(enable); }
void GoogleInAppBilling::StartSetup(const std::string& publicKey) {
    Plugin().startSetup(publicKey, std::make_shared<GoogleInAppBillingListener>());
}
void GoogleInAppBilling::QueryInventory(const std::vector<std::string>& skus) { Plugin().queryInventory(skus); }
void GoogleInAppBilling::Purchase(const std::string& sku, const std::string& developerPayload) {
    Plugin().purchase(sku, developerPayload);
}
void GoogleInAppBilling::Consume(const std::string& sku) { Plugin().consume(sku); }
// Without a native part there is nothing to release.
void GoogleInAppBilling::Dispose() {
    NativeBridge::Use([](platform::Native& native) { native.dispose(); });
}
bool GoogleInAppBilling::EnsureFinishPausedPurchase() { return Plugin().ensureFinishPausedPurchase(); }

GoogleInAppBilling::ResultEvent& GoogleInAppBilling::SetupFailed() {
    static ResultEvent event;
    return event;
}
GoogleInAppBilling::SetupEvent& GoogleInAppBilling::SetupSucceeded() {
    static SetupEvent event;
    return event;
}
GoogleInAppBilling::ResultEvent& GoogleInAppBilling::QueryInventoryFailed() {
    static ResultEvent event;
    return event;
}
GoogleInAppBilling::InventoryEvent& GoogleInAppBilling::QueryInventorySucceeded() {
    static InventoryEvent event;
    return event;
}
GoogleInAppBilling::ResultEvent& GoogleInAppBilling::PurchaseFailed() {
    static ResultEvent event;
    return event;
}
GoogleInAppBilling::PurchaseEvent& GoogleInAppBilling::PurchaseSucceeded() {
    static PurchaseEvent event;
    return event;
}
GoogleInAppBilling::ResultEvent& GoogleInAppBilling::ConsumeFailed() {
    static ResultEvent event;
    return event;
}
GoogleInAppBilling::PurchaseEvent& GoogleInAppBilling::ConsumeSucceeded() {
    static PurchaseEvent event;
    return event;
}

engine::Result<GoogleIabInventory> GoogleInAppBilling::ReadInventory(std::string_view json) {
    const auto object = ObjectOf(json, "inventory");
    if (!object) return engine::Fail(object.Error());
    auto purchases = RecordsOf<GoogleIabPurchase>(*object, "Purchases");
    if (!purchases) return engine::Fail(purchases.Error());
    auto skus = RecordsOf<GoogleIabSkuDetail>(*object, "Skus");
    if (!skus) return engine::Fail(skus.Error());
    return GoogleIabInventory{std::move(*purchases), std::move(*skus)};
}

engine::Result<GoogleIabPurchase> GoogleInAppBilling::ReadPurchase(std::string_view json) {
    const auto object = ObjectOf(json, "purchase");
    if (!object) return engine::Fail(object.Error());
    return GoogleIabPurchase(*object);
}

}  // namespace Tessera::Billing

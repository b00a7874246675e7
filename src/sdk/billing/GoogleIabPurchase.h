#pragma once
// One purchase as the store plug-in reports it. Every member is optional: one that is missing or of
// the wrong kind leaves its field empty or 0.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Tessera::Billing {

class GoogleIabPurchase {
public:
    /// From a decoded purchase object; anything but an object gives an empty purchase.
    explicit GoogleIabPurchase(const nlohmann::json& object);

    const std::string& ItemType() const { return itemType_; }
    const std::string& OrderId() const { return orderId_; }
    const std::string& PackageName() const { return packageName_; }
    const std::string& ProductId() const { return productId_; }
    int64_t PurchaseTime() const { return purchaseTime_; }
    int32_t PurchaseState() const { return purchaseState_; }
    const std::string& DeveloperPayload() const { return developerPayload_; }
    const std::string& PurchaseToken() const { return purchaseToken_; }
    /// The store's signed purchase data, a JSON text carried as a string.
    const std::string& OriginalJson() const { return originalJson_; }
    /// The store's signature of OriginalJson.
    const std::string& Signature() const { return signature_; }

    /// Ten "Name:value" lines; Signature comes before OriginalJson.
    std::string ToString() const;

private:
    std::string itemType_;
    std::string orderId_;
    std::string packageName_;
    std::string productId_;
    int64_t purchaseTime_ = 0;
    int32_t purchaseState_ = 0;
    std::string developerPayload_;
    std::string purchaseToken_;
    std::string originalJson_;
    std::string signature_;
};

}  // namespace Tessera::Billing

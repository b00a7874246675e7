#pragma once
// What the store plug-in calls back. Calls come on a thread of the plug-in; the JSON texts carry
// purchases ({"productId":…,"purchaseToken":…}) and, for the inventory, {"Purchases":[…],"Skus":[…]}.

#include <cstdint>
#include <string>

namespace platform {

class BillingListener {
public:
    virtual ~BillingListener() = default;
    virtual void setupSucceeded() = 0;
    virtual void setupFailed(std::int32_t response, const std::string& message) = 0;
    virtual void queryInventorySucceeded(const std::string& json) = 0;
    virtual void queryInventoryFailed(std::int32_t response, const std::string& message) = 0;
    virtual void purchaseSucceeded(const std::string& json) = 0;
    virtual void purchaseFailed(std::int32_t response, const std::string& message) = 0;
    virtual void consumeSucceeded(const std::string& json) = 0;
    virtual void consumeFailed(std::int32_t response, const std::string& message) = 0;
};

}  // namespace platform

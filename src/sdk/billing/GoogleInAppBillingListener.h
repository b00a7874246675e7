#pragma once
// What the store plug-in calls back, on a thread of its own: each callback reads its text there and
// posts the raising of its event to the main thread. A text that does not read is logged and raises
// the failure of its kind with GoogleInAppBilling::BadResponse.

#include "platform/BillingListener.h"
#include "sdk/billing/GoogleInAppBilling.h"

namespace Tessera::Billing {

class GoogleInAppBilling::GoogleInAppBillingListener final : public platform::BillingListener {
public:
    void setupSucceeded() override;
    void setupFailed(std::int32_t response, const std::string& message) override;
    void queryInventorySucceeded(const std::string& json) override;
    void queryInventoryFailed(std::int32_t response, const std::string& message) override;
    void purchaseSucceeded(const std::string& json) override;
    void purchaseFailed(std::int32_t response, const std::string& message) override;
    void consumeSucceeded(const std::string& json) override;
    void consumeFailed(std::int32_t response, const std::string& message) override;
};

}  // namespace Tessera::Billing

/*
 * Splits the choice of store in two: one function reads the running platform, the other wraps a
 * given platform in a factory that builds the back-end only when called.
 */
#include "sdk/billing/BillingPlatform.h"

#include "engine/Log.h"
#include "sdk/billing/BillingAndroid.h"
#include "sdk/billing/BillingEditor.h"
#include "sdk/billing/BillingIos.h"
#include "sdk/core/Platform.h"

#include <memory>
#include <utility>

namespace Tessera::Billing {

BillingPlatform CurrentBillingPlatform() {
    if (Platform::IsIos()) return BillingPlatform::IPhonePlayer;
    return Platform::IsAndroid() ? BillingPlatform::Android : BillingPlatform::Other;
}

BillingService::BillingFactory PlatformBillingFactory(BillingPlatform platform) {
    // The platform is captured by value, so the factory can outlive this call.
    return [platform](DefaultDelegates defaults, const std::string& publicKeyAndroid) -> std::shared_ptr<AbstractBilling> {
        switch (platform) {
        case BillingPlatform::IPhonePlayer: return std::make_shared<BillingIos>(std::move(defaults));
        case BillingPlatform::Android:
            engine::Log(engine::LogLevel::Info, "BillingAndroid Init");
            return std::make_shared<BillingAndroid>(std::move(defaults), publicKeyAndroid);
        case BillingPlatform::Other: return std::make_shared<BillingEditor>(std::move(defaults));
        }
        // Reached only by a value outside the enumerators; BillingService::Initialize replaces a
        // null back-end with BillingUnavailable.
        return nullptr;
    };
}

}  // namespace Tessera::Billing

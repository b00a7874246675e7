#pragma once
// The platform whose store back-end BillingService::Initialize makes, and the factory that makes it.

#include "sdk/billing/BillingService.h"

namespace Tessera::Billing {

enum class BillingPlatform {
    IPhonePlayer,  ///< BillingIos
    Android,       ///< BillingAndroid, over the native part's store plug-in
    Other,         ///< BillingEditor, the development store that answers by itself
};

/// The platform the SDK runs on; this client is the Android flavour.
BillingPlatform CurrentBillingPlatform();
/// Makes the platform's back-end; the Android one writes "BillingAndroid Init" to the engine log.
BillingService::BillingFactory PlatformBillingFactory(BillingPlatform platform);

}  // namespace Tessera::Billing

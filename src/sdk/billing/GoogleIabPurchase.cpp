/*
 * Copies a decoded JSON object into typed fields through JsonMembers and can print them as text.
 * The fields are set only in the constructor, so a purchase does not change through its own
 * methods afterwards.
 */
#include "sdk/billing/GoogleIabPurchase.h"

#include "sdk/billing/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Tessera::Billing {

// An absent number becomes 0, so a purchase state of 0 may mean either a reported 0 or no usable
// value. The state is asked for within the 32-bit bounds, so that the cast cannot change it. The
// original JSON is taken as text and not parsed here.
GoogleIabPurchase::GoogleIabPurchase(const nlohmann::json& object)
    : itemType_(JsonMembers::Text(object, "itemType")),
      orderId_(JsonMembers::Text(object, "orderId")),
      packageName_(JsonMembers::Text(object, "packageName")),
      productId_(JsonMembers::Text(object, "productId")),
      purchaseTime_(JsonMembers::Integer(object, "purchaseTime", std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max())
                        .value_or(0)),
      purchaseState_(static_cast<int32_t>(JsonMembers::Integer(object, "purchaseState",
                                                               std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max())
                                              .value_or(0))),
      developerPayload_(JsonMembers::Text(object, "developerPayload")),
      purchaseToken_(JsonMembers::Text(object, "purchaseToken")),
      originalJson_(JsonMembers::Text(object, "originalJson")),
      signature_(JsonMembers::Text(object, "signature")) {}

// Empty fields still print their name, and no line break follows the last value.
std::string GoogleIabPurchase::ToString() const {
    return "ItemType:" + itemType_ + "\nOrderId:" + orderId_ + "\nPackageName:" + packageName_ +
           "\nProductId:" + productId_ + "\nPurchaseTime:" + std::to_string(purchaseTime_) +
           "\nPurchaseState:" + std::to_string(purchaseState_) + "\nDeveloperPayload:" + developerPayload_ +
           "\nPurchaseToken:" + purchaseToken_ + "\nSignature:" + signature_ + "\nOriginalJson:" + originalJson_;
}

}  // namespace Tessera::Billing

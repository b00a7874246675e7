#include "sdk/billing/PrePurchaseProduct.h"

#include <utility>

namespace Tessera::Billing {

void PrePurchaseProduct::SetId(std::string id) {
    id_ = std::move(id);
    hasId_ = true;
}

void PrePurchaseProduct::SetPayload(std::string payload) {
    payload_ = std::move(payload);
    hasPayload_ = true;
}

StringDictionary PrePurchaseProduct::ToDictionary(std::string_view idKey, std::string_view payloadKey) const {
    StringDictionary dictionary;
    if (hasId_ && !id_.empty()) dictionary.insert_or_assign(std::string(idKey), id_);
    if (hasPayload_ && !payload_.empty()) dictionary.insert_or_assign(std::string(payloadKey), payload_);
    return dictionary;
}

}  // namespace Tessera::Billing

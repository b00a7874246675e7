#include "sdk/billing/PurchasedProduct.h"

#include "sdk/storage/InvalidOperationException.h"

#include <utility>

namespace Tessera::Billing {

PurchasedProduct::PurchasedProduct(std::string id, std::string transactionId, std::string receipt,
                                   int64_t transactionDateSeconds)
    : transactionId_(std::move(transactionId)), transactionDate_(UnixEpoch::ToDateTime(transactionDateSeconds)) {
    SetId(std::move(id));
    SetReceipt(std::move(receipt));
    isIos_ = true;
}

PurchasedProduct::PurchasedProduct(std::string id, std::string signedData, std::string signature, std::string orderId,
                                   std::string packageName, int64_t purchaseTime, int32_t purchaseState,
                                   std::string purchaseToken, std::string payload) {
    SetId(std::move(id));
    SetSignedData(std::move(signedData));
    SetSignature(std::move(signature));
    SetOrderId(std::move(orderId));
    SetPackageName(std::move(packageName));
    SetPurchaseTime(purchaseTime);
    SetPurchaseState(purchaseState);
    SetPurchaseToken(std::move(purchaseToken));
    SetPayload(std::move(payload));
    isAndroid_ = true;
}

PurchasedProduct::PurchasedProduct(std::string id) {
    SetId(std::move(id));
    isEditor_ = true;
}

StringDictionary PurchasedProduct::ToDictionary() const {
    if (isIos_) return ToDictionary("product_id", "receipt");
    if (isAndroid_)
        return ToDictionary("sku", "signed_data", "base64_signature", "order_id", "package_name", "purchase_time",
                            "purchase_state", "purchase_token", "payload");
    if (isEditor_) return ToDictionary("product_id");
    throw InvalidOperationException("Unsupported platform");
}

StringDictionary PurchasedProduct::ToDictionary(std::string_view productIdKey, std::string_view receiptKey) const {
    StringDictionary dictionary;
    AddText(dictionary, productIdKey, id_, Field::Id);
    AddText(dictionary, receiptKey, receipt_, Field::Receipt);
    return dictionary;
}

StringDictionary PurchasedProduct::ToDictionary(std::string_view skuKey, std::string_view signedDataKey,
                                                std::string_view signatureKey, std::string_view orderIdKey,
                                                std::string_view packageNameKey, std::string_view purchaseTimeKey,
                                                std::string_view purchaseStateKey, std::string_view purchaseTokenKey,
                                                std::string_view payloadKey) const {
    StringDictionary dictionary;
    AddText(dictionary, skuKey, id_, Field::Id);
    AddText(dictionary, signedDataKey, signedData_, Field::SignedData);
    AddText(dictionary, signatureKey, signature_, Field::Signature);
    AddText(dictionary, orderIdKey, orderId_, Field::OrderId);
    AddText(dictionary, packageNameKey, packageName_, Field::PackageName);
    AddNumber(dictionary, purchaseTimeKey, purchaseTime_, Field::PurchaseTime);
    AddNumber(dictionary, purchaseStateKey, purchaseState_, Field::PurchaseState);
    AddText(dictionary, purchaseTokenKey, purchaseToken_, Field::PurchaseToken);
    AddText(dictionary, payloadKey, payload_, Field::Payload);
    return dictionary;
}

StringDictionary PurchasedProduct::ToDictionary(std::string_view productIdKey) const {
    StringDictionary dictionary;
    AddText(dictionary, productIdKey, id_, Field::Id);
    return dictionary;
}

void PurchasedProduct::AddText(StringDictionary& dictionary, std::string_view key, const std::string& value,
                               Field field) const {
    if (Has(field) && !value.empty()) dictionary.insert_or_assign(std::string(key), value);
}

void PurchasedProduct::AddNumber(StringDictionary& dictionary, std::string_view key, int64_t value, Field field) const {
    if (Has(field) && value >= 0) dictionary.insert_or_assign(std::string(key), std::to_string(value));
}

}  // namespace Tessera::Billing

#pragma once
// A purchase the platform completed and has not finished yet: the proof the game server checks
// before it credits the purchase. Which constructor made it decides the fields it hands on.

#include "sdk/billing/StringDictionary.h"
#include "sdk/core/UnixEpoch.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Tessera::Billing {

class PurchasedProduct {
public:
    /// A record of no platform: ToDictionary refuses it.
    PurchasedProduct() = default;
    /// iOS. Throws ArgumentOutOfRangeException for a date beyond the years 1 to 9999.
    PurchasedProduct(std::string id, std::string transactionId, std::string receipt, int64_t transactionDateSeconds);
    /// Android: the purchase data exactly as the store signed it, and the store's signature over it.
    PurchasedProduct(std::string id, std::string signedData, std::string signature, std::string orderId,
                     std::string packageName, int64_t purchaseTime, int32_t purchaseState, std::string purchaseToken,
                     std::string payload);
    /// The development store.
    explicit PurchasedProduct(std::string id);

    // The setters of the flagged fields mark them as set.
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { Set(id_, std::move(id), Field::Id); }
    const std::string& Receipt() const { return receipt_; }
    void SetReceipt(std::string receipt) { Set(receipt_, std::move(receipt), Field::Receipt); }
    const std::string& SignedData() const { return signedData_; }
    void SetSignedData(std::string signedData) { Set(signedData_, std::move(signedData), Field::SignedData); }
    const std::string& Signature() const { return signature_; }
    void SetSignature(std::string signature) { Set(signature_, std::move(signature), Field::Signature); }
    const std::string& OrderId() const { return orderId_; }
    void SetOrderId(std::string orderId) { Set(orderId_, std::move(orderId), Field::OrderId); }
    const std::string& PackageName() const { return packageName_; }
    void SetPackageName(std::string packageName) { Set(packageName_, std::move(packageName), Field::PackageName); }
    int32_t PurchaseState() const { return purchaseState_; }
    void SetPurchaseState(int32_t purchaseState) { Set(purchaseState_, purchaseState, Field::PurchaseState); }
    int64_t PurchaseTime() const { return purchaseTime_; }
    void SetPurchaseTime(int64_t purchaseTime) { Set(purchaseTime_, purchaseTime, Field::PurchaseTime); }
    const std::string& PurchaseToken() const { return purchaseToken_; }
    void SetPurchaseToken(std::string purchaseToken) { Set(purchaseToken_, std::move(purchaseToken), Field::PurchaseToken); }
    const std::string& Payload() const { return payload_; }
    void SetPayload(std::string payload) { Set(payload_, std::move(payload), Field::Payload); }

    const std::string& TransactionId() const { return transactionId_; }
    void SetTransactionId(std::string transactionId) { transactionId_ = std::move(transactionId); }
    const UnixEpoch::LocalTime& TransactionDate() const { return transactionDate_; }
    void SetTransactionDate(UnixEpoch::LocalTime transactionDate) { transactionDate_ = transactionDate; }
    /// Receipt refreshes already offered for this object.
    int32_t RetryRefreshReceiptCount() const { return retryRefreshReceiptCount_; }
    void SetRetryRefreshReceiptCount(int32_t count) { retryRefreshReceiptCount_ = count; }

    /// Whether the platform handed the proof's text on (its constructor or setter set it).
    bool HasReceipt() const { return Has(Field::Receipt); }
    bool HasSignedData() const { return Has(Field::SignedData); }
    bool HasSignature() const { return Has(Field::Signature); }

    bool IsIos() const { return isIos_; }
    bool IsAndroid() const { return isAndroid_; }
    bool IsEditor() const { return isEditor_; }

    /// The platform's keys: iOS "product_id", "receipt"; Android "sku", "signed_data",
    /// "base64_signature", "order_id", "package_name", "purchase_time", "purchase_state",
    /// "purchase_token", "payload"; the development store "product_id". Throws
    /// InvalidOperationException "Unsupported platform" for a record of no platform.
    StringDictionary ToDictionary() const;
    /// Each text that was set and is not empty, and each number that was set and is 0 or more (as
    /// decimal text), under its key.
    StringDictionary ToDictionary(std::string_view productIdKey, std::string_view receiptKey) const;
    StringDictionary ToDictionary(std::string_view skuKey, std::string_view signedDataKey,
                                  std::string_view signatureKey, std::string_view orderIdKey,
                                  std::string_view packageNameKey, std::string_view purchaseTimeKey,
                                  std::string_view purchaseStateKey, std::string_view purchaseTokenKey,
                                  std::string_view payloadKey) const;
    StringDictionary ToDictionary(std::string_view productIdKey) const;

private:
    enum class Field : uint32_t {
        Id = 1u << 0,
        Receipt = 1u << 1,
        SignedData = 1u << 2,
        Signature = 1u << 3,
        OrderId = 1u << 4,
        PackageName = 1u << 5,
        PurchaseState = 1u << 6,
        PurchaseTime = 1u << 7,
        PurchaseToken = 1u << 8,
        Payload = 1u << 9,
    };

    template <class T, class V>
    void Set(T& member, V&& value, Field field) {
        member = std::forward<V>(value);
        flags_ |= static_cast<uint32_t>(field);
    }
    bool Has(Field field) const { return (flags_ & static_cast<uint32_t>(field)) != 0; }
    void AddText(StringDictionary& dictionary, std::string_view key, const std::string& value, Field field) const;
    void AddNumber(StringDictionary& dictionary, std::string_view key, int64_t value, Field field) const;

    uint32_t flags_ = 0;
    std::string transactionId_;
    UnixEpoch::LocalTime transactionDate_{};
    int32_t retryRefreshReceiptCount_ = 0;
    std::string id_;
    std::string receipt_;
    std::string signedData_;
    std::string signature_;
    std::string orderId_;
    std::string packageName_;
    int64_t purchaseTime_ = 0;
    int32_t purchaseState_ = 0;
    std::string purchaseToken_;
    std::string payload_;
    bool isIos_ = false;
    bool isAndroid_ = false;
    bool isEditor_ = false;
};

}  // namespace Tessera::Billing

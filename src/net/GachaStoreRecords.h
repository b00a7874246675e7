#pragma once
// Wire records of the gacha, gem balances, store billing and the treasure hunt.

#include "net/WireEnums.h"
#include "net/WireTypes.h"

namespace net::wire {

struct GachaStartRequest {
    Text GachaId;
};

struct GachaGroupResponse {
    Text id;
    Text title;
    int32_t sort_no = 0;
    Text start_at;
    Text end_at;
    int32_t draw_limit = 0;
    Text link;
    int32_t banner_type = 0;
};

struct UserGachaHistoryList {
    Text id;
    int32_t gacha_id = 0;
    int32_t date = 0;
    int32_t draw_cnt = 0;
};

struct UserGachaGroupHistoryList {
    Text id;
    int32_t gacha_group_id = 0;
    int32_t draw_cnt = 0;
};

struct UserVirtualMoneySummary {
    Text id;
    Text virtual_money_master_id;
    Text apple_amount;
    Text google_amount;
    Text free_amount;
};

struct PurchaseCounterInfo {
    int32_t ShopSaleID = 0;
    int32_t Amount = 0;
};

struct PurchaseCounterInfoPack {
    int32_t ShopPackID = 0;
    int32_t Amount = 0;
};

struct BillingHistoryInfo {
    Text Name;
    int32_t Price = 0;
    Text PurchasedTime;
    int32_t FreeAmount = 0;
    int32_t PaidAmount = 0;
    int32_t ShopType = 0;
};

struct BalanceInfo {
    int32_t ProductAmount = 0;
    int32_t BalanceAmount = 0;
    int32_t ShopID = 0;
};

struct BillingInfo {
    int32_t Age = 0;
    int32_t PaidGem = 0;
    int32_t FreeGem = 0;
    int32_t PurchasedGemMonthly = 0;
    List<wire::PurchaseCounterInfo> PurchaseCounterInfo;
    List<wire::PurchaseCounterInfoPack> PurchaseCounterInfoPack;
    List<BillingHistoryInfo> PurchaseHistoryInfo;
    List<BillingHistoryInfo> UsageHistoryInfo;
    List<wire::BalanceInfo> BalanceInfo;
};

struct BillingUserBirthRequest {
    Text Year;
    Text Month;
};

/// Answers that may leave the billing information out carry none, which replaces nothing.
struct BillingUserBirth {
    std::optional<wire::BillingInfo> BillingInfo;
};

struct BillingPrePurchaseRequest {
    Text PlatformProductId;
    int32_t ShopType = 0;
};

struct BillingPrePurchase {
    Text Payload;
};

struct BillingGooglePurchaseRequest {
    Text SignedData;
    Text Signature;
    Text Price;
    Text FormattedPrice;
    Text PlatformProductId;
    bool IsSkipVerification = false;
};

struct BillingApplePurchaseRequest {
    Text Receipt;
    Text TransactionId;
    Text Price;
    Text FormattedPrice;
    Text PlatformProductId;
    bool IsSkipVerification = false;
};

/// True exactly when the store returned no receipt material at all.
bool SkipsVerification(const Text& receipt, const Text& signedData, const Text& signature);

/// A missing or unreadable ResultCode is none: no verdict, which never credits a purchase.
struct BillingGooglePurchase {
    std::optional<wire::BillingInfo> BillingInfo;
    int32_t UserDifferentId = 0;
    Text UserDifferentName;
    std::optional<int64_t> ResultCode;
    Text Message;
};

/// The receipt belongs to another player: a positive id together with a non-empty name.
bool IsOtherPlayersReceipt(const BillingGooglePurchase& purchase);

struct BillingApplePurchase {
    std::optional<int64_t> ResultCode;
    Text Message;
    List<std::string> SkippedTransactionIds;
    std::optional<wire::BillingInfo> BillingInfo;
};

struct BillingPurchaseOperationRequest {
    Text PlatformProductId;
    int32_t Status = 0;
};

struct TreasureHuntRequest {
    int32_t treasureID = 0;
    int32_t point = 0;
};

struct UserTreasureHuntGetReward {
    int32_t id = 0;
    int32_t reward_type = 0;
    int32_t item_id = 0;
    int32_t num = 0;
    Text create_time;
};

struct TreasureInfo {
    int32_t TreasureHuntID = 0;
    int32_t Point = 0;
    Text start_at;
    Text end_at;
    int32_t PromotionFlag = 0;
    List<wire::UserTreasureHuntGetReward> UserTreasureHuntGetReward;
};

/// One row of the treasure-hunt reward table as the treasure-hunt page holds it; built from the master
/// table, never sent. The reward type is read by name or number (0 when it is neither).
struct TreasuresItemList {
    TreasuresItemList(Text id, int32_t treasureHuntId, const Text& rewardType, int32_t rewardId, int32_t rewardNum,
                      int32_t totalPoint);

    Text Id;
    int32_t TreasureHuntId = 0;
    PresentType RewardType{};
    int32_t RewardId = 0;
    int32_t RewardNum = 0;
    int32_t TotalPoint = 0;
    int32_t treasuresItemNumber = 0;  // set by the page
};

// Declared for this area; no call sends or reads them.
struct BillingPurchaseOperation {};

struct BillingHistoryDetailInfo {
    Text name;
    int32_t paidAmount = 0;
    int32_t freeAmount = 0;
    bool isShowDetail = false;
};

}  // namespace net::wire

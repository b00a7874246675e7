/*
 * Keeps the store's billing data in one process-wide BillingManagerState and answers the screens'
 * questions from it. Initialize empties the billing record and hands the billing service its
 * handlers, and UpdateBillingInfo swaps in what the server sent. The balance, age, spending and
 * history questions read that record through Cache(), which may be null, so each has a fallback
 * such as 0, -1 or an empty list. The limit check builds on these: age gives the monthly limit,
 * which is compared with the month's spending plus the price. Pack and product questions search
 * the master tables instead.
 */
#include "shop/BillingManager.h"

#include "content/MasterPurchaseAgeLimit.h"
#include "content/MasterShopProduct.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Log.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "shop/BillingManagerState.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace {

BillingManagerState& State() { return BillingManagerState::Get(); }

// The pointer belongs to the state and may dangle once the record is replaced, so use it at once
// and do not keep it.
const net::wire::BillingInfo* Cache() { return State().userBillingInfo.get(); }

/// The device's local date and time.
DateTime SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes
    // January 2024.
    const date::year_month_day day{date::year{local.tm_year + 1900}, date::month{static_cast<unsigned>(local.tm_mon + 1)},
                                   date::day{static_cast<unsigned>(local.tm_mday)}};
    // The local wall-clock time is stored as it reads, with no zone attached, so CalculateAge can
    // take the calendar day straight from it.
    return DateTime{date::local_days{day}} + std::chrono::hours{local.tm_hour} + std::chrono::minutes{local.tm_min} +
           std::chrono::seconds{local.tm_sec};
}

const MasterVirtualMoneyShopPack* PackOfShop(int32_t shop_id) {
    // The first pack with the shop id wins and null rows are skipped. The table keeps ownership of
    // the returned pack.
    for (const auto& pack : MasterData::virtualMoneyShopPack())
        if (pack && pack->shop_id() == shop_id) return pack.get();
    return nullptr;
}

/// The user record a pack's own period starts from; an empty one before the login filled it.
const SaveUser& UserRecord() {
    // Static, so that the reference returned without a user stays valid after the call.
    static const SaveUser none{};
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    return user ? *user : none;
}

}  // namespace

BillingManagerState& BillingManagerState::Get() {
    // Built on the first call and shared by every later one.
    static BillingManagerState state;
    return state;
}

void BillingManager::Initialize() {
    BillingManagerState& state = State();
    // Cache() is non-null from here on, so the getters read the fields of an empty record rather
    // than their no-cache fallbacks.
    state.userBillingInfo = std::make_shared<net::wire::BillingInfo>();
    state.productList.clear();
    state.isUserDifferent = false;
    state.userDifferent.reset();
    Tessera::Billing::BillingService& service = Tessera::Billing::BillingService::Instance();
    // On a later start of the title the service keeps its handlers, and the receipt checks in
    // progress are kept as well.
    if (service.IsInitialized()) return;
    // No finish of an earlier back-end reaches the new one: a purchase it hands on is checked afresh.
    state.receiptChecks.clear();
    service.Initialize(&BillingManager::OnPrePurchaseRequest, &BillingManager::OnDefaultPurchasedRequest,
                       &BillingManager::OnSuccessPurchase, &BillingManager::OnFailurePurchase,
                       &BillingManager::OnRefreshReceipt, GameConfig::PublicKeyAndroid());
}

void BillingManager::UpdateBillingInfo(const std::optional<net::wire::BillingInfo>& info) {
    // Makes a new record instead of writing into the old one. Balances set by hand since the last
    // update are replaced with it.
    if (info) State().userBillingInfo = std::make_shared<net::wire::BillingInfo>(*info);
}

int32_t BillingManager::FreeGems() { return Cache() ? Cache()->FreeGem : 0; }

int32_t BillingManager::PaidGems() { return Cache() ? Cache()->PaidGem : 0; }

void BillingManager::SetFreeGems(int32_t gems) {
    // Writes into the cached record itself, so the totals change at once and the value lasts until
    // the record is replaced.
    if (State().userBillingInfo) State().userBillingInfo->FreeGem = gems;
}

void BillingManager::SetPaidGems(int32_t gems) {
    if (State().userBillingInfo) State().userBillingInfo->PaidGem = gems;
}

// One side is widened before the addition. Two balances of 2,000,000,000 give 4,000,000,000, which
// would overflow 32 bits.
int64_t BillingManager::TotalGems() { return int64_t{PaidGems()} + FreeGems(); }

int32_t BillingManager::TotalGemAmount() {
    // The cap is applied in 64 bits, before narrowing. 60,000,000 paid and 50,000,000 free gems
    // make 110,000,000 and read 99,999,999.
    return static_cast<int32_t>(std::min<int64_t>(TotalGems(), GemAmountCap - 1));
}

int32_t BillingManager::Age() { return Cache() ? Cache()->Age : -1; }

bool BillingManager::IsBirthInputed() { return Age() >= 0; }

bool BillingManager::IsAdult() { return Cache() && IsBirthInputed() && Age() > 19; }

int32_t BillingManager::PurchasedThisMonth() { return Cache() ? Cache()->PurchasedGemMonthly : -1; }

int32_t BillingManager::PurchaseLimitThisMonth() {
    // Leaves early so that the age table is not asked about a negative age. The -1 stays distinct
    // from 0, which means no limit.
    if (!Cache() || !IsBirthInputed()) return -1;
    return MasterPurchaseAgeLimit::GetPurchaseLimit(Age());
}

bool BillingManager::ValidatePurchaseLimit(const GemShopProduct& product) {
    const int32_t limit = PurchaseLimitThisMonth();
    // The order of these tests matters: 0 allows every price, while a negative limit means the age
    // is unknown and refuses. Past both, a cache exists, so the month's spending is not the -1
    // fallback.
    if (limit == 0) return true;
    if (limit < 0) return false;
    // Summed in 64 bits so that a large price cannot wrap. With a limit of 5000 and 4000 spent, a
    // price of 1000 passes and 1001 does not.
    return int64_t{limit} >= int64_t{PurchasedThisMonth()} + product.Price();
}

int32_t BillingManager::CalculateAge(int32_t birthYear, int32_t birthMonth) {
    const std::function<DateTime()>& clock = State().deviceClock;
    DateTime now = clock ? clock() : SystemLocalNow();
    // Before five in the morning it is still the day before.
    now -= std::chrono::hours{TIME_TO_CHANGE_HOUR};
    const date::year_month_day today{date::floor<date::days>(now)};
    int64_t age = int64_t{static_cast<int>(today.year())} - birthYear;
    // The whole birth month still counts as before the birthday. Someone born in June 2000 is 19
    // on 30 June 2020 and turns 20 on 1 July at 05:00, since 04:59 that day still falls on 30 June
    // after the shift.
    if (birthMonth >= static_cast<int>(static_cast<unsigned>(today.month()))) --age;
    // A birth date in the future, or in the current year, would give a negative age and reads 0
    // instead.
    return static_cast<int32_t>(std::clamp<int64_t>(age, 0, std::numeric_limits<int32_t>::max()));
}

net::wire::List<net::wire::BillingHistoryInfo> BillingManager::PurchaseHistoryInfo() {
    return Cache() ? Cache()->PurchaseHistoryInfo : net::wire::List<net::wire::BillingHistoryInfo>{};
}

net::wire::List<net::wire::BillingHistoryInfo> BillingManager::UsageHistoryInfo() {
    return Cache() ? Cache()->UsageHistoryInfo : net::wire::List<net::wire::BillingHistoryInfo>{};
}

net::wire::List<net::wire::BalanceInfo> BillingManager::BalanceInfo() {
    return Cache() ? Cache()->BalanceInfo : net::wire::List<net::wire::BalanceInfo>{};
}

int32_t BillingManager::GetPackRemainCount(const MasterVirtualMoneyShopPack& shopPack) {
    // Stays 0 without a cache or a counter for this pack, so the pack counts as never bought.
    int32_t bought = 0;
    if (Cache()) {
        const auto& counters = Cache()->PurchaseCounterInfoPack;
        const auto counter = std::find_if(counters.begin(), counters.end(),
                                          [&](const auto& entry) { return entry.ShopPackID == shopPack.id(); });
        if (counter != counters.end()) bought = counter->Amount;
    }
    return shopPack.GetRemainCount(bought);
}

DateTime BillingManager::GetShopPackStartAt(int32_t shop_id) {
    const MasterVirtualMoneyShopPack* pack = PackOfShop(shop_id);
    return pack ? pack->GetStartAt(UserRecord()) : ZeroDateTime();
}

DateTime BillingManager::GetShopPackEndAt(int32_t shop_id) {
    const MasterVirtualMoneyShopPack* pack = PackOfShop(shop_id);
    return pack ? pack->GetEndAt(UserRecord()) : ZeroDateTime();
}

const MasterData::List<MasterShopProduct>* BillingManager::GetPlatformShopProducts() {
    switch (Platform()) {
    case Tessera::Billing::BillingPlatform::Android: return &MasterData::shopGoogleProducts();
    case Tessera::Billing::BillingPlatform::IPhonePlayer: return &MasterData::shopAppleProducts();
    // Leads to the null return, which GetPlatformShopProduct passes on as no product.
    case Tessera::Billing::BillingPlatform::Other: break;
    }
    return nullptr;
}

const MasterShopProduct* BillingManager::GetPlatformShopProduct(const std::string& productId) {
    const MasterData::List<MasterShopProduct>* rows = GetPlatformShopProducts();
    if (!rows) return nullptr;
    for (const auto& row : *rows)
        if (row && row->platform_product_id() == productId) return row.get();
    return nullptr;
}

bool BillingManager::IsShopSupported() { return Tessera::Billing::BillingService::Instance().IsBillingSupported(); }

bool BillingManager::IsUserDifferent() { return State().isUserDifferent; }

const std::optional<BillingManager::UserDifferent>& BillingManager::UserDifferentInfo() { return State().userDifferent; }

const std::vector<GemShopProduct>& BillingManager::ProductList() { return State().productList; }

Tessera::Billing::BillingPlatform BillingManager::Platform() { return State().platform; }

void BillingManager::SetPlatform(Tessera::Billing::BillingPlatform platform) { State().platform = platform; }

void BillingManager::SetDeviceClock(std::function<DateTime()> clock) { State().deviceClock = std::move(clock); }

// Replaces the whole state, including the platform, the clock and the cached record. The billing
// service is not part of it, so if it is already initialised, the next Initialize does not
// register the handlers again.
void BillingManager::Reset() { State() = BillingManagerState{}; }

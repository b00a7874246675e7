/*
 * Forwards the calls of five abstract ports to BillingManager's static methods and to the two
 * popup classes of the shop. The adapters hold no data of their own, so whatever one port sets is
 * seen by direct callers of BillingManager too. Register lends out plain pointers to adapters that
 * the Impl owns. Those pointers hold only while the BillingManagerPorts object lives, so
 * Unregister has to come before its destruction.
 */
#include "shop/BillingManagerPorts.h"

#include "home/PurchaseResume.h"
#include "home/ShopPackQueries.h"
#include "shell/GemOffer.h"
#include "shell/scenes/BillingInfoCache.h"
#include "shop/BillingManager.h"
#include "shop/BillingResumePopup.h"
#include "shop/ContinueGemPurchaseConfirm.h"
#include "state/GemBalance.h"

namespace {

class BillingGemBalance final : public GemBalance {
public:
    int32_t FreeGems() const override { return BillingManager::FreeGems(); }
    int32_t PaidGems() const override { return BillingManager::PaidGems(); }
    int32_t TotalGemAmount() const override { return BillingManager::TotalGemAmount(); }
    void SetFreeGems(int32_t amount) override { BillingManager::SetFreeGems(amount); }
    void SetPaidGems(int32_t amount) override { BillingManager::SetPaidGems(amount); }
};

class BillingInfoAnswer final : public BillingInfoCache {
public:
    void Initialize() override { BillingManager::Initialize(); }
    void UpdateBillingInfo(const std::optional<net::wire::BillingInfo>& info) override {
        BillingManager::UpdateBillingInfo(info);
    }
};

class BillingPackQueries final : public ShopPackQueries {
public:
    int32_t GetPackRemainCount(const MasterVirtualMoneyShopPack& pack) const override {
        return BillingManager::GetPackRemainCount(pack);
    }
    DateTime GetShopPackStartAt(int32_t shopId) const override { return BillingManager::GetShopPackStartAt(shopId); }
    DateTime GetShopPackEndAt(int32_t shopId) const override { return BillingManager::GetShopPackEndAt(shopId); }
};

class BillingPurchaseResume final : public PurchaseResume {
public:
    // The pair is kept in the billing state beyond this call. BillingManager::Purchase clears both
    // actions, so they must be set again before a resume that follows a purchase.
    void SetResumeDelegate(SuccessAction onSuccess, Action onFailure) override {
        BillingManager::SetResumeDelegate(std::move(onSuccess), std::move(onFailure));
    }
    // Where the shop is not supported BillingManager returns at once, and this call then leads to
    // neither delegate.
    void Resume() override { BillingManager::Resume(); }
    void OpenStoneBillingResumeSuccess(const Tessera::Billing::Product& product) override {
        BillingResumePopup::OpenStoneBillingResumeSuccess(product);
    }
    void OpenStoneBillingResumeFailure() override { BillingResumePopup::OpenStoneBillingResumeFailure(); }
};

class BillingGemOffer final : public GemOffer {
public:
    PopupBase* CreateContinueGemPurchaseConfirm() override { return ContinueGemPurchaseConfirm::Create(); }
};

}  // namespace

// Held by value in one heap block, so each adapter's address stays fixed from construction until
// the Impl is destroyed.
struct BillingManagerPorts::Impl {
    BillingGemBalance gems;
    BillingInfoAnswer info;
    BillingPackQueries packs;
    BillingPurchaseResume resume;
    BillingGemOffer offer;
};

BillingManagerPorts::BillingManagerPorts() : impl_(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete: the unique_ptr cannot delete the type that the header
// only declares.
BillingManagerPorts::~BillingManagerPorts() = default;

void BillingManagerPorts::Register() {
    SetGemBalance(&impl_->gems);
    SetBillingInfoCache(&impl_->info);
    SetShopPackQueries(&impl_->packs);
    SetPurchaseResume(&impl_->resume);
    SetGemOffer(&impl_->offer);
}

void BillingManagerPorts::Unregister() {
    SetGemBalance(nullptr);
    SetBillingInfoCache(nullptr);
    SetShopPackQueries(nullptr);
    SetPurchaseResume(nullptr);
    SetGemOffer(nullptr);
}

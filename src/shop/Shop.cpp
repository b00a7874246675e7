/*
 * Drives the shop's root screen from set-up to display. SetUp resolves the nodes and hides the
 * pack entry, Start adds the background effect and requests the billing information, and the
 * answer runs Refresh before the screen appears. Refresh judges the pack entry from master data
 * and billing data and rewrites the storage count. The billing and fade callbacks hold an
 * engine::Ref to the view and test it first, since the view may be gone by the time they run.
 */
#include "shop/Shop.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "net/request/ServerNotices.h"
#include "shell/ApplicationTime.h"
#include "shell/Badge.h"
#include "shell/CommonPopup.h"
#include "shell/scenes/SceneManager.h"
#include "shop/BillingManager.h"
#include "shop/GemPurchase.h"
#include "shop/LimitedPackRules.h"
#include "shop/ShopInputListeners.h"
#include "shop/ShopNeighbours.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/session/TemporaryData.h"

#include <string>

namespace {

constexpr const char* ButtonGroup = "Ref_Window/Ref_Scroll_View/Ref_Viewport/Ref_ButtonGroup/";

std::string GroupPath(const char* rest) { return std::string(ButtonGroup) + rest; }

// A missing or null constant gives 0, so the storage count can still be written.
int32_t MaxInventory() {
    const auto& constants = MasterData::gameConstant();
    const auto found = constants.find("MAX_INVENTORY_NUMBER");
    return found == constants.end() || !found->second ? 0 : found->second->GetInt();
}

}  // namespace

// The exchange button sits inside a parent of the same name, hence the doubled step in its path.
// The badge position is its sibling, not its child.
Shop_NodeGroup::Shop_NodeGroup(const engine::Object& root)
    : LimitedPackButton(root.Find(GroupPath("Ref_LimitedPackButton"))),
      LimitedPackRecommendedPos(root.Find(GroupPath("Ref_LimitedPackButton/Ref_Recommended"))),
      LimitedPackSoldOut(root.Find(GroupPath("Ref_LimitedPackButton/Ref_SoldOut"))),
      GemBuyButton(root.Find(GroupPath("Ref_GemBuyButton"))),
      EquipmentExtensionButton(root.Find(GroupPath("Ref_PossessionFrameExtensionButton"))),
      EquipmentExtensionText(root.Find(GroupPath("Ref_PossessionFrameExtensionButton/Ref_PossessionFrameCount"))),
      ExchangeButton(root.Find(GroupPath("Ref_ExchangeButton/Ref_ExchangeButton"))),
      ExchangeButtonBadgePosition(root.Find(GroupPath("Ref_ExchangeButton/Ref_ExchangeButtonBadgePosition"))),
      ImageCharacter(root.Find("Ref_ImageCharacter")) {}

// Also nullptr when there is no current runtime, so callers need just one test.
Shop* Shop::Instance() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<Shop>() : nullptr;
}

// Gathers one candidate per non-null pack row and leaves the decision to ShopPackJudgement::Judge,
// which also receives an empty list when there are no rows. The clock is read once before the
// loop, so that all rows are judged against the same moment.
LimitedPackState Shop::JudgeLimitedPack() {
    std::vector<ShopPackCandidate> rows;
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    for (const auto& pack : MasterData::virtualMoneyShopPack()) {
        if (!pack) continue;
        // Initialised by position: the values must stay in the order of ShopPackCandidate's
        // fields, here the remaining count, start, end and daily limit.
        ShopPackCandidate row{BillingManager::GetPackRemainCount(*pack), BillingManager::GetShopPackStartAt(pack->shop_id()),
                              BillingManager::GetShopPackEndAt(pack->shop_id()), pack->daily_limit()};
        engine::Log(engine::LogLevel::Debug, "count   -> " + std::to_string(row.Remain));
        engine::Log(engine::LogLevel::Debug, "today   -> " + LimitedPackRules::PeriodText(now));
        engine::Log(engine::LogLevel::Debug, "StartAt -> " + LimitedPackRules::PeriodText(row.StartAt));
        engine::Log(engine::LogLevel::Debug, "EndAt   -> " + LimitedPackRules::PeriodText(row.EndAt));
        rows.push_back(row);
    }
    return ShopPackJudgement::Judge(rows, now);
}

// Can run repeatedly on the same view. Sell and SoldOut each set the recommended mark, the
// sold-out mark and the tap, so nothing of an earlier verdict lingers. Not hides the whole entry
// and leaves its parts alone, because the next visible verdict sets them again.
void Shop::Refresh() {
    const LimitedPackState state = JudgeLimitedPack();
    // Stored before any node is looked up, so PackState reports the verdict even if the button is
    // missing from the scene.
    m_PackState = state;
    engine::Object* button = m_NodeGroup.LimitedPackButton.Get();
    auto* tap = button ? button->GetComponent<engine::Button>() : nullptr;
    switch (state) {
    case LimitedPackState::Sell:
        if (button) button->SetActive(true);
        // A sale after a sold-out verdict of the same visit gives the template's look back.
        if (engine::Object* recommended = m_NodeGroup.LimitedPackRecommendedPos.Get()) recommended->SetActive(true);
        if (engine::Object* soldOut = m_NodeGroup.LimitedPackSoldOut.Get()) soldOut->SetActive(false);
        if (tap) tap->SetInteractable(true);
        SetPackInfo();
        break;
    case LimitedPackState::SoldOut:
        if (button) button->SetActive(true);
        if (engine::Object* recommended = m_NodeGroup.LimitedPackRecommendedPos.Get()) recommended->SetActive(false);
        if (engine::Object* soldOut = m_NodeGroup.LimitedPackSoldOut.Get()) soldOut->SetActive(true);
        // The sold-out entry stays visible, so its tap has to be turned off separately; Sell turns
        // it on again.
        if (tap) tap->SetInteractable(false);
        break;
    case LimitedPackState::Not:
        if (button) button->SetActive(false);
        break;
    }
    WriteInventoryCount();
}

// The label is looked up below the pack button on each call; if any part of the path is missing,
// the text is left as it is.
void Shop::SetPackInfo(const MasterVirtualMoneyShopPack* /*pack*/) {
    engine::Object* button = m_NodeGroup.LimitedPackButton.Get();
    engine::Object* label = button ? button->Find(AppealLabelPath) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetText(ShopPackJudgement::AppealLabelText(TemporaryData::ShopAppealText()));
}

void Shop::GetBillingInfo() {
    const engine::Ref<Shop> self = this;
    BillingManager::RequestGetBillingInfo([self] {
        // The answer can arrive after the player has left the shop, in which case nothing more is
        // done, music included.
        if (!self) return;
        // Runs before the fade, so the pack entry and the count are already right when the screen
        // becomes visible.
        self->Refresh();
        // The appear sequence waits for the fade. Without a scene manager there is no fade to wait
        // for, so it starts at once; otherwise the screen would never appear.
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
            scenes->FadeFinish([self] {
                // Tested again, because the view can also go away while the fade runs.
                if (self) self->Appear();
            });
        else
            self->Appear();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(Bgm, 0, 0);
    });
}

void Shop::EquipmentExtensionExec() { GetShopNeighbours().OpenEquipmentExtension(); }

void Shop::OnOkButton(CommonPopup& popup) {
    popup.Disappear();
    GemPurchase::Open(PurchaseType::GemPurchase);
}

void Shop::OnCancelButton(CommonPopup& popup) { popup.Disappear(); }

std::optional<InputListenerClass> Shop::InputListenerType() const { return InputListenerClass::Of<Shop_InputListener>(); }

// The nodes must be resolved before the count, the picture and the badge, since all three read
// m_NodeGroup.
void Shop::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = Shop_NodeGroup(GetObject());
    WriteInventoryCount();
    if (engine::Object* character = m_NodeGroup.ImageCharacter.Get())
        if (auto* image = character->GetComponent<engine::Image>())
            AssetBundleCache::SetStanding(*image, StandingCharacterId, *this);
    PutExchangeBadge();
    // Stays hidden until Refresh has a verdict, so a pack that is not on sale does not show up
    // briefly.
    if (engine::Object* button = m_NodeGroup.LimitedPackButton.Get()) button->SetActive(false);
}

void Shop::Start() {
    ViewBase::Start();
    // The bundle is lent before its template is instantiated. If that fails, or the parent node is
    // missing, the shop goes on without the effect.
    if (AssetBundleCache::LendAssetBundle(EnvEffectBundle, *this)) {
        engine::Object* parent = GetObject().Find(EnvEffectParentName);
        if (!parent) engine::Log(engine::LogLevel::Warning, "shop: the scene has no \"ShopTop_Bg\"; no background effect");
        else if (engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EnvEffectTemplate, parent))
            effect->SetParent(parent, false);
    }
    // Called whatever became of the effect, because the screen appears only from this request's
    // callback.
    GetBillingInfo();
}

void Shop::OnAfterAppear() {
    ViewBase::OnAfterAppear();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(TransitionSe);
}

// Called from SetUp for a first value and from each Refresh, as the count may have changed since.
// Without a loaded user the count reads 0.
void Shop::WriteInventoryCount() {
    engine::Object* node = m_NodeGroup.EquipmentExtensionText.Get();
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    text->SetText(ShopPackJudgement::InventoryCountText(user ? user->Inventory : 0, MaxInventory()));
}

// Creates a new badge on each call that gets through, so it belongs in SetUp and not in Refresh,
// where badges would pile up.
void Shop::PutExchangeBadge() {
    // Expired badges go first, so that they no longer count in the test that follows.
    ServerNotices::RemoveExpiredBadges();
    if (!ServerNotices::ExchangeShouldPutBadge()) return;
    engine::Object* place = m_NodeGroup.ExchangeButtonBadgePosition.Get();
    if (!place) return;
    if (Badge* badge = Badge::Create("!")) badge->GetObject().SetParent(place, false);
}

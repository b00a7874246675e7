/*
 * Shows one limited pack as a banner and keeps its countdown current. Create checks the pack row,
 * stores the product and runs Init, which fills the nodes and sets the banner's look once. After
 * that only the time part changes: Update calls UpdateTimeText while the time node is active. A
 * tap passes the stored product on to LimitedPackConfirm.
 */
#include "shop/LimitedPackBanner.h"

#include "content/AssetBundleCache.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ApplicationTime.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/LimitedPackConfirm.h"
#include "shop/ShopInputListeners.h"

#include <string>

namespace {

constexpr const char* TimeContent = "Ref_Info/Ref_TimeLimit/Ref_Content/";

std::string TimePath(const char* rest) { return std::string(TimeContent) + rest; }

// A node that is not there is ignored, here and in Write, so a template without it loses only that
// part of the display.
void Show(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, int64_t number) {
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(number));
}

}  // namespace

// Paths are matched as text against the template's node names. Ref＿Count is written with a
// full-width underscore, unlike its neighbours; an ASCII one would look up a different path.
LimitedPackBanner_NodeGroup::LimitedPackBanner_NodeGroup(const engine::Object& root)
    : TimeLimit{root.Find("Ref_Info/Ref_TimeLimit"),
                root.Find(TimePath("Ref_Days")),
                FindNodeComponent<engine::Text>(root, TimePath("Ref_Days/Ref_Number")),
                root.Find(TimePath("Ref_Hours")),
                FindNodeComponent<engine::Text>(root, TimePath("Ref_Hours/Ref_Number")),
                root.Find(TimePath("Ref_Minutes")),
                FindNodeComponent<engine::Text>(root, TimePath("Ref_Minutes/Ref_Number")),
                root.Find(TimePath("Ref_Seconds")),
                FindNodeComponent<engine::Text>(root, TimePath("Ref_Seconds/Ref_Number")),
                root.Find(TimePath("Ref_End_Text"))},
      BannerButton(root.Find("Ref_Banner")),
      LimitCount(root.Find("Ref_Info/Ref_LimitCount")),
      LimitCountText(FindNodeComponent<engine::Text>(root, "Ref_Info/Ref_LimitCount/Ref_Content/Ref＿Count")),
      SoldOut(root.Find("Ref_SoldOut")) {}

// The pack row is checked before the view is made, so a product without one leaves no half-built
// banner behind. m_Product must be set before Init, which dereferences both it and its pack.
LimitedPackBanner* LimitedPackBanner::Create(const GemShopProduct& product) {
    if (!product.ShopPack()) {
        engine::Log(engine::LogLevel::Warning, "gem shop: the pack product " + product.ProductId() +
                                                   " has no pack row; no banner");
        return nullptr;
    }
    auto* banner = CreateView<LimitedPackBanner>(BundlePath, TemplatePath);
    if (!banner) return nullptr;
    banner->m_Product = product;
    banner->Init();
    return banner;
}

void LimitedPackBanner::Init() {
    m_NodeGroup = LimitedPackBanner_NodeGroup(GetObject());
    const MasterVirtualMoneyShopPack& pack = *m_Product->ShopPack();
    const int32_t remain = BillingManager::GetPackRemainCount(pack);
    // Written whatever the number is; the look chosen below decides whether the count node stays
    // visible.
    if (engine::Text* count = m_NodeGroup.LimitCountText.Get()) count->SetText(std::to_string(remain));
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const DateTime end = BillingManager::GetShopPackEndAt(pack.shop_id());

    engine::Object* bannerNode = m_NodeGroup.BannerButton.Get();
    const auto picture = AssetBundleCache::GetSprite(LimitedPackRules::BannerPicturePath(pack.shop_id()));
    if (picture && bannerNode)
        if (auto* image = bannerNode->GetComponent<engine::Image>()) image->SetSprite(picture);
    // The picture is loaded first because its absence is one of the inputs to the judgement.
    m_Look = LimitedPackRules::JudgeBanner(picture != nullptr, remain, m_Product->DisplayType(), end, now);
    // Each case changes only what differs from the template's own state, so Count has nothing to
    // do. SoldOut leaves the banner visible but stops its button from reacting.
    switch (m_Look) {
    case LimitedPackRules::BannerLook::NoCount: Show(m_NodeGroup.LimitCount, false); break;
    case LimitedPackRules::BannerLook::Count: break;
    case LimitedPackRules::BannerLook::Hidden: GetObject().SetActive(false); break;
    case LimitedPackRules::BannerLook::SoldOut:
        if (auto* button = bannerNode ? bannerNode->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
        Show(m_NodeGroup.SoldOut, true);
        break;
    }

    // A pack without an end has its countdown switched off twice: the flag makes UpdateTimeText
    // return at once, and the hidden root keeps Update from calling it.
    m_DateDisp = true;
    if (LimitedPackRules::HasNoEnd(BillingManager::GetShopPackEndAt(pack.shop_id()))) {
        m_DateDisp = false;
        Show(m_NodeGroup.TimeLimit.Root, false);
    }
}

void LimitedPackBanner::OnBannerButton() {
    if (!m_Product) return;
    if (LimitedPackConfirm* offer = LimitedPackConfirm::Create(*m_Product)) offer->Appear();
}

void LimitedPackBanner::UpdateTimeText() {
    if (!m_DateDisp || !m_Product || !m_Product->ShopPack()) return;
    // The end is read again at each step and not kept from Init, so the countdown follows whatever
    // BillingManager reports now.
    const DateTime end = BillingManager::GetShopPackEndAt(m_Product->ShopPack()->shop_id());
    const LimitedPackRules::Countdown left = LimitedPackRules::CountDown(end, Talvane::ApplicationTime::GetApplicationTime());
    const auto& time = m_NodeGroup.TimeLimit;
    // Exactly one of the five nodes is shown. With Unit Hours and Number 5, the hour node appears
    // with "5" and the day, minute, second and expired nodes are hidden.
    Show(time.DayRoot, left.Unit == LimitedPackRules::CountdownUnit::Days);
    Show(time.HourRoot, left.Unit == LimitedPackRules::CountdownUnit::Hours);
    Show(time.MinuteRoot, left.Unit == LimitedPackRules::CountdownUnit::Minutes);
    Show(time.SecondRoot, left.Unit == LimitedPackRules::CountdownUnit::Seconds);
    Show(time.Expired, left.Unit == LimitedPackRules::CountdownUnit::Expired);
    switch (left.Unit) {
    case LimitedPackRules::CountdownUnit::Days: Write(time.DayText, left.Number); break;
    case LimitedPackRules::CountdownUnit::Hours: Write(time.HourText, left.Number); break;
    case LimitedPackRules::CountdownUnit::Minutes: Write(time.MinuteText, left.Number); break;
    case LimitedPackRules::CountdownUnit::Seconds: Write(time.SecondText, left.Number); break;
    // There is no number to write here; the count of purchases left disappears as the expired
    // label appears.
    case LimitedPackRules::CountdownUnit::Expired: Show(m_NodeGroup.LimitCount, false); break;
    }
}

std::optional<InputListenerClass> LimitedPackBanner::InputListenerType() const {
    return InputListenerClass::Of<LimitedPackBanner_InputListener>();
}

// The time labels get their first text here, not in Init. Before Init the node group is empty, so
// root is null and nothing happens.
void LimitedPackBanner::Update() {
    ViewBase::Update();
    const engine::Object* root = m_NodeGroup.TimeLimit.Root.Get();
    if (root && root->ActiveSelf()) UpdateTimeText();
}

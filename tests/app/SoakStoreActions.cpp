// Purchases on the stand-in of the phone's store: gems from the header's gem button and limited packs
// from the shop scene, the birth month registered on the way by the drop-downs, the confirmation, the
// result or the error, and home again.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuHeader.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/billing/Product.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchase.h"
#include "shop/LimitedPackBanner.h"
#include "shop/LimitedPackConfirm.h"
#include "shop/Shop.h"

#include <cstdlib>

namespace app_test {
namespace {

using Scene = SceneList::Scene;

/// The year of a drop-down option ("1999年"); 0 for any other text.
int SoakOptionNumber(const engine::Object& option) {
    const auto* text = option.GetComponentInChildren<engine::Text>();
    return text ? std::atoi(text->GetText().c_str()) : 0;
}

/// Chooses, by taps, an option of the drop-down that `wanted` accepts: the list opened, scrolled until
/// one shows, the option tapped.
bool SoakChooseOption(SoakPlay& play, engine::Dropdown& dropdown, const std::function<bool(int)>& wanted, const std::string& what) {
    if (!play.Tap(dropdown.GetObject())) return false;
    if (!play.Await([&] { return dropdown.IsExpanded() && !dropdown.ShownItems().empty(); }, what + " opened")) return false;
    play.Frames(5);
    for (int drag = 0; drag < 30; ++drag) {
        std::vector<engine::Object*> reachable;
        for (engine::Object* item : dropdown.ShownItems())
            if (item->ActiveInHierarchy() && wanted(SoakOptionNumber(*item))) reachable.push_back(item);
        for (engine::Object* item : reachable)
            if (play.Tap(*item)) return play.Await([&] { return !dropdown.IsExpanded(); }, what + " closed");
        // Down the list: the last option that a tap reaches is dragged to the first.
        std::vector<engine::Object*> shown;
        for (engine::Object* item : dropdown.ShownItems())
            if (item->ActiveInHierarchy()) shown.push_back(item);
        if (shown.size() < 2 || !play.Drag(*shown[shown.size() * 3 / 4], *shown.front())) return false;
    }
    play.Stuck("no option of " + what + " came into reach");
    return false;
}

/// The birth month of an adult registered, when the purchase asks for it first.
bool SoakRegisterBirth(SoakPlay& play) {
    const engine::Object* root = PopupBase::ParentNode();
    if (!root || root->GetComponentsInChildren<BirthDateRegistration>().empty()) return true;
    if (!play.Await([] { return SoakReadyPopup<BirthDateRegistration>() != nullptr; }, "the birth month's registration")) return false;
    BirthDateRegistration* registration = SoakReadyPopup<BirthDateRegistration>();
    play.Frames(10);
    const int thisYear = static_cast<int>(date::year_month_day(date::floor<date::days>(Talvane::ApplicationTime::GetApplicationTime())).year());
    if (!SoakChooseOption(play, *registration->NodeGroup().YearDropDown, [&](int year) { return year > 1900 && year <= thisYear - 25; },
                          "the year"))
        return false;
    if (!SoakChooseOption(play, *registration->NodeGroup().MonthDropDown, [](int month) { return month >= 1 && month <= 12; },
                          "the month"))
        return false;
    if (!SoakPress(play, registration->NodeGroup().RegisterButton, "the registration")) return false;
    if (!play.Await([] { return SoakReadyPopup<BirthDateRegistrationConfirm>() != nullptr; }, "the birth month's confirmation")) return false;
    return SoakPress(play, SoakReadyPopup<BirthDateRegistrationConfirm>()->NodeGroup().RegisterButton, "the confirmation's registration");
}

/// The purchase over: it began, no longer runs, and nothing of it is shown for a while (its result, its
/// error and the retry of a lost answer were answered, or a lost answer left nothing to show).
bool SoakPurchaseEnds(SoakPlay& play, const std::function<bool()>& purchasing, const std::function<bool()>& atRest) {
    bool begun = false;
    int still = 0;
    return play.Await(
        [&] {
            begun = begun || purchasing() || NetworkIndicator::AnyShown();
            still = begun && !purchasing() && atRest() ? still + 1 : 0;
            return still >= 30;
        },
        "the purchase's end");
}

/// No message, registration or request over the shop's own views. What the gem shop covers (the result
/// of a purchase that its opening resumed, shown before the shop came) waits until the shop is closed,
/// as it does for a player.
bool SoakNoPurchasePopup() {
    const engine::Object* popups = PopupBase::ParentNode();
    const engine::Object* errors = PopupBase::ErrorParentNode();
    if (NetworkIndicator::AnyShown() || (errors && !errors->Children().empty())) return false;
    const GemPurchase* shop = GemPurchase::Instance();
    bool over = shop == nullptr;
    for (const engine::Object* child : popups ? popups->Children() : std::vector<engine::Object*>{}) {
        if (shop && child == &shop->GetObject()) over = true;
        else if (over && (child->GetComponentInChildren<CommonPopup>() || child->GetComponentInChildren<BirthDateRegistration>())) return false;
    }
    return true;
}

/// The gem shop's query over: its rows listed, or none when the store refused the query (it hands on a
/// purchase it still holds first, and the shop stays empty), the refusal's notice answered.
bool SoakShopQueried() {
    GemPurchase* shop = GemPurchase::Instance();
    return shop && !GemPurchase::IsQuerying() && shop->GetInputListener() && SoakNoPurchasePopup();
}

class SoakGemAction final : public SoakAction {
public:
    std::string Name() const override { return "buy gems"; }
    std::vector<std::string> Paths() const override { return {"shop/prePurchase", "shop/googlePurchase"}; }
    bool Available(SoakPlay& play) const override { return play.Ledger().Gems() < 3000; }

    SoakOutcome Play(SoakPlay& play) override {
        MainMenuHeader* header = play.App().Runtime().FindObjectOfType<MainMenuHeader>();
        if (!header) return SoakStuck(play, "home has no header");
        if (!SoakPressUntil(play, header->NodeGroup().GlintPurchaseButton, [] { return GemPurchase::Instance() != nullptr; },
                            "the header's gem button"))
            return SoakInterrupted(play);
        if (!play.Await(SoakShopQueried, "the gem shop's rows")) return SoakInterrupted(play);
        play.Frames(15);
        std::vector<GemListItem*> rows;
        const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
        for (engine::Object* child : GemPurchase::Instance()->NodeGroup().ScrollContent->Children())
            if (auto* row = child->GetComponent<GemListItem>(); row && row->Product() &&
                                                                 !play.Ledger().ProductSoldOut(row->Product()->ProductId(), now) &&
                                                                 row->GetObject().Find(GemListItem::BuyFramePath) &&
                                                                 play.Reachable(*row->GetObject().Find(GemListItem::BuyFramePath)))
                rows.push_back(row);
        if (rows.empty()) {
            play.Note("no row to buy");
            return Close(play);
        }
        GemListItem* row = rows[play.Random().Below(rows.size())];
        play.Note(row->Product()->ProductId());
        if (!SoakTapWhenShown(play, engine::Ref<engine::Object>(row->GetObject().Find(GemListItem::BuyFramePath)), "the row"))
            return SoakInterrupted(play);
        if (!play.Await([] { return SoakReadyPopup<BirthDateRegistration>() || SoakShownNotice(CommonPopupSmallNode::None, CommonPopupMiddleNode::GemPurchaseConfirm); },
                        "the confirmation or the birth month"))
            return SoakInterrupted(play);
        if (!SoakRegisterBirth(play)) return SoakInterrupted(play);
        CommonPopup* confirm = nullptr;
        if (!play.Await([&] { return (confirm = SoakShownNotice(CommonPopupSmallNode::None, CommonPopupMiddleNode::GemPurchaseConfirm)) != nullptr; },
                        "the purchase's confirmation"))
            return SoakInterrupted(play);
        if (!SoakTapWhenShown(play, engine::Ref<engine::Object>(confirm->ActiveNode()->Find(CommonPopup::YesButtonName)), "yes"))
            return SoakInterrupted(play);
        const engine::Ref<GemListItem> bought(row);
        // A query that hands on a purchase the store still holds ends without rows.
        if (!SoakPurchaseEnds(play, [&] { return bought && bought->IsPurchasing(); },
                              [] { return GemPurchase::Instance() && !GemPurchase::IsQuerying() && SoakNoPurchasePopup(); }))
            return SoakInterrupted(play);
        return Close(play);
    }

private:
    static SoakOutcome Close(SoakPlay& play) {
        if (!SoakPress(play, GemPurchase::Instance()->NodeGroup().CloseButton, "the gem shop's close")) return SoakInterrupted(play);
        return play.Await([] { return !GemPurchase::Instance(); }, "the gem shop gone") ? SoakOutcome::Done : SoakInterrupted(play);
    }
};

class SoakPackAction final : public SoakAction {
public:
    std::string Name() const override { return "buy a pack"; }
    std::vector<std::string> Paths() const override { return {"shop/prePurchase", "shop/googlePurchase"}; }
    bool Available(SoakPlay& play) const override { return play.Ledger().PresentCount() < 20; }

    SoakOutcome Play(SoakPlay& play) override {
        MainMenu* menu = SoakMainMenu();
        if (!menu || !menu->Footer()) return SoakStuck(play, "home has no footer");
        if (!SoakPressUntil(play, menu->Footer()->NodeGroup().ShopButton, [&] { return SoakOnScene(play, static_cast<int>(Scene::Shop)); },
                            "the shop button"))
            return SoakInterrupted(play);
        Shop* shop = nullptr;
        if (!play.Await(
                [&] {
                    shop = play.App().Runtime().FindObjectOfType<Shop>();
                    return SoakOnScene(play, static_cast<int>(Scene::Shop)) && shop && shop->GetInputListener() && !NetworkIndicator::AnyShown();
                },
                "the shop scene"))
            return SoakInterrupted(play);
        play.Frames(15);
        if (!shop->NodeGroup().LimitedPackButton || !shop->NodeGroup().LimitedPackButton->ActiveInHierarchy()) return Home(play);
        if (!SoakTapWhenShown(play, shop->NodeGroup().LimitedPackButton, "the pack entry")) return SoakInterrupted(play);
        if (!play.Await(SoakShopQueried, "the packs")) return SoakInterrupted(play);
        play.Frames(15);
        std::vector<LimitedPackBanner*> banners;
        const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
        for (engine::Object* child : GemPurchase::Instance()->NodeGroup().ScrollContent->Children())
            if (auto* banner = child->GetComponent<LimitedPackBanner>();
                banner && banner->Product() && banner->NodeGroup().BannerButton &&
                banner->NodeGroup().BannerButton->GetComponent<engine::Button>()->IsInteractable() &&
                play.Reachable(*banner->NodeGroup().BannerButton) &&
                !play.Ledger().ProductSoldOut(banner->Product()->ProductId(), now))
                banners.push_back(banner);
        if (banners.empty()) {
            play.Note("no pack to buy");
            return CloseAndHome(play);
        }
        LimitedPackBanner* banner = banners[play.Random().Below(banners.size())];
        play.Note(banner->Product()->ProductId());
        if (!SoakTapWhenShown(play, banner->NodeGroup().BannerButton, "the pack's banner")) return SoakInterrupted(play);
        if (!play.Await([] { return SoakReadyPopup<LimitedPackConfirm>() != nullptr; }, "the pack's offer")) return SoakInterrupted(play);
        play.Frames(10);
        const engine::Ref<LimitedPackConfirm> offered(SoakReadyPopup<LimitedPackConfirm>());
        if (!SoakPress(play, offered->NodeGroup().PurchaseButton, "the purchase")) return SoakInterrupted(play);
        // The birth month first, unless the purchase has begun.
        if (!play.Await([&] { return SoakReadyPopup<BirthDateRegistration>() || (offered && offered->IsPurchasing()) || !SoakNoPurchasePopup(); },
                        "the birth month or the purchase"))
            return SoakInterrupted(play);
        if (!SoakRegisterBirth(play)) return SoakInterrupted(play);
        // A pack's result closes its offer and the pack list with it; an error closes the offer.
        const engine::Ref<LimitedPackConfirm> offer(SoakReadyPopup<LimitedPackConfirm>());
        if (!SoakPurchaseEnds(play, [&] { return offer && offer->IsPurchasing(); }, SoakNoPurchasePopup)) return SoakInterrupted(play);
        if (offer && !offer->IsRunningDisappearEnumeartor()) {
            if (!SoakPress(play, offer->NodeGroup().CancelButton, "the offer's cancel")) return SoakInterrupted(play);
            if (!play.Await([&] { return !offer; }, "the offer gone")) return SoakInterrupted(play);
        }
        return CloseAndHome(play);
    }

private:
    static SoakOutcome CloseAndHome(SoakPlay& play) {
        if (GemPurchase* list = GemPurchase::Instance()) {
            if (!SoakPress(play, list->NodeGroup().CloseButton, "the pack list's close")) return SoakInterrupted(play);
            if (!play.Await([] { return !GemPurchase::Instance(); }, "the pack list gone")) return SoakInterrupted(play);
        }
        return Home(play);
    }
    static SoakOutcome Home(SoakPlay& play) { return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play); }
};

}  // namespace

std::unique_ptr<SoakAction> SoakGemPurchase() { return std::make_unique<SoakGemAction>(); }
std::unique_ptr<SoakAction> SoakPackPurchase() { return std::make_unique<SoakPackAction>(); }

}  // namespace app_test

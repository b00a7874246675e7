// Exchanging: the footer's shop button, the shop's exchange entry, a shop of the top, an offer whose
// button the list enables and whose recipe takes no pieces, the confirmation's Exchange, the result and
// the reveals after it, and back home.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "gacha/GachaDirector.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "net/request/NetworkIndicator.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeList.h"
#include "roster/exchange/ExchangeListItem.h"
#include "roster/exchange/ExchangeTop.h"
#include "roster/exchange/ExchangeTopListItem.h"
#include "roster/exchange/ReceiveResultSimple.h"
#include "shell/scenes/SceneList.h"
#include "shop/Shop.h"

namespace app_test {
namespace {

using Scene = SceneList::Scene;

// The offer list when a row can be tapped, else null. An existing confirmation rules it out, so
// waiting for this after a cancel also waits for the confirmation to go.
ExchangeList* SoakOffersAtRest() {
    ExchangeList* list = ExchangeList::Find();
    return list && list->GetInputListener() && !list->IsRunningAppearEnumeartor() && !NetworkIndicator::AnyShown() && !ExchangeConfirm::Find()
               ? list
               : nullptr;
}

// The exchange top when it is uncovered, else null. An open offer list rules it out, so after the
// list's close button this turns non-null only when the list is gone.
ExchangeTop* SoakExchangeTopAtRest(SoakPlay& play) {
    ExchangeTop* top = play.App().Runtime().FindObjectOfType<ExchangeTop>();
    return top && top->GetInputListener() && !top->IsSwitchingTab() && !NetworkIndicator::AnyShown() && !ExchangeList::Find() ? top : nullptr;
}

// Walks from home through the shop to the exchange top and back the same way. Finding no shop or
// no suitable offer is no failure: the walk just skips that part and still ends as done.
class SoakExchangeAction final : public SoakAction {
public:
    std::string Name() const override { return "exchange"; }
    std::vector<std::string> Paths() const override { return {"exchange/list", "exchange/start"}; }
    bool Available(SoakPlay&) const override { return true; }

    SoakOutcome Play(SoakPlay& play) override {
        MainMenu* menu = SoakMainMenu();
        if (!menu || !menu->Footer()) return SoakStuck(play, "home has no footer");
        // Pressing and arriving are one step here: the condition is that the shop scene has been
        // reached, and the shop's own readiness is waited for separately below.
        if (!SoakPressUntil(play, menu->Footer()->NodeGroup().ShopButton, [&] { return SoakOnScene(play, static_cast<int>(Scene::Shop)); },
                            "the shop scene"))
            return SoakInterrupted(play);
        Shop* shop = nullptr;
        // The condition also assigns the shop, so the pointer is set once the wait succeeds and is
        // used for the entry button below.
        if (!play.Await([&] { return (shop = play.App().Runtime().FindObjectOfType<Shop>()) && shop->GetInputListener() && !NetworkIndicator::AnyShown(); },
                        "the shop at rest"))
            return SoakInterrupted(play);
        play.Frames(15);
        if (!SoakTapWhenShown(play, shop->NodeGroup().ExchangeButton, "the shop's exchange entry")) return SoakInterrupted(play);
        // The scene change alone is not enough, as the entries are read from the top right after
        // this.
        if (!play.Await([&] { return SoakOnScene(play, static_cast<int>(Scene::ExchangeTop)) && SoakExchangeTopAtRest(play); }, "the exchange top"))
            return SoakInterrupted(play);
        play.Frames(10);
        // Entries that are still appearing or that a tap cannot reach are left out, so the random
        // choice falls only on shops that can be opened now.
        std::vector<ExchangeTopListItem*> shops;
        if (const engine::Object* page = SoakExchangeTopAtRest(play)->NodeGroup().PagePosition.Get())
            for (ExchangeTopListItem* entry : page->GetComponentsInChildren<ExchangeTopListItem>())
                if (entry->GetInputListener() && !entry->IsRunningAppearEnumeartor() && play.Reachable(entry->GetObject())) shops.push_back(entry);
        if (!shops.empty()) {
            if (!play.Tap(shops[play.Random().Below(shops.size())]->GetObject())) return SoakStuck(play, "the shop's entry lies covered");
            // The rows are awaited together with the list, since the choice of an offer reads them
            // next.
            if (!play.Await([] { return SoakOffersAtRest() && !SoakOffersAtRest()->GetListItems().empty(); }, "the offers"))
                return SoakInterrupted(play);
            play.Frames(10);
            // Going on means the offers are at rest again, whether something was exchanged,
            // cancelled or never chosen. The close button below is read from that list.
            if (const std::optional<SoakOutcome> ended = Exchange(play)) return *ended;
            if (!SoakTapWhenShown(play, SoakOffersAtRest()->NodeGroup().CloseButton, "the list's close button")) return SoakInterrupted(play);
            if (!play.Await([&] { return SoakExchangeTopAtRest(play) != nullptr; }, "the exchange top again")) return SoakInterrupted(play);
        }
        if (!SoakPress(play, SoakExchangeTopAtRest(play)->NodeGroup().BackButton, "the exchange top's back button")) return SoakInterrupted(play);
        if (!play.Await([&] { return SoakOnScene(play, static_cast<int>(Scene::Shop)); }, "the shop again")) return SoakInterrupted(play);
        return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    /// An offer exchanged, its result and reveals answered; an outcome when the action ends there.
    static std::optional<SoakOutcome> Exchange(SoakPlay& play) {
        std::vector<ExchangeListItem*> offers;
        for (ExchangeListItem* row : SoakOffersAtRest()->GetListItems()) {
            engine::Object* button = row->NodeGroup().ExchangeButton.Get();
            const engine::Button* press = button ? button->GetComponent<engine::Button>() : nullptr;
            // The row gives only the reward's id; what the recipe takes comes from the ledger's
            // record of that offer.
            const auto offer = play.Ledger().ExchangeOffer(row->ExchangeReward().id);
            // Type "3" in any of the four recipe slots marks an offer that takes pieces. Types
            // "1", "3", "" and "" rule it out, and a missing field counts as "". An offer the
            // ledger does not find counts as taking no pieces, so its button alone decides.
            const bool pieces = offer && ((*offer).value("recipe_type_1", "") == "3" || (*offer).value("recipe_type_2", "") == "3" ||
                                          (*offer).value("recipe_type_3", "") == "3" || (*offer).value("recipe_type_4", "") == "3");
            if (press && press->Interactable() && !pieces && play.Reachable(*button)) offers.push_back(row);
        }
        // Nothing can be exchanged in this shop: the caller closes the list and goes home.
        if (offers.empty()) return std::nullopt;
        ExchangeListItem* row = offers[play.Random().Below(offers.size())];
        play.Note("offer " + std::to_string(row->ExchangeReward().id));
        play.Tap(*row->NodeGroup().ExchangeButton);
        ExchangeConfirm* confirm = nullptr;
        if (!play.Await([&] { return (confirm = ExchangeConfirm::Find()) && confirm->GetInputListener() && !confirm->IsRunningAppearEnumeartor(); },
                        "the confirmation"))
            return SoakInterrupted(play);
        play.Frames(10);
        // An enabled row does not settle it, as the confirmation has a button state of its own.
        // When that one cannot be pressed, the player cancels and the visit ends without an
        // exchange.
        if (!SoakPressable(confirm->NodeGroup().ExchangeButton.Get())) {
            if (!SoakPress(play, confirm->NodeGroup().CancelButton, "the confirmation's cancel")) return SoakInterrupted(play);
            if (!play.Await([] { return SoakOffersAtRest() != nullptr; }, "the offers again")) return SoakInterrupted(play);
            return std::nullopt;
        }
        if (!SoakPress(play, confirm->NodeGroup().ExchangeButton, "exchange")) return SoakInterrupted(play);
        // The creation's reveal, the result, then a new bonus character's card.
        int frames = 0;
        // Each branch handles one screen and returns false, so the wait ends only when none of
        // them is left. The branches share one counter: if the reveal goes at count 14, the result
        // is tapped at 20, and a card that follows it at 25.
        const bool over = play.Await(
            [&] {
                engine::Runtime& runtime = play.App().Runtime();
                if (AlchemyCreation* reveal = runtime.FindObjectOfType<AlchemyCreation>()) {
                    // Without its skip object the reveal is just waited out, and the counter
                    // stands still.
                    if (engine::Object* skip = reveal->GetObject().FindDescendant("Ref_Skip"); skip && ++frames % 10 == 0) play.Tap(*skip);
                    return false;
                }
                if (ReceiveResultSimple* result = SoakReadyPopup<ReceiveResultSimple>()) {
                    if (++frames % 10 == 0) play.Tap(result->NodeGroup().OkButton->GetObject());
                    return false;
                }
                if (const GachaDirector* card = runtime.FindObjectOfType<GachaDirector>()) {
                    // The card is tapped twice as often as the other two screens.
                    if (const engine::Object* button = card->GetObject().Find("Button"); button && ++frames % 5 == 0) play.Tap(*button);
                    return false;
                }
                // Looks for the result in the runtime as well, because one that exists without
                // being ready passes the branch above and must still hold the wait open.
                return !runtime.FindObjectOfType<ReceiveResultSimple>() && SoakOffersAtRest() != nullptr;
            },
            "the exchange's result");
        if (!over) return SoakInterrupted(play);
        play.Frames(10);
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakExchange() { return std::make_unique<SoakExchangeAction>(); }

}  // namespace app_test

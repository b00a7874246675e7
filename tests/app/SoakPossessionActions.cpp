// What the player does with what they hold: sells pieces on the possession scene's sell page, buys
// storage in the shop scene, and saves a team of the party scene as its recommendation makes it.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "net/request/NetworkIndicator.h"
#include "roster/party/Party.h"
#include "roster/possession/EquipmentExtensionConfirm.h"
#include "roster/possession/EquipmentExtensionResult.h"
#include "roster/possession/EquipmentSellConfirm.h"
#include "roster/possession/Possession.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "shell/ButtonExtra.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shop/Shop.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryPossessionData.h"
#include "support/GridScroll.h"
#include "ui/Thum205x115Extend.h"

#include <set>

namespace app_test {
namespace {

using Scene = SceneList::Scene;

// The common ending of the actions below: Done when the walk home succeeds, otherwise whatever
// SoakInterrupted makes of it. Branches that sold or bought nothing end here too, so a step
// without a request can still count as done.
SoakOutcome SoakHomeAgain(SoakPlay& play) { return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play); }

// The button is passed as a pointer to member and applied to the footer found at the moment of the
// call, so callers need not hold the menu. False stands for a missing menu or footer as well as
// for a scene that did not come; the callers answer both with SoakInterrupted.
bool SoakFooterTo(SoakPlay& play, engine::Ref<engine::Button> MainMenuFooter_NodeGroup::*button, Scene scene, const std::string& what) {
    MainMenu* menu = SoakMainMenu();
    if (!menu || !menu->Footer()) return false;
    return SoakPressUntil(play, menu->Footer()->NodeGroup().*button, [&] { return SoakOnScene(play, static_cast<int>(scene)); },
                          what + "'s scene");
}

// Sells at most three pieces from a random row of the sell page. What is offered depends both on
// the page as it is shown and on the ledger, which names the pieces that must stay for alchemy.
class SoakSellAction final : public SoakAction {
public:
    std::string Name() const override { return "sell equipment"; }
    std::vector<std::string> Paths() const override { return {"equipment/sell"}; }
    // The limit is strict: 12 pieces are too few and 13 are enough. As one step picks at most
    // three, 13 leaves at least 10.
    bool Available(SoakPlay& play) const override { return play.Ledger().PieceCount() > 12; }

    SoakOutcome Play(SoakPlay& play) override {
        if (!SoakFooterTo(play, &MainMenuFooter_NodeGroup::ItemButton, Scene::Possession, "the item button")) return SoakInterrupted(play);
        // Looks the scene up anew on each call, since it may not exist yet when the wait begins.
        // The page must have started to appear and also have finished: a page that has not begun
        // is not running its appearance either, so the second test alone would pass too early.
        const auto settled = [&](PossessionCategory category) {
            Possession* scene = play.App().Runtime().FindObjectOfType<Possession>();
            if (!scene || !scene->GetInputListener() || scene->IsSwitching() || scene->CurrentCategory() != category) return false;
            const ViewBase* page = scene->Page(category);
            return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor();
        };
        // The scene is awaited on its item category, and the sell tab is pressed once that page
        // has come to rest. The same test then serves for the sell page.
        if (!play.Await([&] { return settled(PossessionCategory::Item); }, "the possession scene")) return SoakInterrupted(play);
        Possession* scene = play.App().Runtime().FindObjectOfType<Possession>();
        if (!SoakPress(play, scene->NodeGroup().OffButtonCategory.at(PossessionCategory::SellEquipment), "the sell tab"))
            return SoakInterrupted(play);
        if (!play.Await([&] { return settled(PossessionCategory::SellEquipment); }, "the sell page")) return SoakInterrupted(play);
        play.Frames(10);
        auto* page = scene->Page(PossessionCategory::SellEquipment)->GetComponent<PossessionSellEquipmentPage>();
        // The wait below steps frames, so it tests this reference on each call before reading the
        // page; an empty one counts as a row not yet filled.
        const engine::Ref<PossessionSellEquipmentPage> shown = page;
        // A random row varies which pieces are offered, because the selection further down takes
        // just the cells a tap can reach.
        SoakScrollToRandomRow(play, page->NodeGroup().ScrollContent.Get());
        if (!play.Await(
                [&] {
                    // After the scroll the cells may still lack their pieces. Collecting them
                    // before they are filled would miss pieces or read data of none, so the grid
                    // is checked against the page's full equipment count first.
                    const engine::Object* content = shown ? shown->NodeGroup().ScrollContent.Get() : nullptr;
                    return content && testing_support::GridCellsInViewFilled(*content, static_cast<std::int32_t>(shown->Equipments().size()));
                },
                "the sale's row in view"))
            return SoakInterrupted(play);
        // A few pieces a tap reaches and a pick takes (worn and locked ones are dimmed), none of those kept
        // back for a combine.
        const std::set<std::int64_t> kept = play.Ledger().KeptForAlchemy();
        // Order matters in the test below: the piece's data and the button area are checked for
        // null before the id is read and the area is handed to Reachable.
        std::vector<Thum205x115Extend*> offered;
        for (Thum205x115Extend* thum : page->GetThums())
            if (thum->ReferencedSaveEquipmentData() && !kept.contains(thum->ReferencedSaveEquipmentData()->id) &&
                thum->NodeGroup().ButtonArea && !thum->GetAlphaEnable() && play.Reachable(*thum->NodeGroup().ButtonArea))
                offered.push_back(thum);
        // One to three picks, capped by what is on offer: with two pieces and a draw of 2, the
        // smaller of 2 and 1 + 2 gives two picks. With nothing on offer the count is 0, so the
        // loop does not draw from an empty range.
        const std::size_t picks = std::min<std::size_t>(offered.size(), 1 + play.Random().Below(3));
        for (std::size_t k = 0; k < picks; ++k) {
            Thum205x115Extend* thum = offered[play.Random().Below(offered.size())];
            // Draws are made with replacement, so a piece can come up again. It is then skipped
            // rather than tapped a second time, and the pick is spent: draws of A, B, A select two
            // pieces.
            if (std::find(TemporaryPossessionData::SelectedEquipmentIdList().begin(), TemporaryPossessionData::SelectedEquipmentIdList().end(),
                          thum->ReferencedSaveEquipmentData()->id) != TemporaryPossessionData::SelectedEquipmentIdList().end())
                continue;
            // The result of the tap is not used. A tap that misses leaves its piece out of the
            // selection, and the decision button below settles whether there is a sale.
            play.Tap(*thum->NodeGroup().ButtonArea);
            play.Frames(3);
        }
        // A decision button that cannot be pressed is no failure: the action goes home without
        // sending a sale.
        if (!SoakPressable(page->NodeGroup().DecisionButton.Get())) return SoakHomeAgain(play);
        if (!SoakPress(play, page->NodeGroup().DecisionButton, "the sale's decision")) return SoakInterrupted(play);
        if (!play.Await([] { return SoakReadyPopup<EquipmentSellConfirm>() != nullptr; }, "the sale's confirmation")) return SoakInterrupted(play);
        // The popup is looked up again instead of being kept from the wait. No frame is stepped in
        // between, so the one that ended the wait is still there to be dereferenced.
        if (!SoakPress(play, SoakReadyPopup<EquipmentSellConfirm>()->NodeGroup().SellButton, "sell")) return SoakInterrupted(play);
        if (!play.Await([&] { return SoakShownNotice(CommonPopupSmallNode::EquipmentSell) != nullptr; }, "the sale's message"))
            return SoakInterrupted(play);
        // The OK button is found by name under the notice's active node, and home is sought after
        // it is tapped, so the message does not stay over the page.
        if (!SoakTapWhenShown(play, engine::Ref<engine::Object>(SoakShownNotice(CommonPopupSmallNode::EquipmentSell)->ActiveNode()->Find(CommonPopup::OkButtonName)), "the message's OK"))
            return SoakInterrupted(play);
        return SoakHomeAgain(play);
    }
};

// Buys storage through the shop: the confirmation opens with a number of steps, the plus button
// may raise it, and either expand or no closes it.
class SoakStorageAction final : public SoakAction {
public:
    std::string Name() const override { return "expand storage"; }
    std::vector<std::string> Paths() const override { return {"user/expandInventory"}; }
    // Both bounds must hold: 10 gems with an inventory of 299 will do, while 9 gems or an
    // inventory of 300 rule the action out.
    bool Available(SoakPlay& play) const override { return play.Ledger().Gems() >= 10 && play.Ledger().Inventory() < 300; }

    SoakOutcome Play(SoakPlay& play) override {
        if (!SoakFooterTo(play, &MainMenuFooter_NodeGroup::ShopButton, Scene::Shop, "the shop button")) return SoakInterrupted(play);
        // Set inside the wait and used after it. The wait succeeds on a call that found the shop,
        // so the pointer is not null past that point.
        Shop* shop = nullptr;
        if (!play.Await(
                [&] {
                    shop = play.App().Runtime().FindObjectOfType<Shop>();
                    return shop && shop->GetInputListener() && !NetworkIndicator::AnyShown();
                },
                "the shop scene"))
            return SoakInterrupted(play);
        play.Frames(15);
        if (!SoakTapWhenShown(play, shop->NodeGroup().EquipmentExtensionButton, "the storage button")) return SoakInterrupted(play);
        EquipmentExtensionConfirm* confirm = nullptr;
        // The assignment sits inside the condition, so the popup that ended the wait is the one
        // used from here on.
        if (!play.Await([&] { return (confirm = SoakReadyPopup<EquipmentExtensionConfirm>()) != nullptr; }, "the storage's confirmation"))
            return SoakInterrupted(play);
        play.Frames(10);
        // More steps while the gems last; the plus button is dimmed past them.
        for (std::size_t more = play.Random().Below(3); more > 0; --more)
            if (confirm->NodeGroup().PlusButton && SoakPressable(confirm->NodeGroup().PlusButton.Get())) {
                // The button is tested again for every extra step. With a draw of 2 and a button
                // that dims after the first tap, the second step is passed over.
                play.Tap(confirm->NodeGroup().PlusButton->GetObject());
                // The popup gets these frames to take the tap before the button is tested again or
                // the step count is read.
                play.Frames(10);
            }
        // Read from the popup after the taps, so the note gives the number it holds and not the
        // number drawn.
        play.Note(std::to_string(confirm->ExpandNumber()) + " steps");
        // When expand cannot be pressed, the confirmation is closed with its no button before
        // going home, and the step counts as done without a purchase.
        if (!SoakPressable(confirm->NodeGroup().ExpandButton.Get())) {
            if (!SoakPress(play, confirm->NodeGroup().NoButton, "the confirmation's no")) return SoakInterrupted(play);
            return SoakHomeAgain(play);
        }
        if (!SoakPress(play, confirm->NodeGroup().ExpandButton, "expand")) return SoakInterrupted(play);
        EquipmentExtensionResult* result = nullptr;
        if (!play.Await([&] { return (result = SoakReadyPopup<EquipmentExtensionResult>()) != nullptr; }, "the storage's result"))
            return SoakInterrupted(play);
        if (!SoakPress(play, result->NodeGroup().OkButton, "the result's OK")) return SoakInterrupted(play);
        return SoakHomeAgain(play);
    }
};

// Takes a random team, applies the recommendation and saves if that changed anything. It is
// available at any time, as it asks nothing of the ledger.
class SoakTeamAction final : public SoakAction {
public:
    std::string Name() const override { return "save a team"; }
    std::vector<std::string> Paths() const override { return {"party/save"}; }
    bool Available(SoakPlay&) const override { return true; }

    SoakOutcome Play(SoakPlay& play) override {
        if (!SoakFooterTo(play, &MainMenuFooter_NodeGroup::PartyButton, Scene::Party, "the party button")) return SoakInterrupted(play);
        Party* party = nullptr;
        if (!play.Await(
                [&] {
                    party = play.App().Runtime().FindObjectOfType<Party>();
                    return party && party->GetInputListener() && !NetworkIndicator::AnyShown();
                },
                "the party scene"))
            return SoakInterrupted(play);
        play.Frames(15);
        // One of the six teams, its recommendation, saved.
        const auto& teams = party->NodeGroup().Teams;
        // The teams are keyed entries, so the draw is walked from the beginning instead of used as
        // an index. It stays below the size and cannot reach the end: six teams give 0 to 5. The
        // container must not be empty.
        const auto team = std::next(teams.begin(), static_cast<std::ptrdiff_t>(play.Random().Below(teams.size())));
        play.Note("team " + std::to_string(static_cast<int>(team->first)));
        // A tab that cannot be pressed is passed over and the action goes on with the page as it
        // stands. A pressable tab whose press fails ends the action.
        if (SoakPressable(team->second.Tab.Get()) && !SoakPress(play, team->second.Tab, "the team's tab")) return SoakInterrupted(play);
        play.Frames(10);
        if (!SoakPress(play, party->NodeGroup().RecommendButton, "the recommendation")) return SoakInterrupted(play);
        play.Frames(10);
        // Save is dimmed while the team is as it was saved.
        if (SoakPressable(party->NodeGroup().SaveButton.Get())) {
            if (!SoakPress(play, party->NodeGroup().SaveButton, "save")) return SoakInterrupted(play);
            // Both signs are needed: the request may still run with no popup open, and a popup may
            // remain after the request. A missing popup root counts as not saved yet, so the wait
            // goes on.
            if (!play.Await([] { return !NetworkIndicator::AnyShown() && PopupBase::ParentNode() && PopupBase::ParentNode()->Children().empty(); },
                            "the team saved"))
                return SoakInterrupted(play);
            play.Frames(5);
        }
        if (!SoakPress(play, party->NodeGroup().MenuButton, "the party's menu button")) return SoakInterrupted(play);
        return SoakHomeAgain(play);
    }
};

}  // namespace

// The action classes live in the unnamed namespace, so other files get them through these
// functions, as the base type and owned by the caller.
std::unique_ptr<SoakAction> SoakEquipmentSale() { return std::make_unique<SoakSellAction>(); }
std::unique_ptr<SoakAction> SoakStorageExpansion() { return std::make_unique<SoakStorageAction>(); }
std::unique_ptr<SoakAction> SoakTeamSave() { return std::make_unique<SoakTeamAction>(); }

}  // namespace app_test

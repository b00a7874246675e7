// Receiving a challenge reward: the footer's challenge button, a category by its icon, one row's Get or
// the page's Get of all, the result's OK, and the list closed.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "events/challengelist/ChallengeList.h"
#include "events/challengelist/ChallengeListItems.h"
#include "events/challengelist/ChallengeListPages.h"
#include "events/challengelist/ListCategoryIcon.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "net/request/NetworkIndicator.h"

namespace app_test {
namespace {

using net::wire::ListCategory;

// Null while the list is missing, takes no input, switches pages, waits for the network or has a
// page still appearing. A null right after a press is therefore normal, and callers wait for it to
// pass.
ChallengeList* SoakListAtRest(SoakPlay& play) {
    ChallengeList* list = play.App().Runtime().FindObjectOfType<ChallengeList>();
    if (!list || !list->GetInputListener() || list->IsSwitchingPage() || NetworkIndicator::AnyShown()) return nullptr;
    const ViewBase* page = list->PageView();
    return page && !page->IsRunningAppearEnumeartor() ? list : nullptr;
}

class SoakChallengeAction final : public SoakAction {
public:
    std::string Name() const override { return "receive a challenge reward"; }
    std::vector<std::string> Paths() const override { return {"challenge/list", "challenge/receive"}; }
    // Goes by the ledger alone; whether the list shows such a category is checked in Play, once
    // the list is open.
    bool Available(SoakPlay& play) const override { return !play.Ledger().WaitingChallengeCategories().empty(); }

    SoakOutcome Play(SoakPlay& play) override {
        MainMenu* menu = SoakMainMenu();
        if (!menu || !menu->Footer()) return SoakStuck(play, "home has no footer");
        if (!SoakPressUntil(play, menu->Footer()->NodeGroup().ChallengeButton, [&] { return SoakListAtRest(play) != nullptr; },
                            "the challenge list"))
            return SoakInterrupted(play);
        // A category the list shows (the daily one only past the beginner's) with a reward waiting, by
        // the ledger.
        std::vector<ListCategory> waiting;
        // A category without an icon is dropped. If the ledger names 1 and 3 and only 3 has an
        // icon, the draw is from 3 alone.
        for (const std::int64_t category : play.Ledger().WaitingChallengeCategories())
            if (SoakListAtRest(play)->Icon(static_cast<ListCategory>(category))) waiting.push_back(static_cast<ListCategory>(category));
        // Nothing to receive is no failure: the list is closed and the play counts as Done.
        if (waiting.empty()) return Close(play);
        const ListCategory category = waiting[play.Random().Below(waiting.size())];
        play.Note("category " + std::to_string(static_cast<int>(category)));
        // The icon is pressed only when another category's page is open.
        if (SoakListAtRest(play)->Category() != category) {
            if (!SoakPress(play, SoakListAtRest(play)->Icon(category)->NodeGroup().ButtonArea, "the category's icon"))
                return SoakInterrupted(play);
            // Rest alone would not do, as the list could still be at rest on the old page; the
            // category has to match too.
            if (!play.Await([&] { return SoakListAtRest(play) && SoakListAtRest(play)->Category() == category; }, "the category's page"))
                return SoakInterrupted(play);
        }
        play.Frames(10);
        if (!play.Await([&] { return SoakListAtRest(play) != nullptr; }, "the category's page at rest")) return SoakInterrupted(play);
        ChallengeList* list = SoakListAtRest(play);
        // Holds the buttons to draw from. Rows add theirs when it can be pressed and reached; a
        // page of another type adds none. The page's own button, if pressable, replaces them all
        // in 40 percent of draws: three rows then shrink to one entry, and the draw below can only
        // take that.
        std::vector<engine::Button*> gets;
        if (auto* page = dynamic_cast<ChallengeListPage*>(list->PageView()))
            for (engine::Object* item : page->ListItemInstances())
                if (auto* row = item->GetComponent<ChallengeListDetailItem>(); row && SoakPressable(row->NodeGroup().GetButton.Get()) &&
                                                                                play.Reachable(row->NodeGroup().GetButton->GetObject()))
                    gets.push_back(row->NodeGroup().GetButton.Get());
        // The page's own Get takes every reward of the category.
        if (SoakPressable(list->NodeGroup().GetButton.Get()) && play.Random().Percent(40)) gets = {list->NodeGroup().GetButton.Get()};
        // With no button to press, the list is simply closed.
        if (!gets.empty()) {
            engine::Button* get = gets[play.Random().Below(gets.size())];
            play.Note(get == list->NodeGroup().GetButton.Get() ? "all" : "one");
            if (!SoakPress(play, engine::Ref<engine::Button>(get), "the reward's Get")) return SoakInterrupted(play);
            if (!play.Await([] { return SoakReadyPopup<ReceiveResultMulti>() != nullptr; }, "the reward's result")) return SoakInterrupted(play);
            if (!SoakPress(play, SoakReadyPopup<ReceiveResultMulti>()->NodeGroup().OkButton, "the result's OK")) return SoakInterrupted(play);
            // The popup must be gone and the list at rest, because Close uses the list without
            // checking it.
            if (!play.Await([&] { return !SoakReadyPopup<ReceiveResultMulti>() && SoakListAtRest(play); }, "the list again"))
                return SoakInterrupted(play);
        }
        return Close(play);
    }

private:
    // The list must be at rest on entry, since it is dereferenced at once.
    static SoakOutcome Close(SoakPlay& play) {
        if (!SoakPress(play, SoakListAtRest(play)->NodeGroup().CloseButton, "the list's close button")) return SoakInterrupted(play);
        // Waits for the object itself to be gone. SoakListAtRest would not serve here, as it is
        // also null while the list still exists but is busy.
        if (!play.Await([&] { return play.App().Runtime().FindObjectOfType<ChallengeList>() == nullptr; }, "the list closed"))
            return SoakInterrupted(play);
        return SoakOutcome::Done;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakChallengeReward() { return std::make_unique<SoakChallengeAction>(); }

}  // namespace app_test

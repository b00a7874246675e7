// Receiving the present box: home's present button, a tab with presents, receive all, the result's OK
// and back home.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenuLeftArea.h"
#include "net/request/NetworkIndicator.h"
#include "shell/scenes/SceneList.h"

namespace app_test {
namespace {

// Returns the box when it can be used, and nullptr while it is closed, has no page, is switching
// tabs, waits on the network or takes no input. Callers use it both as a condition and to fetch
// the box.
PresentBox* SoakBoxAtRest() {
    PresentBox* box = PresentBox::Shown();
    return box && box->CurrentPage() && !box->IsSwitching() && !NetworkIndicator::AnyShown() && box->GetInputListener() ? box
                                                                                                                         : nullptr;
}

// Looks at no more than two tabs and receives from the first one with presents. If neither has
// any, it still leaves through the back button and ends as done.
class SoakPresentAction final : public SoakAction {
public:
    std::string Name() const override { return "receive the presents"; }
    std::vector<std::string> Paths() const override { return {"present/list", "present/receive"}; }
    bool Available(SoakPlay& play) const override { return play.Ledger().PresentCount() > 0; }

    SoakOutcome Play(SoakPlay& play) override {
        const auto* runtime = &play.App().Runtime();
        MainMenuLeftArea* area = runtime->FindObjectOfType<MainMenuLeftArea>();
        if (!area) return SoakStuck(play, "home has no present button");
        // This ends as soon as the scene is the active one, which says nothing about its page; the
        // wait that follows covers that.
        if (!SoakPressUntil(play, area->NodeGroup().PresentBoxtButton, [&] { return play.App().ActiveScene() == SceneList::Scene::PresentBox; },
                            "the present button"))
            return SoakInterrupted(play);
        if (!play.Await([] { return SoakBoxAtRest() != nullptr; }, "the present box")) return SoakInterrupted(play);
        // A tab whose page holds presents; the received tab holds none to take.
        PresentBox* box = SoakBoxAtRest();
        if (box->CurrentPage()->Presents().empty()) {
            // From the limitless tab the other is the limited one; from the limited or the
            // received tab it is the limitless one.
            const auto other = box->Tab() == PresentBoxTab::LimitlessList ? PresentBoxTab::LimitedList : PresentBoxTab::LimitlessList;
            if (!SoakPress(play, box->NodeGroup().InactiveTabs[static_cast<std::size_t>(other)], "the other tab")) return SoakInterrupted(play);
            // The tab and the state of rest are tested together, so the new page's presents are
            // not read in the middle of the switch.
            if (!play.Await([&] { return SoakBoxAtRest() && SoakBoxAtRest()->Tab() == other; }, "the other tab's page")) return SoakInterrupted(play);
            box = SoakBoxAtRest();
        }
        if (!box->CurrentPage()->Presents().empty() && SoakPressable(box->NodeGroup().GetButton.Get())) {
            if (!SoakPress(play, box->NodeGroup().GetButton, "receive all")) return SoakInterrupted(play);
            if (!play.Await([] { return SoakReadyPopup<PresentReceiveResult>() != nullptr; }, "the receive result")) return SoakInterrupted(play);
            if (!SoakPress(play, SoakReadyPopup<PresentReceiveResult>()->NodeGroup().OkButton, "the result's OK")) return SoakInterrupted(play);
            // The back button below is reached through SoakBoxAtRest without a null check. The
            // result must therefore be gone and the box at rest again before going on.
            if (!play.Await([] { return !SoakReadyPopup<PresentReceiveResult>() && SoakBoxAtRest(); }, "the box again"))
                return SoakInterrupted(play);
        }
        if (!SoakPress(play, SoakBoxAtRest()->NodeGroup().BackButton, "the box's back button")) return SoakInterrupted(play);
        // Home has to be the scene in play before Done is reported, since the next action starts
        // from its buttons.
        if (!play.Await([&] { return SoakOnScene(play, static_cast<int>(SceneList::Scene::MyPage)); }, "home after the box"))
            return SoakInterrupted(play);
        return SoakOutcome::Done;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakPresentReceive() { return std::make_unique<SoakPresentAction>(); }

}  // namespace app_test

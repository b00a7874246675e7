// An event's top: home's quest button, the quest map's small banner of event 1, the top (its first
// visit's notice closed), the point rewards opened from the top, a tab of them looked at, closed, the
// top closed, and back home. The point rewards only show the thresholds; what an event quest's points
// reach is sent to the present box by the quest's end.
#include "SoakActions.h"

#include "SoakQuestScreens.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventTop.h"
#include "events/top/PointReward.h"
#include "net/request/NetworkIndicator.h"

namespace app_test {
namespace {

class SoakEventAction final : public SoakAction {
public:
    std::string Name() const override { return "event top"; }
    std::vector<std::string> Paths() const override { return {"event/eventTop"}; }
    bool Available(SoakPlay&) const override { return true; }

    SoakOutcome Play(SoakPlay& play) override {
        SoakQuestScreens screens;
        if (const std::optional<SoakOutcome> ended = screens.OpenTheMap(play)) return *ended;
        if (const std::optional<SoakOutcome> ended = screens.OpenEventTop(play)) return *ended;
        if (const std::optional<SoakOutcome> ended = PointRewards(play)) return *ended;
        if (!SoakPress(play, SoakEventTopAtRest()->NodeGroup().CloseButton, "the top's close")) return SoakInterrupted(play);
        if (!play.Await([] { return !SoakReadyPopup<EventTop>(); }, "the top closed")) return SoakInterrupted(play);
        return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    /// The point rewards opened from the top, a tab drawn, and closed; an outcome when the action ends
    /// there.
    static std::optional<SoakOutcome> PointRewards(SoakPlay& play) {
        const EventSubUi* sub = play.App().Runtime().FindObjectOfType<EventSubUi>();
        if (!sub || !SoakPressable(sub->NodeGroup().RewardButton.Get())) {
            play.Note("no point rewards");
            return std::nullopt;
        }
        if (!SoakPress(play, sub->NodeGroup().RewardButton, "the point rewards' button")) return SoakInterrupted(play);
        if (!play.Await([] { return SoakReadyPopup<PointReward>() != nullptr && !NetworkIndicator::AnyShown(); }, "the point rewards"))
            return SoakInterrupted(play);
        play.Frames(10);
        std::vector<engine::Button*> tabs;
        for (const engine::Ref<engine::Button>& tab : SoakReadyPopup<PointReward>()->NodeGroup().InactiveTabButtons)
            if (SoakPressable(tab.Get()) && play.Reachable(tab->GetObject())) tabs.push_back(tab.Get());
        if (!tabs.empty()) {
            engine::Button* tab = tabs[play.Random().Below(tabs.size())];
            play.Note("a tab of the point rewards");
            play.Tap(tab->GetObject());
            play.Frames(10);
        }
        if (!play.Await([] { return SoakReadyPopup<PointReward>() != nullptr; }, "the point rewards again")) return SoakInterrupted(play);
        play.Frames(5);
        if (!SoakPress(play, SoakReadyPopup<PointReward>()->NodeGroup().CloseButton, "the point rewards' close")) return SoakInterrupted(play);
        if (!play.Await([] { return SoakEventTopAtRest() != nullptr; }, "the top again")) return SoakInterrupted(play);
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakEventTop() { return std::make_unique<SoakEventAction>(); }

}  // namespace app_test

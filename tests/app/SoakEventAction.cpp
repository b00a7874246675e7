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
#include "events/top/BannerSmall.h"
#include "events/top/EventInfo.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventTop.h"
#include "events/top/PointReward.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "net/request/NetworkIndicator.h"
#include "shell/scenes/SceneList.h"

namespace app_test {
namespace {

using Scene = SceneList::Scene;

constexpr std::int32_t SoakEvent = 1;

/// Whether a popup of the type lies under the popup root, shown or still coming.
template <typename View>
bool SoakAnyPopup() {
    const engine::Object* root = PopupBase::ParentNode();
    return root && root->GetComponentInChildren<View>() != nullptr;
}

/// Event 1's top at rest: shown, taking input, no request running, no notice or rewards over it.
EventTop* SoakEventTopAtRest() {
    EventTop* top = SoakReadyPopup<EventTop>();
    return top && EventTop::EventId() == SoakEvent && !NetworkIndicator::AnyShown() && !SoakAnyPopup<EventInfo>() &&
                   !SoakAnyPopup<PointReward>()
               ? top
               : nullptr;
}

/// The page of event 1 on the map's small banner when a tap reaches it.
engine::Object* SoakEventPage(SoakPlay& play) {
    for (BannerSmall* banner : BannerSmall::FindAll(play.App().Runtime())) {
        const auto page = banner->BannerObject().find(SoakEvent);
        if (page != banner->BannerObject().end() && page->second.Banner && play.Reachable(*page->second.Banner)) return page->second.Banner.Get();
    }
    return nullptr;
}

class SoakEventAction final : public SoakAction {
public:
    std::string Name() const override { return "event top"; }
    std::vector<std::string> Paths() const override { return {"event/eventTop"}; }
    bool Available(SoakPlay&) const override { return true; }

    SoakOutcome Play(SoakPlay& play) override {
        engine::Runtime& runtime = play.App().Runtime();
        SoakQuestScreens screens;
        MainMenu* menu = SoakMainMenu();
        if (!menu || !menu->RightArea()) return SoakStuck(play, "home has no quest button");
        if (!SoakPressUntil(play, menu->RightArea()->NodeGroup().QuestButton, [&] { return play.App().ActiveScene() == Scene::QuestMap; },
                            "the quest map"))
            return SoakInterrupted(play);
        if (!screens.Between(play, [&] { return SoakOnScene(play, static_cast<int>(Scene::QuestMap)) && SoakMapIdle(runtime); },
                             "the quest map at rest"))
            return SoakInterrupted(play);
        // The small banner turns its pages: event 1's is tapped once it is in view. Past the event's
        // end it shows no more.
        engine::Object* page = nullptr;
        for (int frame = 0; frame < 300 && !(page = SoakEventPage(play)) && !play.Left(); frame += 5) play.Frames(5);
        if (play.Left()) return SoakOutcome::Left;
        if (!page) {
            play.Note("no banner of event 1");
            return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
        }
        play.Tap(*page);
        // The first visit shows the event's notice over the top.
        int frames = 0;
        if (!play.Await(
                [&] {
                    if (EventInfo* notice = SoakReadyPopup<EventInfo>()) {
                        if (notice->NodeGroup().CloseButton && ++frames % 10 == 0) play.Tap(notice->NodeGroup().CloseButton->GetObject());
                        return false;
                    }
                    return SoakEventTopAtRest() != nullptr;
                },
                "event 1's top"))
            return SoakInterrupted(play);
        play.Frames(10);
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

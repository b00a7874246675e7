/*
 * Carries a quest action from home to the quest map, into event 1's top, through a battle on
 * automatic play and back to the map. The steps that return an optional outcome share one rule:
 * nullopt means go on, and a value ends the action and is handed up by the caller. Waits outside
 * the battle mostly go through Between, which lets Interludes answer whatever covers the screen
 * before testing the condition. Fight clears the stored follow answer, and the later waits draw it
 * anew if the offer comes.
 */
#include "SoakQuestScreens.h"

#include "SoakActions.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "battle/flow/AutoUI.h"
#include "battle/flow/Battle.h"
#include "battle/flow/PauseMenu.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "events/top/BannerSmall.h"
#include "events/top/EventInfo.h"
#include "events/top/EventQuestResult.h"
#include "events/top/EventQuestResultExpire.h"
#include "events/top/EventTop.h"
#include "events/top/PointReward.h"
#include "gacha/GachaDirector.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "home/friends/FriendFollowConfirmAfterQuest.h"
#include "net/request/NetworkIndicator.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/entry/UnlockItemResult.h"
#include "quest/map/Map.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/results/QuestResult.h"
#include "quest/routes/EpisodeClear.h"
#include "quest/routes/EpisodeQuest.h"
#include "roster/growth/CharaExtend.h"
#include "roster/growth/CharaExtendForSkill.h"
#include "scenario/view/Avg.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"

namespace app_test {
namespace {

using Scene = SceneList::Scene;

/// Frames of 1/30 s a fight may take up to its clear, and a wait inside it.
constexpr int SoakFightFrames = 30 * 400;
// At 1/30 s a frame this is 60 s for the party to come onto the board. The whole fight above gets
// 12000 frames, or 400 s.
constexpr int SoakBattleStepFrames = 1800;
// Counts the checks that find the story's tap area active, so a story is tapped on every fifteenth
// of them and not on each.
constexpr int SoakStoryTapFrames = 15;

/// Whether a popup of the type lies under the popup root, shown or still coming.
template <typename View>
bool SoakAnyPopup() {
    const engine::Object* root = PopupBase::ParentNode();
    return root && root->GetComponentInChildren<View>() != nullptr;
}

/// The page of event 1 on the map's small banner when a tap reaches it.
engine::Object* SoakEventPage(SoakPlay& play) {
    // Banner pages are looked up by event id. A page that exists but has turned out of reach is
    // passed over, so nullptr can mean not now as well as not at all, and the caller asks
    // repeatedly.
    for (BannerSmall* banner : BannerSmall::FindAll(play.App().Runtime())) {
        const auto page = banner->BannerObject().find(SoakEvent);
        if (page != banner->BannerObject().end() && page->second.Banner && play.Reachable(*page->second.Banner)) return page->second.Banner.Get();
    }
    return nullptr;
}

}  // namespace

// The top counts as ready when it shows event 1 with the network quiet. The notice and the point
// reward must be wholly absent, even while still opening, because either would come to lie over
// the top after a test for ready popups had passed.
EventTop* SoakEventTopAtRest() {
    EventTop* top = SoakReadyPopup<EventTop>();
    return top && EventTop::EventId() == SoakEvent && !NetworkIndicator::AnyShown() && !SoakAnyPopup<EventInfo>() &&
                   !SoakAnyPopup<PointReward>()
               ? top
               : nullptr;
}

// Says whether the map can be used. A missing map is not idle, but a missing blocker or popup root
// counts as nothing in the way. Any child of the popup root makes it false, so an open story or
// notice must be answered before a wait on this can end.
bool SoakMapIdle(engine::Runtime& runtime) {
    const Map* map = Map::Instance(runtime);
    const engine::Object* blocker = map ? map->GetObject().Find("ButtonNullfication") : nullptr;
    const engine::Object* popups = PopupBase::ParentNode();
    return map && map->FadeInFinished() && !map->IsMoving() && (!blocker || !blocker->ActiveSelf()) &&
           (!popups || popups->Children().empty()) && !runtime.FindObjectOfType<GachaDirector>();
}

// Puts into words the conditions of SoakMapIdle and what else is on screen, for the failure
// message of BackOnTheMap. A map that has faded in but still moves under its blocker starts as
// "faded in, moving, blocked".
std::string SoakMapState(engine::Runtime& runtime) {
    const Map* map = Map::Instance(runtime);
    if (!map) return "no map";
    const engine::Object* blocker = map->GetObject().Find("ButtonNullfication");
    std::string text = map->FadeInFinished() ? "faded in" : "fading in";
    if (map->IsMoving()) text += ", moving";
    if (blocker && blocker->ActiveSelf()) text += ", blocked";
    if (EpisodeQuest::Instance()) text += EpisodeQuest::Instance()->IsOpenEnd() ? ", route open" : ", route opening";
    if (runtime.FindObjectOfType<GachaDirector>()) text += ", a reveal card";
    if (runtime.FindObjectOfType<EpisodeClear>()) text += ", the episode clear";
    // Adds the names of the active direct children of these canvases, which shows what lies over
    // the map. A canvas that is not found is skipped.
    for (const char* path : {"MainAdjustmentCanvas/MainCanvas", "SystemAdjustmentCanvas/SystemCanvas", "AfterCanvasRoot"})
        if (const engine::Object* canvas = runtime.Find(path))
            for (const engine::Object* child : canvas->Children())
                if (child->ActiveSelf()) text += ", " + child->Name();
    return text;
}

std::optional<SoakOutcome> SoakQuestScreens::OpenTheMap(SoakPlay& play) {
    engine::Runtime& runtime = play.App().Runtime();
    MainMenu* menu = SoakMainMenu();
    if (!menu || !menu->RightArea()) return SoakStuck(play, "home has no quest button");
    // The first wait ends with the scene change alone. The second also answers interludes, since
    // whatever opens over the map would keep it from coming to rest.
    if (!SoakPressUntil(play, menu->RightArea()->NodeGroup().QuestButton, [&] { return play.App().ActiveScene() == Scene::QuestMap; },
                        "the quest map"))
        return SoakInterrupted(play);
    if (!Between(play, [&] { return SoakOnScene(play, static_cast<int>(Scene::QuestMap)) && SoakMapIdle(runtime); }, "the quest map at rest"))
        return SoakInterrupted(play);
    return std::nullopt;
}

std::optional<SoakOutcome> SoakQuestScreens::OpenEventTop(SoakPlay& play) {
    // The small banner turns its pages: event 1's is tapped once it is in view.
    engine::Object* page = nullptr;
    // Looks every 5 frames, at most 60 times. The page is assigned in the loop's condition, so
    // finding it stops the loop before another frame is stepped and it is still within reach for
    // the tap.
    for (int frame = 0; frame < 300 && !(page = SoakEventPage(play)) && !play.Left(); frame += 5) play.Frames(5);
    if (play.Left()) return SoakOutcome::Left;
    // No banner in that time is not a failure: the action notes it and ends at home.
    if (!page) {
        play.Note("no banner of event 1");
        return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }
    play.Tap(*page);
    int frames = 0;
    if (!play.Await(
            [&] {
                if (EventInfo* notice = SoakReadyPopup<EventInfo>()) {
                    // The notice is tapped on every tenth check that finds it ready with a close
                    // button. While it is ready the condition stays false, so the top is not taken
                    // as open beneath it.
                    if (notice->NodeGroup().CloseButton && ++frames % 10 == 0) play.Tap(notice->NodeGroup().CloseButton->GetObject());
                    return false;
                }
                return SoakEventTopAtRest() != nullptr;
            },
            "event 1's top"))
        return SoakInterrupted(play);
    play.Frames(10);
    return std::nullopt;
}

bool SoakQuestScreens::Between(SoakPlay& play, const std::function<bool()>& condition, const std::string& what) {
    // The comma operator runs Interludes first and returns the condition's value. The condition is
    // evaluated many times and must bear being repeated; an interlude may also tap on the very
    // check that ends the wait.
    return play.Await([&] { return Interludes(play), condition(); }, what);
}

std::optional<SoakOutcome> SoakQuestScreens::Fight(SoakPlay& play) {
    engine::Runtime& runtime = play.App().Runtime();
    // Forgets the answer given after an earlier battle, so that this one's follow offer gets its
    // own draw.
    follow_.reset();
    // A battle resumed from its backup opens paused; its menu may come only once the board is up.
    const auto unpaused = [&] {
        // Taps resume when the menu is ready, but reports unpaused only once no pause menu is left
        // under the root. A menu still opening or closing therefore holds the battle's waits back.
        if (PauseMenu* menu = SoakReadyPopup<PauseMenu>())
            if (engine::Object* resume = menu->GetObject().Find(PauseMenu::ResumeButtonPath)) play.Tap(*resume);
        const engine::Object* root = PopupBase::ParentNode();
        return !root || !root->GetComponentInChildren<PauseMenu>();
    };
    if (!play.AwaitFrames(
            [&] {
                // Evaluated ahead of the other tests and on its own, so the menu is resumed even
                // while the party is not on the board yet.
                const bool running = unpaused();
                const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>();
                return running && party && !party->GetMainMemberList().empty() && runtime.FindObjectOfType<AutoPanelAction>() &&
                       runtime.FindObjectOfType<AutoUI>();
            },
            SoakBattleStepFrames, "the party on the board"))
        return SoakInterrupted(play);
    play.Frames(15);
    // Tapped only while automatic play is off, so a battle that opens with it on keeps it. The
    // wait above has made sure that both objects exist.
    if (!runtime.FindObjectOfType<AutoPanelAction>()->On() && !play.Tap(runtime.FindObjectOfType<AutoUI>()->GetObject()))
        return SoakStuck(play, "the auto button lies covered");
    if (!play.AwaitFrames(
            [&] {
                const Battle* battle = Battle::Instance();
                // The pause menu is dealt with on each check here too, so a menu that comes late
                // does not hold the fight until its frames run out. Clear and failed both end the
                // wait and are told apart below.
                return unpaused() && battle && (battle->State() == Battle::Status::Clear || battle->State() == Battle::Status::Failed);
            },
            SoakFightFrames, "the battle's end"))
        return SoakInterrupted(play);
    if (Battle::Instance()->State() == Battle::Status::Failed) return SoakStuck(play, "automatic play lost the battle");
    // An event quest's points come over the results as their OK shows; the OK waits for them to close.
    const auto resultsOk = [&] {
        const QuestResult* results = QuestResult::Instance();
        const engine::Button* ok = results ? results->NodeGroup().OkButton.Get() : nullptr;
        // The order guards the last test: SoakPressable has to turn away a missing button before
        // its object is read. The point popups are ruled out even while still opening, when
        // Reachable alone might pass.
        return SoakPressable(ok) && !SoakAnyPopup<EventQuestResult>() && !SoakAnyPopup<EventQuestResultExpire>() &&
               play.Reachable(ok->GetObject());
    };
    // Waiting through Between is what closes the event's point popups; a plain wait would leave
    // them open and the condition false.
    if (!Between(play, resultsOk, "the results' OK")) return SoakInterrupted(play);
    play.Frames(15);
    if (!SoakPress(play, QuestResult::Instance()->NodeGroup().OkButton, "the results' OK")) return SoakInterrupted(play);
    return std::nullopt;
}

std::optional<SoakOutcome> SoakQuestScreens::BackOnTheMap(SoakPlay& play) {
    engine::Runtime& runtime = play.App().Runtime();
    if (Between(play, [&] { return SoakOnScene(play, static_cast<int>(Scene::QuestMap)) && SoakMapIdle(runtime); },
                "the quest map after the battle"))
        return std::nullopt;
    // Only a player who has not left is reported as stuck, with the map's state in the message to
    // show which condition did not hold.
    return play.Left() ? SoakOutcome::Left : SoakStuck(play, "the map: " + SoakMapState(runtime));
}

// Deals with one screen per call. The first kind found takes the call and returns even when it is
// not ready for a tap, so the order of the blocks is the order of precedence. The blocks that
// space their taps share frames_, which advances only when their target is ready. It is not reset
// between screens: left at 14 by a story, it reaches 15 on a card's first check and taps at once.
void SoakQuestScreens::Interludes(SoakPlay& play) {
    engine::Runtime& runtime = play.App().Runtime();
    const engine::Object* root = PopupBase::ParentNode();
    if (const Avg* story = root ? root->GetComponentInChildren<Avg>() : nullptr) {
        const engine::Object* tapArea = story->GetObject().Find("TapArea");
        if (tapArea && tapArea->ActiveInHierarchy() && ++frames_ % SoakStoryTapFrames == 0) play.Tap(*tapArea);
        return;
    }
    if (ReleaseEpisode* notice = root ? root->GetComponentInChildren<ReleaseEpisode>() : nullptr) {
        if (notice->GetInputListener() && notice->NodeGroup().OkButton) play.Tap(*notice->NodeGroup().OkButton);
        return;
    }
    if (const GachaDirector* card = runtime.FindObjectOfType<GachaDirector>()) {
        // Tapped on every fifth count. The card is looked up in the runtime and not under the
        // popup root, so it is answered even when there is no root.
        if (const engine::Object* button = card->GetObject().Find("Button"); button && ++frames_ % 5 == 0) play.Tap(*button);
        return;
    }
    if (EpisodeClear* clear = runtime.FindObjectOfType<EpisodeClear>()) {
        if (clear->NodeGroup().OkButton && clear->NodeGroup().OkButton->ActiveInHierarchy() && clear->GetInputListener())
            play.Tap(*clear->NodeGroup().OkButton);
        return;
    }
    if (CharaExtendForSkill* skill = runtime.FindObjectOfType<CharaExtendForSkill>()) {
        // No spacing here: the button is tapped on each check while the view takes input. The
        // input listener is what holds back taps that come too early.
        if (skill->GetInputListener() && skill->NodeGroup().OkButton) play.Tap(skill->NodeGroup().OkButton->GetObject());
        return;
    }
    if (const CharaExtend* view = runtime.FindObjectOfType<CharaExtend>()) {
        // The full view shows its OK once its motion has ended; a tap before that is lost.
        if (const engine::Object* ok = view->GetObject().FindDescendant("OK"); ok && ++frames_ % 10 == 0) play.Tap(*ok);
        return;
    }
    // A quest that takes an unlock item asks before its start, and says what it took after it.
    if (UnlockItemConfirm* confirm = root ? root->GetComponentInChildren<UnlockItemConfirm>() : nullptr) {
        if (confirm->GetInputListener() && confirm->NodeGroup().OkButton && ++frames_ % 10 == 0)
            play.Tap(confirm->NodeGroup().OkButton->GetObject());
        return;
    }
    if (UnlockItemResult* taken = root ? root->GetComponentInChildren<UnlockItemResult>() : nullptr) {
        if (taken->GetInputListener() && taken->NodeGroup().OkButton && ++frames_ % 10 == 0)
            play.Tap(taken->NodeGroup().OkButton->GetObject());
        return;
    }
    if (EventQuestResult* points = root ? root->GetComponentInChildren<EventQuestResult>() : nullptr) {
        if (points->GetInputListener() && points->NodeGroup().OkButton && ++frames_ % 10 == 0) play.Tap(points->NodeGroup().OkButton->GetObject());
        return;
    }
    if (EventQuestResultExpire* notice = root ? root->GetComponentInChildren<EventQuestResultExpire>() : nullptr) {
        if (notice->GetInputListener() && notice->OkButton() && ++frames_ % 10 == 0) play.Tap(notice->OkButton()->GetObject());
        return;
    }
    if (FriendFollowConfirmAfterQuest* offer = runtime.FindObjectOfType<FriendFollowConfirmAfterQuest>()) {
        if (!offer->GetInputListener()) return;
        // Drawn once and kept, because the offer may be tapped on several checks before it closes.
        // A draw per check could switch between the two buttons and would make the number of
        // random draws depend on how many frames pass.
        if (!follow_) follow_ = play.Random().Percent(50);
        play.Tap((*follow_ ? offer->NodeGroup().FollowButton : offer->NodeGroup().NotFollowButton)->GetObject());
        return;
    }
    // The follow's message, and what a clear opens: the story's end so far, the alchemy.
    for (CommonPopup* popup : root ? root->GetComponentsInChildren<CommonPopup>() : std::vector<CommonPopup*>{})
        if ((popup->SmallNode() == CommonPopupSmallNode::FriendFollow || popup->MiddleNode() == CommonPopupMiddleNode::QuestCounterStop ||
             popup->MiddleNode() == CommonPopupMiddleNode::AlchemyUnlock) &&
            popup->GetInputListener())
            if (engine::Object* ok = popup->ActiveNode()->Find(CommonPopup::OkButtonName)) play.Tap(*ok);
}

}  // namespace app_test

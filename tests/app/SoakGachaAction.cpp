// A draw in the gacha scene: home's gacha button, the group's side button, a buy button the player can
// pay for, the confirmation's draw, the presentation skipped, the results closed, and home again.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaConfirm.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaSideButton.h"
#include "gacha/GachaSkipButton.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "shell/ApplicationTime.h"
#include "shell/scenes/SceneList.h"
#include "state/session/TemporaryGacha.h"

namespace app_test {
namespace {

/// The sample's gachas: the single and the ten draw of group 1, the daily ticket draw of group 2.
struct SoakGachaChoice {
    // Matched against the id of the gacha data behind a buy button.
    std::int64_t gacha;
    // Matched against the group the buy buttons currently show and the number on a side button.
    std::int64_t group;
};
constexpr SoakGachaChoice SoakGachaChoices[] = {{1, 1}, {2, 1}, {3, 2}};

// True only while the scene's raycast object exists and is active. Without a scene it is false
// too, so callers have to test for the scene themselves.
bool SoakGachaBlocked() {
    const Gacha* scene = Gacha::Instance();
    const engine::Object* blocker = scene ? scene->GetObject().FindDescendant(Gacha::RaycastName) : nullptr;
    return blocker && blocker->ActiveSelf();
}

// Ready for a tap: the scene has its listener, nothing blocks it and no presentation root exists.
// The last condition makes it false during a draw, so it also serves as the sign that a draw is
// over.
bool SoakGachaAtRest() { return Gacha::Instance() && Gacha::Instance()->GetInputListener() && !SoakGachaBlocked() && !GachaRoot::Instance(); }

// Picks the draw before leaving home and then looks for exactly that one in the scene. A draw that
// is not on offer there ends as done after going home, not as a failure.
class SoakGachaAction final : public SoakAction {
public:
    std::string Name() const override { return "draw"; }
    std::vector<std::string> Paths() const override { return {"gacha/start"}; }
    // Play draws from the same list and needs at least one entry in it, so this must hold when
    // Play is called.
    bool Available(SoakPlay& play) const override { return !Affordable(play).empty(); }

    SoakOutcome Play(SoakPlay& play) override {
        const std::vector<SoakGachaChoice> choices = Affordable(play);
        const SoakGachaChoice choice = choices[play.Random().Below(choices.size())];
        MainMenu* menu = SoakMainMenu();
        if (!menu || !menu->RightArea()) return SoakStuck(play, "home has no gacha button");
        // The button named GuildButton is the one that leads to the gacha scene here, as the
        // awaited scene shows.
        if (!SoakPressUntil(play, menu->RightArea()->NodeGroup().GuildButton, [&] { return play.App().ActiveScene() == SceneList::Scene::Gacha; },
                            "the gacha button"))
            return SoakInterrupted(play);
        if (!play.Await([&] { return SoakOnScene(play, static_cast<int>(SceneList::Scene::Gacha)) && SoakGachaAtRest(); }, "the gacha scene"))
            return SoakInterrupted(play);
        play.Frames(15);
        // The scene may already show the right group. If it shows group 1 and the choice is gacha
        // 3 of group 2, the side button is needed.
        if (GachaBuyBottunGroup::Instance()->CurrentGroupId() != choice.group) {
            GachaSideButton* side = nullptr;
            for (GachaSideButton* button : Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>())
                if (button->GachaGroupNo == choice.group) side = button;
            // A group past its period has no side button: the player goes home.
            if (!side) return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
            // The tap goes to the named child, not to the object that carries the side button
            // component.
            engine::Ref<engine::Object> tab(side->GetObject().Find(GachaSideButton::ButtonName));
            if (!SoakTapWhenShown(play, tab, "the group's side button")) return SoakInterrupted(play);
            // Both conditions matter: the group has changed, and the scene takes input again
            // before its slots are read.
            if (!play.Await([&] { return GachaBuyBottunGroup::Instance()->CurrentGroupId() == choice.group && SoakGachaAtRest(); },
                            "the group's buy buttons"))
                return SoakInterrupted(play);
            play.Frames(15);
        }
        engine::Object* slot = nullptr;
        // Finds the slot by the gacha's id and not by its position. Slots without the component or
        // without data are passed over.
        for (const char* path : GachaBuyBottunGroup::SlotNames) {
            engine::Object* found = GachaBuyBottunGroup::Instance()->GetObject().Find(path);
            const GachaBuyBottun* button = found ? found->GetComponent<GachaBuyBottun>() : nullptr;
            if (button && button->GachaData() && button->GachaData()->id() == choice.gacha) slot = found;
        }
        if (!slot) return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
        if (!SoakTapWhenShown(play, engine::Ref<engine::Object>(slot), "the buy button")) return SoakInterrupted(play);
        GachaConfirm* confirm = nullptr;
        if (!play.Await([&] { return (confirm = SoakReadyPopup<GachaConfirm>()) != nullptr; }, "the draw's confirmation"))
            return SoakInterrupted(play);
        // The draw was chosen because the ledger could pay for it, so a short balance here means
        // that ledger and client disagree. That is reported as stuck instead of being passed over.
        if (confirm->Short()) return SoakStuck(play, "the confirmation finds the balance short of what the ledger holds");
        if (!SoakTapWhenShown(play, engine::Ref<engine::Object>(confirm->GetObject().Find(GachaConfirm::GachaButtonPath)), "draw"))
            return SoakInterrupted(play);
        GachaSkipButton* skip = nullptr;
        // The root comes first and its skip button may follow later, so the wait asks for both.
        if (!play.Await([&] { return GachaRoot::Instance() && (skip = GachaRoot::Instance()->GetGachaSkipButton()) != nullptr; },
                        "the presentation's skip"))
            return SoakInterrupted(play);
        play.Frames(20);
        // The presentation may have ended during those frames, and then there is nothing to skip.
        // The button is fetched again for the same reason.
        if (GachaRoot::Instance()) {
            engine::Ref<engine::Object> button(GachaRoot::Instance()->GetGachaSkipButton()->GetObject().Find(GachaSkipButton::ButtonName));
            if (!SoakTapWhenShown(play, button, "the skip")) return SoakInterrupted(play);
        }
        // Looks the results up by name on each call, so the same test tells when they have come
        // and when they have gone.
        const auto results = [&]() -> GachaResult* {
            engine::Object* shown = play.App().Runtime().Find(GachaResult::ObjectName);
            return shown ? shown->GetComponent<GachaResult>() : nullptr;
        };
        if (!play.Await([&] { return results() && results()->GetInputListener(); }, "the draw's results")) return SoakInterrupted(play);
        engine::Object* close = nullptr;
        // Takes the close button that is active in the hierarchy; if both were, the blue one would
        // win as the later in the loop.
        for (const char* name : {GachaResult::RedCloseName, GachaResult::BlueCloseName})
            if (engine::Object* found = results()->GetObject().FindDescendant(name); found && found->ActiveInHierarchy()) close = found;
        if (!close || !SoakTapWhenShown(play, engine::Ref<engine::Object>(close), "the results' close")) return SoakInterrupted(play);
        if (!play.Await([&] { return !results() && SoakGachaAtRest(); }, "the gacha scene after the results")) return SoakInterrupted(play);
        return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    // The sample's draws that the ledger can pay for now, possibly none. It only reads the ledger,
    // so asking whether the action is available changes nothing.
    static std::vector<SoakGachaChoice> Affordable(SoakPlay& play) {
        const SoakLedger& ledger = play.Ledger();
        std::vector<SoakGachaChoice> affordable;
        for (const SoakGachaChoice& choice : SoakGachaChoices) {
            // The ticket draw costs no gems: it needs one of item 4 and no draw of gacha 3 yet
            // today, with the day taken from the application's time.
            if (choice.gacha == 3) {
                if (ledger.ItemCount(4) >= 1 && ledger.DrawsToday(3, Talvane::ApplicationTime::GetApplicationTime()) < 1)
                    affordable.push_back(choice);
                continue;
            }
            // 120 gems allow only the single draw at 50, while 500 allow the ten draw as well.
            if (ledger.Gems() >= (choice.gacha == 1 ? 50 : 500)) affordable.push_back(choice);
        }
        return affordable;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakGachaDraw() { return std::make_unique<SoakGachaAction>(); }

}  // namespace app_test

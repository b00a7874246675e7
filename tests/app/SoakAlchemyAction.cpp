// Combining by alchemy: the menu's alchemy entry (open once the second episode is cleared), the top's
// combine entry, ten pieces of one rarity picked in the selection's grid (its rows scrolled into view
// one after another), the confirmation's OK, the effects skipped, the result's OK, and back home.
#include "SoakActions.h"

#include "SoakGrid.h"
#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "net/request/NetworkIndicator.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "roster/alchemy/AlchemyTop.h"
#include "shell/scenes/SceneList.h"
#include "state/SaveEquipment.h"
#include "ui/Thum205x115Extend.h"

#include <algorithm>
#include <set>

namespace app_test {
namespace {

using Scene = SceneList::Scene;

// A combine goes ahead only with this many picks: with nine tapped, Combine presses Clear instead
// of Confirm.
constexpr std::size_t SoakCombinedPieces = 10;

// Null while the scene is missing, takes no input, runs an enumerator, shows the network
// indicator, or has a page that has not finished appearing. It looks the scene up anew on each
// call, so it serves both as a wait condition and as a way to fetch the current pointer.
AlchemyCombineSelect* SoakSelectionAtRest() {
    AlchemyCombineSelect* scene = AlchemyCombineSelect::Find();
    if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators() || NetworkIndicator::AnyShown()) return nullptr;
    const AlchemyCombineSelectPage* page = scene->Page();
    return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() ? scene : nullptr;
}

// Finding the object is not enough: it must also take input, with no network indicator shown and
// AlchemyTop as the scene the play is on.
AlchemyTop* SoakAlchemyTopAtRest(SoakPlay& play) {
    AlchemyTop* top = play.App().Runtime().FindObjectOfType<AlchemyTop>();
    return top && top->GetInputListener() && !NetworkIndicator::AnyShown() && SoakOnScene(play, static_cast<int>(Scene::AlchemyTop)) ? top
                                                                                                                                      : nullptr;
}

class SoakAlchemyAction final : public SoakAction {
public:
    std::string Name() const override { return "alchemy"; }
    std::vector<std::string> Paths() const override { return {"alchemy/combine"}; }
    // The check for pieces also keeps the draw in Play valid, which needs at least one rarity to
    // choose from.
    bool Available(SoakPlay& play) const override {
        return MainMenuRightArea::IsAlchemyUnlocked() && !play.Ledger().CombinablePieces().empty();
    }

    SoakOutcome Play(SoakPlay& play) override {
        const auto byRarity = play.Ledger().CombinablePieces();
        // The groups are keyed by rarity, so the drawn number is an offset to walk and not a
        // rarity. With groups for rarities 2, 4 and 5, an offset of 1 lands on rarity 4.
        auto chosen = byRarity.begin();
        std::advance(chosen, static_cast<std::ptrdiff_t>(play.Random().Below(byRarity.size())));
        // The ids of one rarity only, as a set, since the grid's filter looks up each thumbnail's
        // id in it.
        const std::set<std::int64_t> candidates(chosen->second.begin(), chosen->second.end());
        play.Note("rarity " + std::to_string(chosen->first));

        MainMenu* menu = SoakMainMenu();
        if (!menu || !menu->RightArea()) return SoakStuck(play, "home has no alchemy entry");
        if (!SoakPressUntil(play, menu->RightArea()->NodeGroup().AlchemyButton, [&] { return SoakAlchemyTopAtRest(play) != nullptr; },
                            "the alchemy top"))
            return SoakInterrupted(play);
        play.Frames(15);
        if (!SoakPressUntil(play, SoakAlchemyTopAtRest(play)->NodeGroup().AlchemyMixButton, [] { return SoakSelectionAtRest() != nullptr; },
                            "the selection"))
            return SoakInterrupted(play);
        play.Frames(10);
        // Combine comes back empty both after a combine and after giving up on the picks. Either
        // way the selection is open again, so the way home below serves both.
        if (const std::optional<SoakOutcome> ended = Combine(play, candidates)) return *ended;
        if (!SoakPress(play, SoakSelectionAtRest()->NodeGroup().BackButton, "the selection's back button")) return SoakInterrupted(play);
        if (!play.Await([&] { return SoakAlchemyTopAtRest(play) != nullptr; }, "the alchemy top again")) return SoakInterrupted(play);
        return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    /// Ten of the candidates picked and combined, its result closed, or the picks cleared when ten never
    /// showed; an outcome when the action ends there.
    static std::optional<SoakOutcome> Combine(SoakPlay& play, const std::set<std::int64_t>& candidates) {
        // The grid gets functions and not pointers, so that it reads the thumbnails and the scroll
        // content afresh each time it asks. While the selection is not at rest they answer with an
        // empty list and null.
        const SoakGrid grid{[] {
                                AlchemyCombineSelect* selection = SoakSelectionAtRest();
                                return selection ? selection->Page()->GetThums() : std::vector<Thum205x115Extend*>{};
                            },
                            [] {
                                AlchemyCombineSelect* selection = SoakSelectionAtRest();
                                return selection ? selection->Page()->ScrollContent() : nullptr;
                            },
                            "the selection"};
        // A thumbnail counts when its piece is of the chosen rarity and it is not dimmed. The
        // result holds the ids tapped, at most ten wanted.
        const auto tapped = SoakTapInGrid(
            play, grid,
            [&](const Thum205x115Extend& thum) { return candidates.contains(thum.ReferencedSaveEquipmentData()->id) && !thum.GetAlphaEnable(); },
            SoakCombinedPieces);
        // No value means the tapping was interrupted. An empty set is a different case, nothing
        // picked, and goes on to the check of the count below.
        if (!tapped) return SoakInterrupted(play);
        const std::set<std::int64_t>& picked = *tapped;
        play.Note(std::to_string(picked.size()) + " picked");
        // The selection is dereferenced right after this, so it has to be at rest again first.
        if (!play.Await([] { return SoakSelectionAtRest() != nullptr; }, "the selection at rest")) return SoakInterrupted(play);
        AlchemyCombineSelect* selection = SoakSelectionAtRest();
        // Giving up is no failure. With seven picked, Clear is pressed and the play goes home as
        // Done; with none picked there is nothing to clear and the press is skipped.
        if (picked.size() < SoakCombinedPieces || !SoakPressable(selection->NodeGroup().ConfirmButton.Get())) {
            if (!picked.empty() && !SoakPress(play, selection->NodeGroup().ClearButton, "the selection's clear")) return SoakInterrupted(play);
            return std::nullopt;
        }
        if (!SoakPress(play, selection->NodeGroup().ConfirmButton, "the selection's confirm")) return SoakInterrupted(play);
        AlchemyCombineSameEquipmentsConfirm* confirm = nullptr;
        // The condition stores the popup while it polls, and holds only once the popup takes input
        // and has its OK button.
        if (!play.Await([&] { return (confirm = AlchemyCombineSameEquipmentsConfirm::Find()) && confirm->GetInputListener() && confirm->OkButton(); },
                        "the confirmation"))
            return SoakInterrupted(play);
        play.Frames(10);
        // Looked up again because the popup may have changed or gone during the ten frames.
        confirm = AlchemyCombineSameEquipmentsConfirm::Find();
        if (!confirm || !confirm->OkButton()) return SoakInterrupted(play);
        if (!play.Tap(*confirm->OkButton())) return SoakStuck(play, "the confirmation's OK lies covered");
        // The first effect skipped, the second played if it comes, the result's OK, the selection again.
        int frames = 0;
        // This condition acts as well as waits: while polled, it taps its way through the screens
        // that follow the OK. The result is looked for before the first effect, and returning
        // false keeps the wait going after each tap.
        const bool over = play.Await(
            [&] {
                engine::Runtime& runtime = play.App().Runtime();
                if (AlchemyCombineResult* result = runtime.FindObjectOfType<AlchemyCombineResult>()) {
                    engine::Object* ok = result->GetInputListener() ? result->GetObject().FindDescendant("ConfirmButton") : nullptr;
                    // The counter moves only while there is something to tap, and both screens
                    // share it, so a tap falls on every tenth such poll. If Skip leaves it at 23,
                    // the result's OK gets its first tap at 30, the seventh poll that finds it.
                    if (ok && ++frames % 10 == 0) play.Tap(*ok);
                    return false;
                }
                if (AlchemyEffectBefor* effect = runtime.FindObjectOfType<AlchemyEffectBefor>()) {
                    if (engine::Object* skip = effect->GetObject().FindDescendant("Ref_Skip"); skip && ++frames % 10 == 0) play.Tap(*skip);
                    return false;
                }
                // The second effect is not tapped, only waited out. The combine is over when
                // neither effect nor result nor confirmation remains and the selection is at rest,
                // which Play relies on for its back button.
                return !runtime.FindObjectOfType<AlchemyEffectAfter>() && !AlchemyCombineSameEquipmentsConfirm::Find() &&
                       SoakSelectionAtRest() != nullptr;
            },
            "the combine's result");
        if (!over) return SoakInterrupted(play);
        play.Frames(10);
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakAlchemy() { return std::make_unique<SoakAlchemyAction>(); }

}  // namespace app_test

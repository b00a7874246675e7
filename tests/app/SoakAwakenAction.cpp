// Awakening: a growth flow (character or element stone), a base the list does not dim, an item the
// selection offers in full, the confirmation's Awaken and the effect's OK, and back home.
#include "SoakActions.h"

#include "SoakGrowthScreens.h"
#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "roster/growth/AfterAwakeningEffect.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningMaterialSelect.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "ui/Thum205x115Extend.h"

namespace app_test {
namespace {

// Both flows run through the same base list, selection and confirmation; only the button that
// opens the flow differs.
class SoakAwakenAction final : public SoakAction {
public:
    std::string Name() const override { return "awaken"; }
    // Both are listed because the flow is drawn only once Play runs.
    std::vector<std::string> Paths() const override { return {"awakening/character", "awakening/elementStone"}; }
    // A first gate only: 999 Glint keeps the action out and 1000 lets it in. Whether a given
    // awakening can go ahead is read later from the selection's confirm button.
    bool Available(SoakPlay& play) const override { return play.Ledger().Glint() >= 1000; }

    SoakOutcome Play(SoakPlay& play) override {
        const bool character = play.Random().Percent(50);
        play.Note(character ? "a character" : "an element stone");
        if (!SoakOpenGrowthFlow(play, character ? "Ref_AwakeningCharacterButton" : "Ref_AwakeningElementStoneButton"))
            return SoakInterrupted(play);
        EnhancementBaseSelect* list = SoakBaseRowInView(play);
        if (!list) return SoakInterrupted(play);
        // Candidates need a button area, must not be dimmed and must be reachable by a tap where
        // the list now stands. The pointers belong to the page's current thumbnails, so one is
        // tapped at once, with no frames in between.
        std::vector<Thum205x115Extend*> bases;
        for (Thum205x115Extend* thum : list->Page()->GetThums())
            if (thum->NodeGroup().ButtonArea && !thum->GetAlphaEnable() && play.Reachable(*thum->NodeGroup().ButtonArea)) bases.push_back(thum);
        // With no base to tap, the play goes straight home and still counts as Done.
        if (!bases.empty()) {
            if (!play.Tap(*bases[play.Random().Below(bases.size())]->NodeGroup().ButtonArea)) return SoakStuck(play, "the base lies covered");
            if (!play.Await([] { return SoakReadyPopup<AwakeningMaterialSelect>() != nullptr; }, "the item selection"))
                return SoakInterrupted(play);
            play.Frames(10);
            // An empty result means the selection was closed or the awakening went through. Both
            // lead back to the base list, which must be at rest before the way home starts.
            if (const std::optional<SoakOutcome> ended = Awaken(play)) return *ended;
            if (!play.Await([&] { return SoakBaseListAtRest(play) != nullptr; }, "the base list again")) return SoakInterrupted(play);
        }
        return SoakGrowthHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    /// An item picked, the confirmation and the effect, or the selection closed; an outcome when the
    /// action ends there.
    static std::optional<SoakOutcome> Awaken(SoakPlay& play) {
        AwakeningMaterialSelect* selection = SoakReadyPopup<AwakeningMaterialSelect>();
        std::vector<Thum205x115Extend*> items;
        for (Thum205x115Extend* thum : selection->GetThums())
            if (thum->NodeGroup().ButtonArea && !thum->GetAlphaEnable() && play.Reachable(*thum->NodeGroup().ButtonArea)) items.push_back(thum);
        // The tap's own result decides nothing here; the state of the confirm button after five
        // frames does.
        if (!items.empty()) {
            play.Tap(*items[play.Random().Below(items.size())]->NodeGroup().ButtonArea);
            play.Frames(5);
        }
        // Reached with no item picked, or with a pick that does not enable the button. Closing the
        // selection and returning no outcome lets Play carry on home, so this too ends as Done.
        if (!SoakPressable(selection->NodeGroup().ConfirmButton.Get())) {
            if (!SoakPress(play, selection->NodeGroup().CloseButton, "the selection's close button")) return SoakInterrupted(play);
            return std::nullopt;
        }
        if (!SoakPress(play, selection->NodeGroup().ConfirmButton, "the selection's confirm")) return SoakInterrupted(play);
        if (!play.Await([] { return SoakReadyPopup<AwakeningConfirm>() != nullptr; }, "the confirmation")) return SoakInterrupted(play);
        play.Frames(10);
        if (!SoakPress(play, SoakReadyPopup<AwakeningConfirm>()->NodeGroup().AwakeningButton, "awaken")) return SoakInterrupted(play);
        int frames = 0;
        // The wait does the tapping itself. While the effect exists it never ends; after that it
        // needs both the confirmation and the selection gone, so that the base list is not awaited
        // behind an open popup.
        if (!play.Await(
                [&] {
                    if (const AfterAwakeningEffect* effect = play.App().Runtime().FindObjectOfType<AfterAwakeningEffect>()) {
                        engine::Object* ok = effect->GetObject().FindDescendant("OK");
                        const engine::Button* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
                        // The counter stands last in the chain, so only polls that find OK
                        // interactable and active count. The first tap comes on the tenth of
                        // these, the next on the twentieth.
                        if (button && button->Interactable() && ok->ActiveInHierarchy() && ++frames % 10 == 0) play.Tap(*ok);
                        return false;
                    }
                    return !SoakReadyPopup<AwakeningConfirm>() && !SoakReadyPopup<AwakeningMaterialSelect>();
                },
                "the awakening's effect"))
            return SoakInterrupted(play);
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakAwakening() { return std::make_unique<SoakAwakenAction>(); }

}  // namespace app_test

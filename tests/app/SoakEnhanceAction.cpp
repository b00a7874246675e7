// Enhancing with auto-select: a growth flow (character, element stone or equipment), a base of its
// list, the auto-select, the decision and the confirmation's Enhance, the effect and the views after
// it, and back through the base list home.
#include "SoakActions.h"

#include "SoakGrid.h"
#include "SoakGrowthScreens.h"
#include "SoakLedger.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "net/request/NetworkIndicator.h"
#include "roster/growth/CharaExtendForSkill.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementConfirm.h"
#include "roster/growth/EnhancementEffect.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "shell/InputListener.h"
#include "state/session/TemporaryEnhancementData.h"
#include "state/SaveEquipment.h"
#include "ui/Thum205x115Extend.h"

#include <algorithm>
#include <set>

namespace app_test {
namespace {

// The material scene once it can take the next tap, else null. At rest means an input listener, no
// running enumerators, no request indicator, an interactable back button, a page whose appearing
// has begun and ended, and no enhancement effect in the runtime. The waits below poll it, and
// later steps ask it again instead of holding a scene pointer while frames pass.
EnhancementMaterialSelect* SoakMaterialsAtRest(SoakPlay& play) {
    EnhancementMaterialSelect* scene = play.App().Runtime().FindObjectOfType<EnhancementMaterialSelect>();
    if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators() || NetworkIndicator::AnyShown()) return nullptr;
    const EnhancementMaterialSelectPage* page = scene->Page();
    return scene->GetInputListener()->AndroidBackButtonInteractable() && page && page->HasStartedAppear() &&
                   !page->IsRunningAppearEnumeartor() && !play.App().Runtime().FindObjectOfType<EnhancementEffect>()
               ? scene
               : nullptr;
}

// Holds no state of its own, so one instance can be played repeatedly. The helpers share a
// convention: an empty optional means the walk goes on from the material scene at rest, while an
// outcome ends the whole action.
class SoakEnhanceAction final : public SoakAction {
public:
    std::string Name() const override { return "enhance"; }
    std::vector<std::string> Paths() const override {
        return {"enhancement/character", "enhancement/elementStone", "enhancement/equipment"};
    }
    // The 800 comes on top of the glint kept for a combine: with 500 kept, the action needs at
    // least 1300. The piece count must be 9 or more.
    bool Available(SoakPlay& play) const override {
        return play.Ledger().Glint() >= 800 + play.Ledger().GlintKeptForAlchemy() && play.Ledger().PieceCount() > 8;
    }

    SoakOutcome Play(SoakPlay& play) override {
        const char* flows[] = {"Ref_EnhancementCharacterButton", "Ref_EnhancementElementStoneButton", "Ref_EnhancementEquipmentButton"};
        const char* flow = flows[play.Random().Below(std::size(flows))];
        // Skips the four characters of "Ref_", so the note reads "EnhancementCharacterButton", for
        // example.
        play.Note(flow + 4);
        if (!SoakOpenGrowthFlow(play, flow)) return SoakInterrupted(play);
        // Scrolls to a random row first, so the bases gathered below are not just those of the
        // first rows.
        EnhancementBaseSelect* list = SoakBaseRowInView(play);
        if (!list) return SoakInterrupted(play);
        std::vector<Thum205x115Extend*> bases;
        // A base qualifies only with a button area, with its alpha not enabled and where a tap
        // reaches it. With none in view the action still counts as done and goes straight home.
        for (Thum205x115Extend* thum : list->Page()->GetThums())
            if (thum->NodeGroup().ButtonArea && !thum->GetAlphaEnable() && play.Reachable(*thum->NodeGroup().ButtonArea)) bases.push_back(thum);
        if (!bases.empty()) {
            if (!play.Tap(*bases[play.Random().Below(bases.size())]->NodeGroup().ButtonArea)) return SoakStuck(play, "the base lies covered");
            if (!play.Await([&] { return SoakMaterialsAtRest(play) != nullptr; }, "the material scene")) return SoakInterrupted(play);
            play.Frames(10);
            // Going on here covers a finished enhancement as well as one that was left out, since
            // both end in the material scene. The back button is then read from that scene
            // directly, which is why it must be at rest on every such path.
            if (const std::optional<SoakOutcome> ended = Enhance(play)) return *ended;
            if (!SoakPress(play, SoakMaterialsAtRest(play)->NodeGroup().Header.BackButton, "the materials' back button"))
                return SoakInterrupted(play);
            // The way home presses the base list's own back button, so the list has to be at rest
            // before that.
            if (!play.Await([&] { return SoakBaseListAtRest(play) != nullptr; }, "the base list again")) return SoakInterrupted(play);
        }
        return SoakGrowthHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    /// The pieces kept back for a combine taken out of the auto-select's picks again, by taps; when one
    /// never shows, every pick cleared. An outcome when the action ends there.
    static std::optional<SoakOutcome> KeepBack(SoakPlay& play) {
        const std::set<std::int64_t> kept = play.Ledger().KeptForAlchemy();
        // Reads the session's current selection on each call, so the same test serves before the
        // taps, during them and after them.
        const auto picked = [](std::int64_t id) {
            const std::vector<std::int32_t>& picks = TemporaryEnhancementData::SelectedMaterialIdList();
            return std::find(picks.begin(), picks.end(), id) != picks.end();
        };
        // The number of taps needed. With 5, 9 and 12 kept and 3, 9 and 12 picked, it is 2, and
        // the grid walk stops after two pieces.
        const auto keptPicks = static_cast<std::size_t>(std::count_if(kept.begin(), kept.end(), picked));
        if (keptPicks == 0) return std::nullopt;
        // Both callbacks look the scene up anew and give nothing while it is not at rest, which
        // the grid walk takes as a reason to wait.
        const SoakGrid grid{[&play] {
                                EnhancementMaterialSelect* scene = SoakMaterialsAtRest(play);
                                return scene ? scene->Page()->GetThums() : std::vector<Thum205x115Extend*>{};
                            },
                            [&play] {
                                EnhancementMaterialSelect* scene = SoakMaterialsAtRest(play);
                                return scene ? scene->Page()->NodeGroup().ScrollContent.Get() : nullptr;
                            },
                            "the materials"};
        // Asks for the current selection too, so a kept piece that is not picked is never tapped.
        // The piece behind a thumbnail can be read here because the walk tests it before calling
        // this.
        const auto tapped = SoakTapInGrid(
            play, grid,
            [&](const Thum205x115Extend& thum) {
                const std::int64_t id = thum.ReferencedSaveEquipmentData()->id;
                return kept.contains(id) && picked(id);
            },
            keptPicks);
        if (!tapped) return SoakInterrupted(play);
        play.Note(std::to_string(tapped->size()) + " kept back");
        // Judges by the selection itself, not by the number of taps. One kept piece still picked
        // is enough to clear everything.
        if (std::none_of(kept.begin(), kept.end(), picked)) return std::nullopt;
        if (!SoakPress(play, SoakMaterialsAtRest(play)->NodeGroup().Footer.ClearButton, "the materials' clear")) return SoakInterrupted(play);
        return play.Await([&] { return SoakMaterialsAtRest(play) != nullptr; }, "the materials cleared") ? std::nullopt
                                                                                                             : std::optional(SoakInterrupted(play));
    }

    /// The auto-select, the decision, the confirmation and the sequence to its end; an outcome when the
    /// action ends there.
    static std::optional<SoakOutcome> Enhance(SoakPlay& play) {
        EnhancementMaterialSelect* scene = SoakMaterialsAtRest(play);
        // Without a pressable auto-select there is nothing to enhance with, and the player goes
        // back to the base list.
        if (!SoakPressable(scene->NodeGroup().Footer.RecommendSelectButton.Get())) return std::nullopt;
        play.Tap(scene->NodeGroup().Footer.RecommendSelectButton->GetObject());
        // The scene was at rest before the tap, so a wait begun at once could pass before the
        // auto-select shows any effect.
        play.Frames(10);
        if (!play.Await([&] { return SoakMaterialsAtRest(play) != nullptr; }, "the auto-select")) return SoakInterrupted(play);
        if (const std::optional<SoakOutcome> ended = KeepBack(play)) return *ended;
        scene = SoakMaterialsAtRest(play);
        const std::vector<std::int32_t>& picks = TemporaryEnhancementData::SelectedMaterialIdList();
        play.Note(std::to_string(picks.size()) + " materials");
        // What the combine kept back needs stays: the player leaves the enhancement when its cost reaches
        // into that glint.
        if (play.Ledger().Glint() - play.Ledger().EnhancementCost({picks.begin(), picks.end()}) < play.Ledger().GlintKeptForAlchemy()) {
            // With 5000 glint, a cost of 1200 and 4000 kept, 3800 would remain and the enhancement
            // is dropped. A remainder of exactly 4000 goes on.
            play.Note("the glint kept for a combine");
            return std::nullopt;
        }
        // Also covers a selection that the scene does not let the player decide on, such as after
        // the clear.
        if (!SoakPressable(scene->NodeGroup().Footer.DecisionButton.Get())) return std::nullopt;
        if (!SoakPress(play, scene->NodeGroup().Footer.DecisionButton, "the decision")) return SoakInterrupted(play);
        if (!play.Await([] { return SoakReadyPopup<EnhancementConfirm>() != nullptr; }, "the confirmation")) return SoakInterrupted(play);
        play.Frames(10);
        if (!SoakPress(play, SoakReadyPopup<EnhancementConfirm>()->NodeGroup().EnhancementButton, "enhance")) return SoakInterrupted(play);
        // The effect, then the skill growth view of a character that reached a growth row.
        int frames = 0;
        // Answers whatever the sequence shows until the material scene is back. The effect needs
        // no branch of its own, because the scene does not count as at rest while it exists.
        const bool over = play.Await(
            [&] {
                if (CharaExtendForSkill* view = play.App().Runtime().FindObjectOfType<CharaExtendForSkill>()) {
                    // The counter moves only once the view has its listener and button, so the
                    // first tap falls on the tenth such poll and the next on the twentieth. The
                    // spacing gives the view time to react to a tap.
                    if (view->GetInputListener() && view->NodeGroup().OkButton && ++frames % 10 == 0) play.Tap(view->NodeGroup().OkButton->GetObject());
                    return false;
                }
                return !SoakReadyPopup<EnhancementConfirm>() && SoakMaterialsAtRest(play) != nullptr;
            },
            "the enhancement's sequence");
        if (!over) return SoakInterrupted(play);
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakEnhancement() { return std::make_unique<SoakEnhanceAction>(); }

}  // namespace app_test

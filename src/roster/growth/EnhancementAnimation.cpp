/*
 * Runs the sequence after an enhancement as a coroutine: it blocks the scene's input, plays a
 * script animation, opens the skill views one after another for a character base, and gives the
 * input back. EnhancementInputBlock lives in the coroutine's frame, so its destructor undoes the
 * block even when the routine is dropped halfway. Input returns in two stages, cover and menu
 * button after the animation, the scene's listeners after the last view. Animation and views
 * report their end through one shared flag, which the routine polls once per frame.
 */
#include "roster/growth/EnhancementAnimation.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "home/MainMenu.h"
#include "quest/results/SkillGrowthSteps.h"
#include "quest/results/SkillGrowthView.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "script/TvActionScript.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/ViewBase.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEnhancementData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A missing link anywhere in the chain gives nullptr, and the sequence then runs without blocking
// a menu button.
engine::Button* MenuButton() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    engine::Object* object = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = object ? object->GetComponent<MainMenu>() : nullptr;
    const engine::Ref<engine::Object> node = menu ? menu->NodeGroup().MenuButton : engine::Ref<engine::Object>();
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

/// The scene's input while the sequence runs: every listener in the scene's tree, the cover and the
/// menu button. Whatever was taken is given back by the end of the routine, also when it is dropped.
class EnhancementInputBlock {
public:
    EnhancementInputBlock(ViewBase& scene, engine::Ref<engine::Object> cover) : scene_(scene), cover_(std::move(cover)) {
        for (ViewBase* view : scene.GetObject().GetComponentsInChildren<ViewBase>(true))
            if (InputListener* listener = view->GetInputListener()) listener->SetInteractable(false);
        SetCover(true);
        // Kept as a Ref, so the release acts on the very button that was blocked, and on none if
        // it has been destroyed meanwhile.
        menuButton_ = MenuButton();
        if (engine::Button* button = menuButton_.Get()) button->SetInteractable(false);
    }
    // Both calls do nothing when the routine has already made them; they matter when it is dropped
    // at one of its waits.
    ~EnhancementInputBlock() {
        ReleaseCover();
        GiveInputBack();
    }
    // A copy would give the input back when destroyed, while the original still meant to hold it.
    EnhancementInputBlock(const EnhancementInputBlock&) = delete;
    EnhancementInputBlock& operator=(const EnhancementInputBlock&) = delete;

    void ReleaseCover() {
        // The flag makes the release happen once. Without it the destructor would hide the cover
        // and enable the menu button again, overriding whatever was done to them since the first
        // release.
        if (coverReleased_) return;
        coverReleased_ = true;
        SetCover(false);
        if (engine::Button* button = menuButton_.Get()) button->SetInteractable(true);
    }
    /// The scene's own listener first, then every listener in its tree, those attached since included.
    void GiveInputBack() {
        if (inputGiven_) return;
        inputGiven_ = true;
        // The scene may have been destroyed while the routine waited; there is then no listener
        // left to enable.
        ViewBase* scene = scene_.Get();
        if (!scene) return;
        if (InputListener* own = scene->GetInputListener()) own->SetInteractable(true);
        for (ViewBase* view : scene->GetObject().GetComponentsInChildren<ViewBase>(true))
            if (InputListener* listener = view->GetInputListener()) listener->SetInteractable(true);
    }

private:
    void SetCover(bool shown) const {
        if (engine::Object* cover = cover_.Get()) cover->SetActive(shown);
    }

    engine::Ref<ViewBase> scene_;
    engine::Ref<engine::Object> cover_;
    engine::Ref<engine::Button> menuButton_;
    bool coverReleased_ = false;
    bool inputGiven_ = false;
};

// The whole list is scanned even after a match, because a second record with the same id makes the
// answer ambiguous and returns nullptr, just as no match does. Null entries are skipped.
std::shared_ptr<SaveCharacter> HeldOnce(int32_t id) {
    std::shared_ptr<SaveCharacter> found;
    for (const auto& record : SaveData::CharacterList()) {
        if (!record || record->id != id) continue;
        if (found) return nullptr;
        found = record;
    }
    return found;
}

/// The character base's views in the order they open, with the character's resource id; none (logged)
/// when the copy before, the one held record after or the master row is missing.
std::vector<SkillGrowthView::Request> CharacterSkillSteps() {
    // The saved copy supplies the level before the enhancement and the record now held supplies
    // the level after it; both are needed to tell which skill steps were passed.
    const std::shared_ptr<SaveCharacter> before = SaveData::BeforeEnhancemntCharacter();
    if (!before) {
        engine::Log(engine::LogLevel::Warning, "enhancement sequence: no copy of the base before, no skill view");
        return {};
    }
    const std::shared_ptr<SaveCharacter> after = HeldOnce(before->id);
    if (!after) {
        engine::Log(engine::LogLevel::Warning, "enhancement sequence: user character " + std::to_string(before->id) +
                                                   " is not held exactly once, no skill view");
        return {};
    }
    const auto master = MasterData::charaList().find(before->chara_id);
    if (master == MasterData::charaList().end() || !master->second) {
        engine::Log(engine::LogLevel::Warning, "enhancement sequence: character " + std::to_string(before->chara_id) +
                                                   " is not in the master data, no skill view");
        return {};
    }
    auto steps = SkillGrowthSteps(master->second->MasterCharaActiveSkillGrowths(), before->lv, after->lv);
    // SkillGrowthSteps receives only growth rows and two levels, so the character's resource id
    // has to be filled in here.
    for (auto& step : steps) step.resourceId = master->second->GetResourceId();
    return steps;
}

}  // namespace

// Not a coroutine itself: the cover is looked up at the moment of the call, not when the routine
// first runs. With the scene gone the cover is empty and EnhancementSequence ends at once.
engine::Routine EnhancementAnimationEnumerator(engine::Ref<EnhancementMaterialSelect> scene) {
    const EnhancementMaterialSelect* view = scene.Get();
    return EnhancementSequence(scene, view ? view->NodeGroup().BlackBoard : engine::Ref<engine::Object>());
}

// Both Refs are taken by value, so the coroutine's frame owns its copies; references could dangle
// after the first wait.
engine::Routine EnhancementSequence(engine::Ref<ViewBase> scene, engine::Ref<engine::Object> cover) {
    if (!scene) co_return;
    EnhancementInputBlock block(*scene, std::move(cover));

    // Shared with the end action and the views' OK actions, which may outlive this routine.
    const auto animationHasFinished = std::make_shared<bool>(false);
    // The end action holds its own share of the flag, so it may fire after the routine has gone
    // without writing to freed memory.
    const engine::Ref<engine::Object> player = TvActionScript::PlayAndEndDelete(
        EnhancementAnimationScript, EnhancementAnimationSection, [animationHasFinished] { *animationHasFinished = true; },
        &scene->GetObject());
    while (!*animationHasFinished && player) co_await engine::NextFrame{};
    // The wait ends either by the flag or by the player vanishing, and only the second case is
    // logged. Testing the player keeps the routine from waiting forever for an end action that
    // never comes; the sequence goes on in both cases.
    if (!*animationHasFinished)
        engine::Log(engine::LogLevel::Warning, "enhancement sequence: the script player went before its end");
    // The cover goes before the skill views open, while the scene's own listeners remain blocked
    // behind them.
    block.ReleaseCover();

    if (TemporaryEnhancementData::SelectedTopItem() == EnhancementTopItem::EnhancementCharacter) {
        for (const auto& step : CharacterSkillSteps()) {
            // Asked again for every step, since the popup root may disappear while the former view
            // is open. Leaving the loop still reaches the return of input below.
            engine::Object* root = PopupBase::ParentNode();
            if (!root) {
                engine::Log(engine::LogLevel::Warning, "enhancement sequence: no popup root, no skill view");
                break;
            }
            *animationHasFinished = false;
            // The flag is lowered before the view opens because it may still be raised from the
            // animation or the former view. The wait that follows keeps the views from
            // overlapping: with two steps, the second opens only once the first has reported its
            // end.
            GetSkillGrowthView().Open(*root, step, [animationHasFinished] { *animationHasFinished = true; });
            while (!*animationHasFinished) co_await engine::NextFrame{};
        }
    }
    // Reached with or without skill views; the destructor that follows finds both flags set and
    // changes nothing.
    block.GiveInputBack();
}

/*
 * Gives the alchemy views their common stage: placement under the popup root, the fire background,
 * the fire effects, the animator waits and the sounds. A view attaches the background, finds the
 * fire root in it and builds a burst or a loop there; a burst starts a loop when its motion ends.
 * A missing piece is passed along as nullptr, so the later steps do nothing and the view carries
 * on without its fire. The animator checks report a missing state as finished, which keeps a
 * waiting routine from hanging.
 */
#include "roster/alchemy/AlchemyStage.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "shell/PopupBase.h"
#include "shell/ViewBase.h"

#include <fmt/format.h>

#include <memory>

namespace alchemy_stage {

namespace {

// Accepts a null root, so callers can pass on the result of FireRoot unchecked.
engine::Object* BuildFire(engine::Object* root, int id) {
    CharacterManager* characters = CharacterManager::getInstance();
    if (!characters || !root) return nullptr;
    return characters->LoadCharacterEx("e", id, FireMaterial, CharacterManager::ResourceName("e", id), root);
}

// The flag belongs to the caller, so each wait logs at most once, however often it polls.
void LogMissingState(bool& logged, std::string_view what) {
    if (logged) return;
    logged = true;
    engine::Log(engine::LogLevel::Warning,
                fmt::format("{}: no animator state to wait on, its animation counts as ended", what));
}

}  // namespace

bool PlaceUnderPopupRoot(ViewBase& view, std::string_view what) {
    engine::Object* root = PopupBase::ParentNode();
    if (!root) {
        engine::Log(engine::LogLevel::Error, fmt::format("{}: no popup root to show it under", what));
        return false;
    }
    // False keeps the view's local placement instead of preserving its world position.
    view.GetObject().SetParent(root, false);
    return true;
}

engine::Object* AttachBackground(ViewBase& view, std::string_view what) {
    // The bundle is lent to the view before the template is taken from it, with the view as
    // borrower.
    if (!AssetBundleCache::LendAssetBundle(BackgroundBundle, view)) {
        engine::Log(engine::LogLevel::Warning, fmt::format("{}: no fire background {}", what, BackgroundBundle));
        return nullptr;
    }
    engine::Object* background = AssetBundleCache::GetInstantiatedTemplate(BackgroundTemplate);
    if (!background) {
        engine::Log(engine::LogLevel::Warning, fmt::format("{}: no fire background {}", what, BackgroundTemplate));
        return nullptr;
    }
    // Without the holder node the background hangs directly on the view. The local position and
    // scale are then reset, so it sits at its parent's origin at normal size.
    engine::Object* holder = view.GetObject().FindDescendant(BackgroundNode);
    background->SetParent(holder ? holder : &view.GetObject(), false);
    background->SetLocalPosition({0, 0, 0});
    background->SetLocalScale({1, 1, 1});
    return background;
}

engine::Object* FireRoot(engine::Object* background) {
    return background ? background->FindDescendant(FireNode) : nullptr;
}

engine::Object* BuildLoop(engine::Object* root) {
    engine::Object* loop = BuildFire(root, LoopEffectId);
    // Without repeat the motion would play once instead of burning on.
    if (auto* body = loop ? loop->GetComponent<CharacterBodyImage>() : nullptr) body->SetMotionRepeat(true);
    return loop;
}

engine::Object* BuildBurst(engine::Object* root) {
    engine::Object* burst = BuildFire(root, BurstEffectId);
    auto* body = burst ? burst->GetComponent<CharacterBodyImage>() : nullptr;
    // Without a body there is no motion end to listen for, so no loop follows this burst.
    if (!body) return burst;
    // The end callback runs at every step while the motion stands at its end.
    auto built = std::make_shared<bool>(false);
    // The flag is shared, so each copy of the callback sees the same value and one loop is built.
    // The root is held as a reference because it may be destroyed before the motion ends.
    body->setMotionEndEvent([root = engine::Ref<engine::Object>(root), built] {
        if (*built || !root) return;
        *built = true;
        BuildLoop(root.Get());
    });
    return burst;
}

// A normalized time of 1.0 is one full pass of the state: a two-second state reaches 0.5 after one
// second and 1.0 after two.
bool Reached(const engine::Animator* animator, double normalizedTime, bool& logged, std::string_view what) {
    if (animator && !animator->CurrentStateName().empty())
        return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= normalizedTime;
    LogMissingState(logged, what);
    return true;
}

// Compares with the state playing right now, so a caller polling each frame sees the named state
// while the animator stays in it.
bool AtState(const engine::Animator* animator, std::string_view state, bool& logged, std::string_view what) {
    if (animator && !animator->CurrentStateName().empty()) return animator->CurrentStateName() == state;
    LogMissingState(logged, what);
    return true;
}

void PlaySe(const char* cueName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

// Padded to two digits: 3 gives "item03" and 10 gives "item10".
std::string ItemNodeName(int number) { return fmt::format("item{:02d}", number); }

// Not padded, unlike the item names: 3 gives "halo3".
std::string HaloNodeName(int number) { return fmt::format("halo{}", number); }

}  // namespace alchemy_stage

#include "gacha/TreasureHunt_ClearEffect.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"

#include <string>
#include <utility>
#include <vector>

void TreasureHunt_ClearEffect::Play(std::function<void()> action) {
    // The animation object only exists once loading and the wait are over; a Play in between would
    // start a second animation and take the first one's end action.
    if (animationObject || playing_) return;
    endAction = std::move(action);
    playing_ = true;
    StartRootEnumerator(PlayRoutine(), "NoName");
}

// Plain loops and named locals rather than awaited temporaries: g++ 12 destroys non-trivial parts of
// co_await temporaries twice.
engine::Routine TreasureHunt_ClearEffect::PlayRoutine() {
    std::vector<std::string> paths;
    paths.push_back(AssetPrefix);
    StartRootEnumerator(AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(BundlePath, std::move(paths)),
                        LoadTag);
    while (IsExistsEnumerator(LoadTag)) co_await engine::NextFrame{};
    for (float left = 1 - TimeUtil::AnimationTimestep(); left > 0;) {
        co_await engine::NextFrame{};
        left -= TimeUtil::AnimationTimestep();
    }
    engine::Object* shown = AssetBundleCache::GetInstantiatedTemplate(TemplatePath, &GetObject());
    if (!shown) engine::Log(engine::LogLevel::Error, GetObject().Path() + ": no clear animation " + TemplatePath);
    animationObject = shown;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayME(Jingle);
    const engine::Ref<engine::Animator> animator = shown ? shown->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (shown && !animator) engine::Log(engine::LogLevel::Error, shown->Path() + ": the clear animation has no animator");
    // An animator without a state has nothing to play through: it counts as ended.
    for (;;) {
        if (!animator || !animationObject) break;
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.name.empty() || state.normalizedTime >= 1) break;
        co_await engine::NextFrame{};
    }
    if (engine::Object* done = animationObject.Get()) GetRuntime().Destroy(*done);
    animationObject = nullptr;
    playing_ = false;
    if (std::function<void()> run = std::exchange(endAction, nullptr)) run();
}

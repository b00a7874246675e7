/*
 * Holds the steps that derived battle effects are put together from: waits to be awaited as
 * routines, overlays created and destroyed under the effect's own object, and short calls into the
 * music, the voices and the HUD. The waits test before they suspend, so one whose condition
 * already holds costs no frame. Other objects are looked up at each call, and a missing one is
 * passed over, so an effect still runs to its end without them.
 */
#include "battle/flow/BattleEffectBehaviour.h"

#include "battle/flow/Battle.h"
#include "battle/hud/BattleHeaderRightUI.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelBoard.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/PlayEnumeratorGroup.h"
#include "shell/TimeUtil.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Only the first piece of the type is switched on. The search has to include inactive objects,
// since a hidden piece is the one that needs this.
template <typename T>
void ActivateBelow(const engine::Object& root) {
    if (T* piece = root.GetComponentInChildren<T>(true)) piece->GetObject().SetActive(true);
}

}  // namespace

engine::Routine BattleEffectBehaviour::TimerWait(float seconds) {
    // The same guard as the behaviour's own waits: a scale of 0 or below would never count down.
    for (float left = seconds;;) {
        // The step is taken before the test: 1 second at steps of 0.25 gives 0.75, 0.5, 0.25 and
        // 0, and so ends three frames after the start.
        left -= TimeUtil::Updating_Timestep() * PlayEnumerator::WaitTimeScale();
        if (left <= 0) co_return;
        co_await engine::NextFrame{};
    }
}

void BattleEffectBehaviour::RunOnce(Action& action) {
    // Emptying the action first also lets the running one store a successor, which clearing
    // afterwards would wipe out.
    if (Action run = std::exchange(action, nullptr)) run();
}

// Plain parameters, loops and named locals rather than awaited temporaries: g++ 12 destroys non-trivial
// parts of co_await temporaries twice.
engine::Routine BattleEffectBehaviour::LoadBattleSprites(const char* folder, const char* tag) {
    std::vector<std::string> paths;
    paths.push_back(folder);
    StartRootEnumerator(AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(Battle::BundlePath, std::move(paths)),
                        tag);
    while (IsExistsEnumerator(tag)) co_await engine::NextFrame{};
}

engine::Routine BattleEffectBehaviour::WaitForOverlay(engine::Animator* played, bool (*reached)(const engine::Animator&)) {
    // The raw pointer becomes a Ref before the first suspension, because the overlay can be
    // destroyed between two frames.
    const engine::Ref<engine::Animator> animator = played;
    while (animator && !reached(*animator)) co_await engine::NextFrame{};
}

engine::Object* BattleEffectBehaviour::CreateOverlay(std::string_view path) {
    engine::Object* overlay = AssetBundleCache::GetInstantiatedTemplate(path, &GetObject());
    if (!overlay) engine::Log(engine::LogLevel::Error, GetObject().Path() + ": no overlay template " + std::string(path));
    return overlay;
}

void BattleEffectBehaviour::DestroyOverlay(engine::Ref<engine::Object>& overlay) const {
    if (engine::Object* object = overlay.Get()) GetRuntime().Destroy(*object);
    overlay = nullptr;
}

engine::Animator* BattleEffectBehaviour::OverlayAnimator(engine::Object* overlay) {
    if (!overlay) return nullptr;
    auto* animator = overlay->GetComponentInChildren<engine::Animator>(true);
    if (!animator) engine::Log(engine::LogLevel::Error, overlay->Path() + ": the overlay has no animator; it counts as ended");
    return animator;
}

void BattleEffectBehaviour::StopMusic() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm(Battle::BGM_FADEOUT_TIME);
}

void BattleEffectBehaviour::PlayJingle(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayME(name);
}

void BattleEffectBehaviour::SayHeadVoice(PcVoiceBehaviour::VoiceType type) const {
    // No party, no living head member or no voice component on it each mean silence.
    auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    engine::Object* head = party ? party->GetHeadAliveMainAndMoveMember() : nullptr;
    if (auto* voice = head ? head->GetComponent<PcVoiceBehaviour>() : nullptr) voice->PlayVoice(type);
}

void BattleEffectBehaviour::ActivateBattleHud() const {
    Battle* battle = Battle::Instance();
    if (!battle) return;
    const engine::Object& root = battle->GetObject();
    ActivateBelow<BattleHeaderRightUI>(root);
    ActivateBelow<BattleHeaderUI>(root);
    ActivateBelow<FormationPanelBoard>(root);
}

engine::Routine BattleEffectBehaviour::WaitWhileHudSlides() {
    // The view is asked for again after each frame, as it may have gone during the suspension;
    // that ends the wait too.
    for (Battle* battle = Battle::Instance(); battle && battle->IsSlidingUI(); battle = Battle::Instance())
        co_await engine::NextFrame{};
}

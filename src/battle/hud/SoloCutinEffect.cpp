/*
 * Shows a large portrait animation while the battle is held, then lets the battle go on without
 * waiting for the animation to end. The static entry point finds the scene's instance, which
 * creates the cut-in object and starts a routine that carries the rest over several frames. The
 * animation reference doubles as the playing flag, so it has to be cleared at the end before
 * another cut-in can start.
 */
#include "battle/hud/SoloCutinEffect.h"

#include "battle/flow/PauseManager.h"
#include "battle/hud/ActionWindow.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterCharaSkillActive.h"
#include "engine/Animator.h"
#include "engine/ComponentQueries.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

/// Rounding of the summed frame steps.
constexpr float SoloCutinSlack = 1e-4f;

const TemporaryBattleCharacter* SoloCutinRecord(const engine::Object* actor) {
    const auto* data = actor ? actor->GetComponent<PcData>() : nullptr;
    return data ? data->Data.get() : nullptr;
}

}  // namespace

SoloCutinEffect* SoloCutinEffect::Find(const engine::Runtime& runtime) {
    const auto found = engine::FindComponents<SoloCutinEffect>(runtime, true);
    return found.empty() ? nullptr : found.front();
}

void SoloCutinEffect::Play(engine::Object& member) {
    if (SoloCutinEffect* effect = Find(member.GetRuntime())) effect->PlayFor(member);
}

bool SoloCutinEffect::IsPlaying(engine::Runtime& runtime) {
    const SoloCutinEffect* effect = Find(runtime);
    return effect && effect->IsPlaying();
}

void SoloCutinEffect::PlayFor(engine::Object& actor) {
    if (m_AnimationObject) return;
    engine::Object* cutin = AssetBundleCache::GetInstantiatedTemplate(TemplatePath, &GetObject());
    if (!cutin) {
        engine::Log(engine::LogLevel::Warning, std::string("solo cut-in: no template ") + TemplatePath);
        return;
    }
    // Both references are set only once the template exists, so a failed load leaves IsPlaying
    // false and a later call can try again.
    m_ActorObject = actor;
    m_AnimationObject = cutin;
    // A missing image or battle record skips just the portrait; the sequence still runs.
    engine::Object* portrait = cutin->Find(PortraitPath);
    auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
    if (const TemporaryBattleCharacter* record = SoloCutinRecord(&actor); image && record)
        AssetBundleCache::SetThumSprite1024x1024(*image, record->GetResourceId(), *this);
    StartRootEnumerator(Sequence(), "NoName");
}

engine::Routine SoloCutinEffect::Sequence() {
    PauseManager::PauseForCutinStart();
    m_Pausing = true;
    ActionWindow::Close(GetRuntime());
    co_await Wait(VoiceWait);
    if (engine::Object* actor = m_ActorObject.Get())
        if (auto* voice = actor->GetComponent<PcVoiceBehaviour>()) voice->PlayVoice(PcVoiceType::PrismBurst);
    // The first step is taken off before any frame is awaited. With steps of 0.02 s, 1.0 becomes
    // 0.98 and 49 more frames bring it to about zero; the slack keeps a rounding remainder from
    // costing one more frame.
    float bannerWait = BannerWait - TimeUtil::AnimationTimestep();
    while (bannerWait > SoloCutinSlack) {
        co_await engine::NextFrame{};
        bannerWait -= TimeUtil::AnimationTimestep();
    }
    EndPause();
    for (;;) {
        // Looked up again on each pass, because the object can go while the routine sleeps;
        // without it or its animator the wait ends.
        engine::Object* cutin = m_AnimationObject.Get();
        const auto* animator = cutin ? cutin->GetComponent<engine::Animator>() : nullptr;
        if (!animator || animator->IsName(EndState)) break;
        co_await engine::NextFrame{};
    }
    if (engine::Object* cutin = m_AnimationObject.Get()) GetRuntime().Destroy(*cutin);
    m_AnimationObject = nullptr;
    m_ActorObject = nullptr;
}

void SoloCutinEffect::EndPause() {
    const TemporaryBattleCharacter* record = SoloCutinRecord(m_ActorObject.Get());
    const auto burst = record ? record->GetBurstSkill() : nullptr;
    // A member without a record or burst skill gets no banner, but the battle resumes all the
    // same.
    if (burst) ActionWindow::Open(GetRuntime(), burst->name());
    PauseManager::ResumeForCutinEnd();
    PauseManager::ResumeDamageAnimationForPrismBurst();
    // Cleared last, so that TvDestroy resumes the battle only when this point was not reached.
    m_Pausing = false;
}

void SoloCutinEffect::TvDestroy() {
    // A cut-in cut short must not leave the battle paused.
    if (m_Pausing) PauseManager::ResumeForCutinEnd();
    AssetBundleCache::CollectAssetBundle(*this);
}

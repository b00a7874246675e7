/*
 * Plays out the result of one enhancement. Start first has the material scene compare the base
 * with its earlier copy, which sets the result flags in TemporaryEnhancementData, then cuts the
 * object tree down to the outcome's banner and starts the routine. The routine waits on the
 * animator's normalised time, replaces the banner with the notices whose flags are set, and sets
 * finished_ at its end for Finished to report.
 */
#include "roster/growth/EnhancementEffect.h"

#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/AnimatorExtentions.h"

#include <string>

void EnhancementEffect::Start() {
    UpdateScene();
    // The notices start hidden whatever the template has active; the routine brings back those
    // whose flag is set.
    for (const char* notice : {"Skilllevel", "Formation", "Level"}) SetShown(notice, false);
    switch (TemporaryEnhancementData::LastEnhancementResult()) {
        case EnhancementResult::Success:
            SetShown("GreatSuccess", false);
            SetShown("Skilllevel_Failure", false);
            PlaySe(SuccessSe);
            break;
        case EnhancementResult::GreatSuccess:
            SetShown("Success", false);
            SetShown("Skilllevel_Failure", false);
            PlaySe(GreatSuccessSe);
            break;
        // A failure plays no cue here and leaves Skilllevel_Failure alone, the node that both
        // kinds of success hide.
        case EnhancementResult::Failed:
            SetShown("Success", false);
            SetShown("GreatSuccess", false);
            SetShown("BackEffect", false);
            break;
    }
    StartRoutine(ResultEnumerator());
}

void EnhancementEffect::UpdateScene() {
    // The scene sets the result flags read below from the base before and after.
    if (EnhancementMaterialSelect* scene = EnhancementMaterialSelect::Find()) scene->ChangeInfo();
    else engine::Log(engine::LogLevel::Warning, "enhancement effect: no material selection scene to show the result on");
    const engine::Object* root = GetRuntime().Find(PageRootPath);
    if (auto* page = root ? root->GetComponentInChildren<EnhancementMaterialSelectPage>() : nullptr) {
        page->UpdateSelectNumbers();
        page->UpdateMasks();
    }
}

// The level notice gets a replay of its own and is hidden again, while the formation and skill
// notices stay up until EffectEndTime. A piece that gained both a level and a skill level thus
// plays the animation three times: banner, level, skill.
engine::Routine EnhancementEffect::ResultEnumerator() {
    co_await engine::NextFrame{};
    while (!Reached(BannerEndTime)) co_await engine::NextFrame{};
    for (const char* banner : {"FrontEffect", "Success", "GreatSuccess"}) SetShown(banner, false);
    if (TemporaryEnhancementData::EnhancementResultLevel()) {
        SetShown("Level", true);
        Replay();
        PlaySe(SuccessSe);
        while (!Reached(BannerEndTime)) co_await engine::NextFrame{};
        SetShown("Level", false);
    }
    if (TemporaryEnhancementData::EnhancementResultFormation()) {
        SetShown("Formation", true);
        PlaySe(SuccessSe);
        Replay();
        co_await engine::NextFrame{};
    }
    if (TemporaryEnhancementData::EnhancementResultSkill()) {
        SetShown("Skilllevel", true);
        PlaySe(SuccessSe);
        Replay();
        co_await engine::NextFrame{};
    }
    while (!Reached(EffectEndTime)) co_await engine::NextFrame{};
    finished_ = true;
}

void EnhancementEffect::SetShown(std::string_view name, bool shown) const {
    if (engine::Object* node = GetObject().FindDescendant(name)) node->SetActive(shown);
}

bool EnhancementEffect::Reached(double normalizedTime) {
    const auto* animator = GetComponent<engine::Animator>();
    if (animator && !animator->CurrentStateName().empty())
        return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= normalizedTime;
    if (!missingAnimatorLogged_) {
        missingAnimatorLogged_ = true;
        engine::Log(engine::LogLevel::Warning, "enhancement effect " + GetObject().Name() +
                                                   ": no animator state to wait on, its waits count as reached");
    }
    return true;
}

// Takes the current state back to its start, so that the next wait runs its full length. Without
// it the time already past BannerEndTime would end that wait at once.
void EnhancementEffect::Replay() {
    if (auto* animator = GetComponent<engine::Animator>()) AnimatorExtentions::SetTime(*animator, 0);
}

void EnhancementEffect::PlaySe(const char* cueName) const {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

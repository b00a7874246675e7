/*
 * Shows the combined piece over a burning fire and then hands over to the result popup. Start sets
 * up the fire, the picture and a second fire that fades in, then starts a routine that waits for
 * the animator to play through. The routine and the skip button both open the result through
 * ShowResult, which does so once. After a normal end this view stays beneath the result, while a
 * skip destroys it.
 */
#include "roster/alchemy/AlchemyEffectAfter.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyStage.h"
#include "script/CharacterBodyImage.h"
#include "ui/AlphaUtility.h"

#include <string>

AlchemyEffectAfter* AlchemyEffectAfter::Create(SaveEquipment combine) {
    auto* view = CreateView<AlchemyEffectAfter>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    view->m_Combine = std::move(combine);
    // The view already exists at this point, so it has to be destroyed when there is no root to
    // hold it.
    if (!alchemy_stage::PlaceUnderPopupRoot(*view, "alchemy effect")) {
        view->GetRuntime().Destroy(view->GetObject());
        return nullptr;
    }
    return view;
}

void AlchemyEffectAfter::SetUp() {
    ViewBase::SetUp();
    if (engine::Object* skip = GetObject().FindDescendant("Ref_Skip"))
        if (auto* button = skip->GetComponent<engine::Button>()) {
            const engine::Ref<AlchemyEffectAfter> self = this;
            button->OnClick().Add([self] {
                if (self) self->Skip();
            });
        }
}

void AlchemyEffectAfter::Start() {
    engine::Object* fire = alchemy_stage::FireRoot(alchemy_stage::AttachBackground(*this, "alchemy effect"));
    alchemy_stage::BuildLoop(fire);
    const auto& rows = MasterData::equipmentList();
    const auto master = rows.find(m_Combine.equipment_id);
    engine::Object* item = GetObject().FindDescendant("item");
    engine::Object* picture = item ? item->Find("Image") : nullptr;
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    // Templates differ in where the picture sits: a child "Image" is preferred, and the image on
    // "item" itself is the fallback.
    if (!image && item) image = item->GetComponent<engine::Image>();
    if (image && master != rows.end() && master->second) {
        AssetBundleCache::SetStanding(*image, master->second->GetResourceId(), *this);
        image->SetNativeSize();
    } else if (master == rows.end() || !master->second) {
        engine::Log(engine::LogLevel::Warning,
                    "alchemy effect: no equipment row " + std::to_string(m_Combine.equipment_id) + " to show");
    }
    // A second loop on the same root, laid over the first, which is already burning at full
    // strength. It starts at alpha 0 and rises linearly, so after 1.5 of its 3 seconds it stands
    // at 0.5.
    if (engine::Object* second = alchemy_stage::BuildLoop(fire)) {
        AlphaUtility::AlphaObj(second, 0);
        engine::TweenSettings settings;
        settings.duration = SecondFireFadeSeconds;
        settings.ease = engine::Ease::linear;
        GetRuntime().Tweens().Value(*second, 0.0f, 1.0f, settings,
                                    [target = engine::Ref<engine::Object>(second)](float alpha) {
                                        AlphaUtility::AlphaObj(target.Get(), alpha);
                                    });
    }
    StartRoutine(WaitEnumerator());
}

// Waits until the animator's state has played through once; without a state to wait on, the result
// opens at once.
engine::Routine AlchemyEffectAfter::WaitEnumerator() {
    bool logged = false;
    while (!alchemy_stage::Reached(GetComponent<engine::Animator>(), 1.0, logged, "alchemy effect " + GetObject().Name()))
        co_await engine::NextFrame{};
    ShowResult();
}

void AlchemyEffectAfter::ShowResult() {
    // Both the routine and Skip come here, so the flag keeps a skip after the normal end from
    // opening a second result.
    if (resultShown_) return;
    resultShown_ = true;
    AlchemyCombineResult::Create(m_Combine, &GetObject());
}

void AlchemyEffectAfter::Skip() {
    // Comes before the destruction because the result is given this view's object as its base.
    ShowResult();
    GetRuntime().Destroy(GetObject());
}

// The step is per frame, not per second, so the speed follows the frame rate: after 100 frames one
// ray stands near 101 degrees and the other near -101. Either ray may be absent.
void AlchemyEffectAfter::LateUpdate() {
    rot += RotationStep;
    if (engine::Object* rays = GetObject().FindDescendant("ikioi")) rays->SetLocalEulerZ(rot);
    if (engine::Object* rays = GetObject().FindDescendant("ikioi3")) rays->SetLocalEulerZ(-rot);
}

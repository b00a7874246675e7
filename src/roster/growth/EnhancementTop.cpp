/*
 * Dresses the enhancement top screen and brings it in once the scene fade has finished. Start
 * lends the effect bundle in this view's name, places the effect and the standing picture, and
 * starts the music; the transition sound follows after the view has appeared. OnDestroy hands back
 * what was lent to the view.
 */
#include "roster/growth/EnhancementTop.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "roster/growth/EnhancementTopInputListener.h"
#include "shell/scenes/SceneManager.h"

std::optional<InputListenerClass> EnhancementTop::InputListenerType() const {
    return InputListenerClass::Of<EnhancementTopInputListener>();
}

void EnhancementTop::Start() {
    ViewBase::Start();
    // The template is asked for only after the bundle was lent. A failure is logged and costs just
    // the effect; the screen still comes up.
    if (auto lent = AssetBundleCache::LendAssetBundle(EffectBundlePath, *this); !lent)
        engine::Log(engine::LogLevel::Error, lent.Error());
    else if (engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EffectPath)) {
        if (engine::Object* background = GetRuntime().Find(BackgroundName)) effect->SetParent(background, false);
        else engine::Log(engine::LogLevel::Warning, "enhancement top: the scene has no \"EnhancementTop_Bg\"");
    }
    if (engine::Object* picture = GetObject().Find("Ref_ImageCharacter"))
        if (engine::Image* image = picture->GetComponent<engine::Image>())
            AssetBundleCache::SetStanding(*image, Standing, *this);
    // The fade may finish after this view is destroyed, so the callback checks a reference instead
    // of using this directly.
    const engine::Ref<EnhancementTop> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        // With no scene manager there is no fade to wait for, and the view would otherwise never
        // appear.
        Appear();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(Bgm, 0.3f, 0);
}

void EnhancementTop::OnAfterAppear() {
    ViewBase::OnAfterAppear();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(TransitionSe);
}

void EnhancementTop::OnDestroy() {
    AssetBundleCache::CollectAssetBundle(*this);
    ViewBase::OnDestroy();
}

#include "battle/hud/PrismBurstIcon.h"

#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"

void PrismBurstIcon::Start() {
    engine::Object& self = GetObject();
    engine::Object* icon = self.Find(IconName);
    auto* button = icon ? icon->GetComponent<engine::Button>() : nullptr;
    if (TemporaryData::BattleData().Prism() < TemporaryBattleData::REQUIRED_PRISM_FOR_BURST) {
        if (button) button->SetEnabled(false);
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr)
            image->SetMaterial(AssetBundleCache::GetMaterial(GrayscaleMaterialPath));
        return;
    }
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    if (button) {
        button->OnClick().Add([owner = engine::Ref<PrismBurstIcon>(*this)] {
            if (!owner) return;
            engine::Object& object = owner->GetObject();
            if (owner->Func) owner->Func();
            object.GetRuntime().Tweens().Stop(object, BlinkTweenName);
        });
    }
    engine::TweenSettings blink;
    blink.duration = BlinkTime;
    blink.ease = engine::Ease::linear;
    blink.loop = engine::TweenLoop::PingPong;
    blink.name = BlinkTweenName;
    tweens.Value(self, BlinkFrom, BlinkTo, blink, [owner = engine::Ref<PrismBurstIcon>(*this)](float value) {
        if (owner) owner->OnUpdatePrismBlink(value);
    });
}

void PrismBurstIcon::OnDestroy() { GetRuntime().Tweens().Stop(GetObject(), BlinkTweenName); }

void PrismBurstIcon::OnUpdatePrismBlink(float value) {
    engine::Object& self = GetObject();
    engine::Object* icon = self.Name() == IconName ? &self : self.FindDescendant(IconName);
    if (icon) SceneObjectExtentions::SetAdditiveColor(*icon, {value, value, value, value});
}

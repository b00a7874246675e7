/*
 * Brings in the label beside a damage number. Damage places it through the base class's Attach and
 * starts Pattern2, which sets the scale-up and the move going together, steps the alpha up through
 * ShowIn and then runs two colour flashes in turn. Without the tuning object or the pop-up's
 * holder node the routine is not started.
 */
#include "battle/hud/BattleDamageCritical.h"

#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleSingleDamageDraw.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"

namespace {

constexpr float CriticalScaleTime = 0.2f;
constexpr float CriticalFlashTime = 0.06f;
constexpr float CriticalLabelRise = 24;

}  // namespace

void BattleDamageCritical::Damage(int disit, int max, engine::Object& root, int counter, const std::string& cname,
                                  float size, float totalOffset) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    const float scale = param->NumScale * size;
    const std::string picture = std::string(BattleSingleDamageDraw::Folder) + "DamagPopUp/" + cname + ".png";
    // The digits of a three-digit number stand at 0, -1 and -2 intervals, so a count of 3 puts the
    // label one place left of the highest digit.
    if (!Attach(root, {-disit * param->NumberInterval * scale, CriticalLabelRise * scale, 0}, scale, picture)) return;
    StartRootEnumerator(Pattern2(disit, max, DamageEntryVector(counter, totalOffset), 1), "NoName");
}

engine::Routine BattleDamageCritical::Pattern2(int /*disit*/, int /*max*/, engine::Vector3 v, float alphaScale) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (engine::Image* image = PartImage(); image && param) {
        engine::Object& picture = image->GetObject();
        const engine::Vector3 full = picture.LocalScale();
        // Hidden by scale as well, because ShowIn raises the alpha while the scale tween is still
        // in its delay.
        picture.SetLocalScale({0, 0, full.z});
        engine::TweenSettings settings;
        settings.duration = CriticalScaleTime;
        // Makes the scale-up end together with the move, which lasts InTime: with an InTime of 0.5
        // it runs from 0.3 to 0.5.
        settings.delay = param->InTime - CriticalScaleTime;
        settings.ease = engine::Ease::easeOutBack;
        engine::Ref<engine::Object> scaled(picture);
        GetRuntime().Tweens().Value(picture, engine::Vector3{0, 0, full.z}, engine::Vector3{1, 1, full.z}, settings,
                                    [scaled](engine::Vector3 value) {
                                        if (engine::Object* object = scaled.Get()) object->SetLocalScale(value);
                                    });
    }
    MoveIn(v);
    co_await ShowIn(alphaScale);
    co_await engine::NextFrame{};
    for (const engine::Color to : {engine::Color::White(), engine::Color::Clear()}) {
        // Fetched again for each flash, as the image may have gone during the frames waited.
        engine::Image* image = PartImage();
        if (!image) co_return;
        auto& flash = image->GetObject().AddComponent<CharaAddiveColorAnimationBehaviour>();
        flash.setData(to, CriticalFlashTime);
        // The reference turns empty once the flash component is gone, so the second flash is not
        // added while the first still exists.
        const engine::Ref<CharaAddiveColorAnimationBehaviour> running(flash);
        while (running) co_await engine::NextFrame{};
    }
}

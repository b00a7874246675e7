/*
 * Common ground for the parts of a damage pop-up: hanging a part under the pop-up, and the
 * movement and alpha steps of its entry. Attach has to succeed first, as it sets m_Root, the start
 * position that MoveIn builds on and an alpha of 0. The routines of the derived classes then call
 * MoveIn and ShowIn, and for digits FadeIn. The tuning object is looked up at each use, and
 * without it the move and the fade are skipped.
 */
#include "battle/hud/BattleDamagePart.h"

#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleSingleDamageDraw.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/TweenExtra.h"

#include <algorithm>

// Returns false before anything is changed when the holder node is missing; callers must then not
// start the entry.
bool BattleDamagePart::Attach(engine::Object& root, engine::Vector3 position, float scale, const std::string& picture) {
    engine::Object* holder = root.Find("Move/Scale");
    if (!holder) {
        engine::Log(engine::LogLevel::Warning, "damage number: no Move/Scale under " + root.Path());
        return false;
    }
    m_Root = engine::Ref<engine::Object>(*holder);
    engine::Object& self = GetObject();
    self.SetParent(holder, false);
    self.SetLocalPosition(position);
    self.SetLocalScale({scale, scale, 1});
    if (engine::Image* image = PartImage()) {
        // A missing picture leaves the image without a sprite; the drawing goes on.
        image->SetSprite(AssetBundleCache::GetSprite(picture));
        // Takes the size from the sprite, so it has to follow SetSprite.
        image->SetNativeSize();
        image->SetMaterial(AssetBundleCache::GetMaterial(BattleSingleDamageDraw::MaterialPath));
        // Keeps the part invisible until ShowIn; a digit still waiting for its turn would
        // otherwise show at its start position.
        SetPartAlpha(0);
    }
    return true;
}

engine::Image* BattleDamagePart::PartImage() const {
    engine::Object* child = GetObject().Find("Image");
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

void BattleDamagePart::SetPartAlpha(float alpha, float alphaScale) {
    engine::Image* image = PartImage();
    if (!image) return;
    engine::Color color = image->GetColor();
    // The scale dims the colour along with the alpha: alpha 0.4 at scale 0.5 gives 0.2 and halves
    // red, green and blue.
    color = {color.r * alphaScale, color.g * alphaScale, color.b * alphaScale, alpha * alphaScale};
    SceneObjectExtentions::SetMultiplicativeColor(image->GetObject(), color);
}

engine::Vector3 BattleDamagePart::DamageEntryVector(int counter, float totalOffset) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return {};
    return param->DamageOffsetVector[Slot(counter)] + engine::Vector3{0, totalOffset, 0};
}

std::size_t BattleDamagePart::Slot(int counter) {
    // Clamped while still signed, since a negative counter cast first would become a huge index.
    // -1 uses slot 0, and SlotCount or more uses the last slot.
    return static_cast<std::size_t>(std::clamp(counter, 0, static_cast<int>(BattleDamagePopUpParam::SlotCount) - 1));
}

engine::Routine BattleDamagePart::ShowIn(float alphaScale) {
    co_await engine::NextFrame{};
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    const float startAlpha = param ? param->InStartAlpha : 1;
    // Reaches the start alpha in two steps a frame apart: 0.6 shows as 0.3, then 0.6. Without
    // tuning the steps are 0.5 and 1.
    SetPartAlpha(startAlpha * 0.5f, alphaScale);
    co_await engine::NextFrame{};
    SetPartAlpha(startAlpha, alphaScale);
}

void BattleDamagePart::MoveIn(engine::Vector3 v) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    engine::Object& self = GetObject();
    engine::TweenSettings settings;
    settings.duration = param->InTime;
    settings.ease = param->InMoveEaseType;
    // The target is relative to the place given by Attach, so digits moved by the same offset keep
    // their spacing: from x -40, an offset of (0, 30) ends at (-40, 30).
    const engine::Vector3 from = self.LocalPosition();
    // The callback holds a reference it can test, so a step after the part is destroyed does
    // nothing.
    engine::Ref<engine::Object> moved(self);
    self.GetRuntime().Tweens().Value(self, from, from + v, settings, [moved](engine::Vector3 position) {
        if (engine::Object* object = moved.Get()) object->SetLocalPosition(position);
    });
}

void BattleDamagePart::FadeIn() {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    TweenExtra::FadeTo(GetObject(), 1, param->InTime, 0, engine::TweenLoop::None, param->InFadeEaseType, {});
}

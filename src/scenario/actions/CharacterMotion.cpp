// The motions and alphas of shown characters: move, jump, shake, scale, scaleTo, alphaTo and the
// type-less alpha command.

#include "scenario/actions/CharacterAction.h"

#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/TweenRunner.h"
#include "scenario/actions/CharacterSequenceTween.h"
#include "scenario/actions/LocalTween.h"
#include "ui/TweenExtra.h"

namespace ScenarioScript {

void CharacterAction::RunMotion() {
    const auto chara = Selected();
    const std::string& type = command_.type;
    // Comes before the picture check, since SetPriority finds its character by subname and also
    // records requests for one that is not shown.
    if (type == "priority") return SetPriority();
    engine::Object* picture = chara ? chara->img.Get() : nullptr;
    if (!picture) return;
    const float time = command_.time.value_or(1);
    if (type == "move") {
        const engine::Vector3 at = picture->LocalPosition();
        // A missing w or h keeps that coordinate: from (-384, 0) with only w = 0 the picture goes
        // to (0, 0).
        Move(*picture, {command_.w.value_or(at.x), command_.h.value_or(at.y)}, time, nullptr, engine::Ease::linear);
    } else if (type == "jump") {
        JumpChara(*picture);
    } else if (type == "shake") {
        Shake(*picture, static_cast<std::int32_t>(command_.w.value_or(20)),
              static_cast<std::int32_t>(command_.h.value_or(20)), time, nullptr);
    } else if (type == "scale") {
        if (!command_.size) return;
        const float size = *command_.size;
        // A mirrored picture, one with a negative x scale, stays mirrored: size 1.2 at an x scale
        // of -1 gives (-1.2, 1.2).
        Scale(*picture, {picture->LocalScale().x < 0 ? -size : size, size}, time, nullptr);
    } else if (type == "scaleTo") {
        TweenLocalScale(*picture, {*command_.value, *command_.value}, time, engine::Ease::easeInBounce);
    } else if (type == "alphaTo") {
        // The value is passed on as it stands, not divided by 100 as in AlphaChara.
        TweenExtra::FadeTo(*picture, *command_.value, time, 0, engine::TweenLoop::None, engine::Ease::linear, nullptr);
    }
}

void CharacterAction::JumpChara(engine::Object& picture) {
    auto* queue = picture.GetComponent<CharacterSequenceTween>();
    if (!queue) return;
    // The way down is the entry's end, so a motion queued next starts together with it.
    const auto hop = [jumper = engine::Ref<engine::Object>(picture)](float rise, engine::Ease ease) {
        // A hop runs from the queue, when the picture may be gone, hence the Ref and this check.
        // The position is read as each hop starts: from y = -100 the first goes to -60, the second
        // from there back to -100.
        if (!jumper) return;
        const engine::Vector3 at = jumper->LocalPosition();
        TweenLocalPosition(*jumper, {at.x, at.y + rise}, 0.05f, ease);
    };
    queue->AddMove([hop] { hop(JumpHeight, engine::Ease::easeInQuart); },
                   [hop] { hop(-JumpHeight, engine::Ease::easeInOutQuart); });
}

void CharacterAction::AlphaChara() {
    const auto chara = Selected();
    engine::Object* picture = chara ? chara->img.Get() : nullptr;
    if (!picture) return;
    // Percent becomes a fraction, 50 giving 0.5. It is stored on the character because
    // ShadowOtherCharacter writes chara.alpha to the group again, and an old value there would
    // undo this one.
    chara->alpha = *command_.alpha / 100;
    if (command_.time) FadeAlphaCanvasGroup(*picture, chara->alpha, *command_.time, nullptr);
    else if (auto* group = picture->GetComponent<engine::CanvasGroup>()) group->SetAlpha(chara->alpha);
}

}  // namespace ScenarioScript

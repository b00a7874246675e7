/*
 * Plays an animated intro in pages, holding the animation at each page end until a tap. Update
 * compares the playing time with the page's end and jumps back to the hold time as long as the
 * page number has not moved on; Page raises that number, which lets the animation run past the
 * end. The cursor shows that a tap is awaited.
 */
#include "quest/map/EnvEp01.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "shell/ViewBase.h"
#include "ui/AnimatorExtentions.h"

namespace {

constexpr float EnvEp01CursorRise = 10;
constexpr double EnvEp01AnimationEnd = 0.999;

}  // namespace

void EnvEp01::Start() {
    anim = GetComponent<engine::Animator>();
    engine::Object& object = GetObject();
    if (engine::Object* child = object.Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>())
            button->OnClick().Add([ref = engine::Ref<EnvEp01>(this)] {
                if (ref) ref->Page();
            });
    cursor_ = object.Find("Cursor");
    if (engine::Object* cursor = cursor_.Get()) {
        const engine::Vector3 from = cursor->LocalPosition();
        engine::TweenSettings settings;
        settings.duration = 1;
        settings.loop = engine::TweenLoop::PingPong;
        settings.ease = engine::Ease::easeInOutSine;
        // The bobbing tween starts once and goes on by itself; ShowCursor merely switches the
        // object on and off.
        GetRuntime().Tweens().Value(*cursor, from, from + engine::Vector3{0, EnvEp01CursorRise, 0}, settings,
                                    [ref = engine::Ref<engine::Object>(cursor)](engine::Vector3 position) {
                                        if (ref) ref->SetLocalPosition(position);
                                    });
    }
    ShowCursor(false);
}

void EnvEp01::Update() {
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    const float time = AnimatorExtentions::GetTime(*animator);
    // On page 0 a time of 11.15 or more is set back to 11.1, so the last 0.05 seconds repeat until
    // Page sets page to 1.
    if (time >= FirstPageEnd && page == 0) {
        AnimatorExtentions::SetTime(*animator, FirstPageHold);
        ShowCursor(true);
    }
    if (time >= SecondPageEnd && page == 1) {
        AnimatorExtentions::SetTime(*animator, SecondPageHold);
        ShowCursor(true);
    }
    // A normalized time of 1 is one full play-through; the limit lies just below it.
    if (animator->GetCurrentAnimatorStateInfo().normalizedTime >= EnvEp01AnimationEnd)
        if (auto* view = GetComponent<ViewBase>()) view->Disappear();
}

void EnvEp01::Page() {
    engine::Animator* animator = anim.Get();
    const float time = animator ? AnimatorExtentions::GetTime(*animator) : 0;
    // Taps count from the hold time, slightly before the cursor first appears: at 11.12 the page
    // turns, at 11.0 nothing happens.
    if (page == 0 && time >= FirstPageHold) {
        page = 1;
        ShowCursor(false);
    }
    if (page == 1 && time >= SecondPageHold) page = 2;
}

void EnvEp01::ShowCursor(bool shown) const {
    if (engine::Object* cursor = cursor_.Get()) cursor->SetActive(shown);
}

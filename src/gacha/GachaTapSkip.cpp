/*
 * Turns taps during a draw's opening into jumps along the animator that sits beside GachaRoot.
 * Start hooks the click to OnTap, which picks the next beat from the animator's time; Update
 * removes the tap area once the root or its animator is gone.
 */
#include "gacha/GachaTapSkip.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "gacha/GachaRoot.h"
#include "ui/AnimatorExtentions.h"

namespace {

engine::Animator* OpeningAnimator() {
    GachaRoot* root = GachaRoot::Instance();
    return root ? root->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void GachaTapSkip::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick().Add([self = engine::Ref<GachaTapSkip>(this)] {
            if (self) self->OnTap();
        });
}

void GachaTapSkip::OnTap() {
    GachaRoot* root = GachaRoot::Instance();
    engine::Animator* animator = OpeningAnimator();
    if (!root || !animator) return;
    const float t = AnimatorExtentions::GetTime(*animator);
    // The tests are strict, so a jump onto a beat puts the next tap in the next branch: a tap at
    // 1.0 goes to 2, the next to 3.1, the next to 4, and later ones skip change stages. While
    // ChangeAnimNo is 4 the jump to 4 is left out and the tap skips a stage at once.
    if (t < FirstBeat) {
        AnimatorExtentions::SetTime(*animator, FirstBeat);
    } else if (t < SecondBeat) {
        AnimatorExtentions::SetTime(*animator, SecondBeat);
    } else if (t < ChangeBeat && root->ChangeAnimNo() != 4) {
        AnimatorExtentions::SetTime(*animator, ChangeBeat);
    } else {
        root->SkipChangeEffect();
    }
}

void GachaTapSkip::Update() {
    // The end of the opening takes the root's animator away.
    if (!OpeningAnimator()) GetRuntime().Destroy(GetObject());
}

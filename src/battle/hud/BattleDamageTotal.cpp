/*
 * Places the label left of the total's digits and runs its entry as a routine that moves it while
 * it appears.
 */
#include "battle/hud/BattleDamageTotal.h"

#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleSingleDamageDraw.h"

#include <string>

namespace {

// The label's shift right of its place before the leading digit.
constexpr float TotalLabelShift = 22;
constexpr float TotalLabelRise = 32;

}  // namespace

void BattleDamageTotal::Damage(int disit, int max, engine::Object& root, int counter, float totalOffset) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    const float scale = param->NumScale;
    // The shift grows with the digit count: three digits at interval 34 and scale 1 give x = -102
    // + 22 = -80. The 22 is not scaled, the rise is.
    if (!Attach(root, {-disit * param->TotalInterval * scale + TotalLabelShift, TotalLabelRise * scale, 0}, scale,
                std::string(BattleSingleDamageDraw::TotalPicture)))
        return;
    StartRootEnumerator(Pattern2(disit, max, DamageEntryVector(counter, totalOffset), 1), "NoName");
}

engine::Routine BattleDamageTotal::Pattern2(int /*disit*/, int /*max*/, engine::Vector3 v, float alphaScale) {
    MoveIn(v);
    // The fade waits until ShowIn has set its two alpha values, so the two do not compete.
    co_await ShowIn(alphaScale);
    FadeIn();
}

/*
 * Places a digit or the miss sign in a pop-up and plays its entry. Damage, Total, Recovery and
 * Miss choose the spacing, scale, picture and entry offset, then go through Attach and Begin to
 * Pattern2. Each gives up when the tuning object or the holder node is missing; a part that was
 * never attached has no m_Root, so IsEnd stays false for it.
 */
#include "battle/hud/BattleDamageNum.h"

#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleSingleDamageDraw.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/SceneObjectExtentions.h"

void BattleDamageNum::Damage(int no, int disit, int max, engine::Object& root, int counter, const std::string& dname,
                             const std::string& /*cname*/, float size, float totalOffset) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    const float scale = param->NumScale * size;
    if (!Attach(root, {-disit * param->NumberInterval * scale, 0, 0}, scale,
                BattleSingleDamageDraw::DigitPicture(dname, no)))
        return;
    // Passing 0 instead of the digit's place gives the whole number one common wait, 4 frames for
    // three digits, so its digits enter together.
    Begin(0, max, DamageEntryVector(counter, totalOffset));
}

void BattleDamageNum::Total(int no, int disit, int max, engine::Object& root, int counter, const std::string& dname,
                            float totalOffset) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    const float scale = param->NumScale;
    if (!Attach(root, {-disit * param->TotalInterval * scale, 0, 0}, scale,
                BattleSingleDamageDraw::DigitPicture(dname, no)))
        return;
    // Passing the real place staggers the entry from the highest digit down: of three digits,
    // place 2 waits 0 frames, place 1 waits 2 and place 0 waits 4.
    Begin(disit, max, DamageEntryVector(counter, totalOffset));
}

void BattleDamageNum::Recovery(int no, int disit, int max, engine::Object& root, int counter) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    const float scale = param->NumScale;
    if (!Attach(root, {-disit * param->NumberInterval * scale, 0, 0}, scale,
                BattleSingleDamageDraw::DigitPicture(BattleSingleDamageDraw::HealFolder, no)))
        return;
    // Healing has its own offset table, indexed through Slot so that a counter past its end uses
    // the last entry.
    Begin(0, max, param->RecoveryOffsetVector[Slot(counter)]);
}

void BattleDamageNum::Miss(engine::Object& root, int counter, float /*totalOffset*/) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    const float scale = param->NumScale;
    // The offset is positive here, one interval to the right of where a ones digit would stand.
    if (!Attach(root, {param->NumberInterval * scale, 0, 0}, scale, std::string(BattleSingleDamageDraw::MissPicture)))
        return;
    Begin(0, 0, DamageEntryVector(counter, 0));
}

void BattleDamageNum::Begin(int disit, int max, engine::Vector3 v) {
    StartRootEnumerator(Pattern2(disit, max, v, 1), "NoName");
}

engine::Routine BattleDamageNum::Pattern2(int disit, int max, engine::Vector3 v, float alphaScale) {
    for (int frame = 0; frame < 2 * (max - disit); ++frame) co_await engine::NextFrame{};
    // The move starts first and runs on while ShowIn steps the alpha up. FadeIn follows two frames
    // later and lasts equally long, so it ends slightly after the move.
    MoveIn(v);
    co_await ShowIn(alphaScale);
    FadeIn();
}

bool BattleDamageNum::IsEnd() const { return m_Root && !GetRuntime().Tweens().IsTweening(GetObject()); }

void BattleDamageNum::TvDestroy() {
    BattleDamagePart::TvDestroy();
    if (engine::Image* image = PartImage()) SceneObjectExtentions::DestroyNonSharedMaterial(image->GetObject(), false);
}

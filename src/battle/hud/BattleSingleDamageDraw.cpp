/*
 * Builds one pop-up from digit objects and runs it to its end. Damage, Total and Recovery split
 * their value through BuildDigits, give each digit its index and the last index, and then start
 * MoveUp, while Miss uses a single digit object as its sign. MoveUp watches the digits in NumList
 * until they have ended, then moves and fades the pop-up and destroys it. NumList is only appended
 * to and is read from index 0, so one pop-up takes one start call.
 */
#include "battle/hud/BattleSingleDamageDraw.h"

#include "battle/hud/BattleDamageCritical.h"
#include "battle/hud/BattleDamageNum.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleDamageTotal.h"
#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/TweenExtra.h"

#include <algorithm>

std::string BattleSingleDamageDraw::DigitPicture(std::string_view folder, int digit) {
    std::string path(Folder);
    ((path += folder) += '/') += std::to_string(digit);
    return path += ".png";
}

std::vector<int> BattleSingleDamageDraw::BuildDigits(int value) {
    std::vector<int> digits;
    if (value < 0) return digits;
    // The loop runs at least once, so 0 still gives one digit; 305 gives 5, 0, 3.
    do {
        digits.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        BattleDamageNum* digit = NewDigit();
        if (!digit) {
            // Cut to the copies made, so that digits and NumList keep the same length and callers
            // can index both with one i. If the third copy for 305 fails, 5 and 0 remain.
            digits.resize(i);
            break;
        }
        NumList.emplace_back(*digit);
    }
    return digits;
}

BattleDamageNum* BattleSingleDamageDraw::NewDigit() {
    engine::Object* copy = AssetBundleCache::GetInstantiatedTemplate(NumTemplatePath, &GetObject());
    if (!copy) {
        engine::Log(engine::LogLevel::Warning, "damage number: no template " + std::string(NumTemplatePath));
        return nullptr;
    }
    return &copy->GetOrAddComponent<BattleDamageNum>();
}

engine::Object* BattleSingleDamageDraw::NewLabel() {
    engine::Object* copy = AssetBundleCache::GetInstantiatedTemplate(LabelTemplatePath, &GetObject());
    if (!copy) engine::Log(engine::LogLevel::Warning, "damage number: no template " + std::string(LabelTemplatePath));
    return copy;
}

void BattleSingleDamageDraw::Damage(int _damage, int counter, const std::string& dname, const std::string& cname,
                                    float size, float totalOffset) {
    const std::vector<int> digits = BuildDigits(_damage);
    const int n = static_cast<int>(digits.size());
    // Zero damage gets no label even when one is named. The label is passed n where the digits
    // pass their index, which puts it one past the last digit.
    if (_damage != 0 && !cname.empty())
        if (engine::Object* label = NewLabel())
            label->GetOrAddComponent<BattleDamageCritical>().Damage(n, n - 1, GetObject(), counter, cname, size,
                                                                    totalOffset);
    for (int i = 0; i < n; ++i)
        NumList[i]->Damage(digits[i], i, n - 1, GetObject(), counter, dname, cname, size, totalOffset);
    StartMoveUp(false);
}

void BattleSingleDamageDraw::Total(int _damage, int counter, const std::string& dname, float totalOffset) {
    const std::vector<int> digits = BuildDigits(_damage);
    const int n = static_cast<int>(digits.size());
    if (engine::Object* label = NewLabel())
        label->GetOrAddComponent<BattleDamageTotal>().Damage(n, n - 1, GetObject(), counter, totalOffset);
    for (int i = 0; i < n; ++i) NumList[i]->Total(digits[i], i, n - 1, GetObject(), counter, dname, totalOffset);
    StartMoveUp(false);
}

void BattleSingleDamageDraw::Recovery(int value, int counter) {
    // A negative value is raised to 0 and so shows a single 0, where BuildDigits alone would give
    // no digits.
    const std::vector<int> digits = BuildDigits(std::max(value, 0));
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) NumList[i]->Recovery(digits[i], i, n - 1, GetObject(), counter);
    StartMoveUp(true);
}

void BattleSingleDamageDraw::Miss(int counter) {
    // The sign is not in NumList, so MoveUp has no digit to wait for and goes straight to the
    // hold.
    if (BattleDamageNum* sign = NewDigit()) sign->Miss(GetObject(), counter, 0);
    StartMoveUp(false);
}

void BattleSingleDamageDraw::StartMoveUp(bool recovery) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param) return;
    StartRootEnumerator(MoveUp(recovery ? param->RecoverOutVector : param->DamageOutVector), "NoName");
}

engine::Routine BattleSingleDamageDraw::MoveUp(engine::Vector3 v) {
    // A digit that is gone counts as ended.
    while (std::any_of(NumList.begin(), NumList.end(), [](const engine::Ref<BattleDamageNum>& digit) {
        return digit && !digit->IsEnd();
    }))
        co_await engine::NextFrame{};
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (param && param->StayTime > 0) co_await Wait(param->StayTime);
    // Fetched again because the instance may have changed or gone during the wait.
    param = BattleDamagePopUpParam::GetInstance();
    engine::Object& self = GetObject();
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    engine::Object* move = self.Find("Move");
    if (param) {
        if (move) {
            engine::TweenSettings settings;
            settings.duration = param->OutTime;
            settings.ease = param->OutMoveEaseType;
            const engine::Vector3 from = move->LocalPosition();
            engine::Ref<engine::Object> moved(*move);
            // v is the target in local space, not an offset, and only its x and y are used; z
            // keeps its starting value.
            tweens.Value(*move, from, engine::Vector3{v.x, v.y, from.z}, settings, [moved](engine::Vector3 position) {
                if (engine::Object* object = moved.Get()) object->SetLocalPosition(position);
            });
        }
        TweenExtra::FadeTo(self, 0, param->OutTime, 0, engine::TweenLoop::None, param->OutFadeEaseType, {});
    }
    // The move runs on "Move" itself, alongside the pop-up's own fade.
    while (tweens.IsTweening(self) || (move && tweens.IsTweening(*move))) co_await engine::NextFrame{};
    // If the parameters were gone after the hold, neither tween was started here and the pop-up
    // ends without drifting or fading.
    GetRuntime().Destroy(self);
}

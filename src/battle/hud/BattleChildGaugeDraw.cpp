/*
 * Draws a number as digit objects held in NumList and animates its changes. StartNum builds the
 * digits, ChangeNum redraws them in place and starts the pop, and LateUpdate spaces the row anew
 * from the digits' current scale while they grow and shrink. ChangeNum and LateUpdate take an
 * entry's index as its decimal place, so entries must not be removed or reordered. The layout
 * values last passed to Store are what LateUpdate and the pop's return use.
 */
#include "battle/hud/BattleChildGaugeDraw.h"

#include "battle/hud/BattleChildGaugeNum.h"
#include "content/AssetBundleCache.h"
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/TweenExtra.h"

namespace {

constexpr float GaugeDigitFadeTime = 0.1f;
constexpr float GaugeDigitPopScale = 3.5f;
constexpr float GaugeDigitPopTime = 0.1f;
constexpr float GaugeDigitPopHold = 0.2f;
constexpr float GaugeDigitCleanWait = 0.3f;
constexpr float GaugeDigitCleanFade = 0.3f;
constexpr const char* GaugeDigitScaleTween = "BattleChildGaugeNumScale";

/// The decimal digits, least significant first; below 1 the single digit 0.
std::vector<int> GaugeDigitsOf(int hp) {
    std::vector<int> digits;
    // 305 gives 5, 0, 3, so an index is the power of ten it stands for.
    for (int rest = hp; rest > 0; rest /= 10) digits.push_back(rest % 10);
    if (digits.empty()) digits.push_back(0);
    return digits;
}

void GaugeDigitFade(engine::Object& digit, float alpha, float time) {
    TweenExtra::FadeTo(digit, alpha, time, 0, engine::TweenLoop::None, engine::TweenSettings{}.ease, nullptr);
}

}  // namespace

void BattleChildGaugeDraw::StartNum(int hp, float size, float x, float y, float interval) {
    Store(hp, size, x, y, interval);
    if (hp > 0) {
        const std::vector<int> digits = GaugeDigitsOf(hp);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            engine::Object* digit = AssetBundleCache::GetInstantiatedTemplate(BattleChildGaugeNum::TemplatePath, &GetObject());
            if (!digit) continue;
            auto* num = digit->GetComponent<BattleChildGaugeNum>();
            if (!num) num = &digit->AddComponent<BattleChildGaugeNum>();
            NumList.emplace_back(*digit);
            num->Draw(digits[i], static_cast<int>(i), GetObject(), size, x, y, interval);
        }
    }
    for (const engine::Ref<engine::Object>& digit : NumList)
        if (digit) GaugeDigitFade(*digit, 1, GaugeDigitFadeTime);
}

void BattleChildGaugeDraw::ChangeNum(int hp, float size, float x, float y, float interval) {
    // An unchanged value does not pop again. drawHp_ starts at 0, so a call before StartNum is
    // ignored as well.
    if (hp == drawHp_ || drawHp_ <= 0) return;
    Store(hp, size, x, y, interval);
    const std::vector<int> digits = GaugeDigitsOf(hp);
    for (std::size_t i = 0; i < NumList.size(); ++i) {
        engine::Object* digit = NumList[i].Get();
        if (!digit) continue;
        // Going from 120 to 95 leaves the digits 5 and 9, so entry 2 is destroyed. Its entry stays
        // in the list and is skipped from then on.
        if (i >= digits.size()) {
            GetRuntime().Destroy(*digit);
            continue;
        }
        if (auto* num = digit->GetComponent<BattleChildGaugeNum>())
            num->Draw(digits[i], static_cast<int>(i), GetObject(), size, x, y, interval);
    }
    StartRootEnumerator(ChangeAnimation(), "NoName");
}

void BattleChildGaugeDraw::CleanNum() { StartRootEnumerator(Removal(), "NoName"); }

void BattleChildGaugeDraw::LateUpdate() {
    for (std::size_t i = 0; i < NumList.size(); ++i)
        if (engine::Object* digit = NumList[i].Get())
            if (auto* num = digit->GetComponent<BattleChildGaugeNum>())
                num->UpdatePos(static_cast<int>(i), size_ * digit->LocalScale().x, x_, y_, interval_);
}

void BattleChildGaugeDraw::Store(int hp, float size, float x, float y, float interval) {
    drawHp_ = hp;
    size_ = size;
    x_ = x;
    y_ = y;
    interval_ = interval;
}

void BattleChildGaugeDraw::ScaleDigits(float scale) {
    engine::TweenSettings settings;
    settings.duration = GaugeDigitPopTime;
    settings.name = GaugeDigitScaleTween;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    for (const engine::Ref<engine::Object>& ref : NumList) {
        engine::Object* digit = ref.Get();
        if (!digit) continue;
        // Two tweens writing the same scale would fight, as when a second change comes during a
        // pop. Stopping by name spares tweens with other names.
        tweens.Stop(*digit, settings.name);
        // Starting from the present scale lets an interrupted pop carry on without a jump.
        const engine::Vector3 from = digit->LocalScale();
        tweens.Value(*digit, from, {scale, scale, from.z}, settings, [digit](engine::Vector3 value) { digit->SetLocalScale(value); });
    }
}

engine::Routine BattleChildGaugeDraw::ChangeAnimation() {
    ScaleDigits(GaugeDigitPopScale);
    // The wait counts from the start of the 0.1 s growth, so the digits stay at full pop for about
    // 0.1 s before they shrink to size_.
    co_await Wait(GaugeDigitPopHold);
    ScaleDigits(size_);
}

engine::Routine BattleChildGaugeDraw::Removal() {
    co_await Wait(GaugeDigitCleanWait);
    for (const engine::Ref<engine::Object>& digit : NumList)
        if (digit) GaugeDigitFade(*digit, 0, GaugeDigitCleanFade);
}

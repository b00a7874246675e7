/*
 * Shows how much mode damage a boss still has to take, as a bar with digits. Setup builds the view
 * and gives its GaugeBehaviour callbacks that read this behaviour's value, so the display is
 * pulled by the gauge and not pushed from here. Removal starts from DestroyUI or when the back
 * gauge reaches zero, and TvUpdate drops the behaviour once the view is gone.
 */
#include "battle/enemies/BossChildGauge.h"

#include "battle/enemies/BossData.h"
#include "battle/enemies/BossGaugeRemoval.h"
#include "battle/hud/BattleChildGaugeDraw.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodySkeleton.h"

#include <charconv>

namespace {

constexpr const char* BossChildGaugeBar = "DangerGauge";
constexpr const char* BossChildGaugeDigits = "Node_pos";
constexpr const char* BossChildGaugeRemovalTag = "DestroyUI";

BattleChildGaugeDraw* BossChildGaugeDigitsOf(engine::Object* view) {
    engine::Object* node = view ? view->Find(BossChildGaugeDigits) : nullptr;
    if (!node) return nullptr;
    // The digit component is added on first use and found again on later calls, so the node never
    // gets a second one from here.
    if (auto* digits = node->GetComponent<BattleChildGaugeDraw>()) return digits;
    return &node->AddComponent<BattleChildGaugeDraw>();
}

}  // namespace

const TemporaryBattleBoss* BossChildGauge::Boss() const {
    const auto* data = GetComponent<BossData>();
    return data ? data->mainData.get() : nullptr;
}

int32_t BossChildGauge::ModeValueMax() const {
    const TemporaryBattleBoss* boss = Boss();
    if (!boss) return DefaultValueMax;
    const std::string& text = boss->ModeConditionValue();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2500" gives 2500, while "2500x", an empty text or a number too large for int32_t gives
    // 1000.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : DefaultValueMax;
}

int32_t BossChildGauge::LiveValue() const {
    const TemporaryBattleBoss* boss = Boss();
    // With a maximum of 1000 and 300 mode damage, 700 remains; without a boss record the full
    // maximum stands.
    return valueMax_ - (boss ? boss->ModeDamage() : 0);
}

int32_t BossChildGauge::Value() const { return destory_ ? prevDamage_ : LiveValue(); }

void BossChildGauge::Setup(const std::string& name, int32_t /*valueMax*/, const std::string& slotName, float offsetX,
                           float offsetY) {
    valueMax_ = ModeValueMax();
    engine::Runtime& runtime = GetRuntime();
    engine::Object* root = runtime.Find(RootPath);
    engine::Object* view = root ? AssetBundleCache::GetInstantiatedTemplate(TemplatePath, root) : nullptr;
    if (!view) {
        engine::Log(engine::LogLevel::Warning, std::string("BossChildGauge: no ") + (root ? TemplatePath : RootPath));
        return;
    }
    gaugeUI_ = view;
    view->SetAsFirstSibling();
    view->SetName(name);

    // The slot's world position also moves the view in depth, so the template's own local z is
    // kept and put back. A slot landing at (40, 120, 7) with offset (10, -20) and depth 0 ends at
    // (50, 100, 0).
    const float depth = view->LocalPosition().z;
    if (const auto* body = GetObject().GetComponentInChildren<CharacterBodySkeleton>())
        view->SetPosition(body->GetSlotWorldPosition(slotName, false));
    const engine::Vector3 placed = view->LocalPosition();
    view->SetLocalPosition({placed.x + offsetX, placed.y + offsetY, depth});

    engine::Object* bar = view->Find(BossChildGaugeBar);
    auto* gauge = bar ? bar->GetComponent<GaugeBehaviour>() : nullptr;
    if (!gauge) {
        engine::Log(engine::LogLevel::Warning, std::string("BossChildGauge: ") + TemplatePath + " has no gauge");
        return;
    }
    gauge->Target = &GetObject();
    gauge->SetFollowTarget(false);
    gauge->SetDestroyEndFollow(false);
    // The callbacks hold a Ref, not this, because the view can outlive the behaviour; they then
    // return 0 or do nothing.
    const engine::Ref<BossChildGauge> self(*this);
    gauge->SetValueFunc([self]() -> float {
        BossChildGauge* owner = self.Get();
        if (!owner) return 0;
        const int32_t value = owner->Value();
        // Reading the value also redraws the digits, which keeps them in step with the bar.
        if (BattleChildGaugeDraw* digits = BossChildGaugeDigitsOf(owner->GaugeUI()))
            digits->ChangeNum(value, GaugeSize, GaugeNumX, GaugeNumY, GaugeInterval);
        return static_cast<float>(value);
    });
    gauge->SetValueMaxFunc([self]() -> float {
        const BossChildGauge* owner = self.Get();
        return owner ? static_cast<float>(owner->valueMax_) : 0.0f;
    });
    gauge->SetOnBackGaugeZero([self] {
        if (BossChildGauge* owner = self.Get())
            owner->StartRootEnumerator(BossGaugeRemoval::FadeOutDestroy(*owner, owner->gaugeUI_), BossChildGaugeRemovalTag);
    });
    gauge->SetCheckGaugeZero([] { return true; });
    // These scale the values the template came with, so they belong to the one-time setup of a
    // fresh view.
    gauge->Rate *= 2;
    gauge->DefaultWaitTime /= 2;
    destory_ = false;
    gauge->SetInStartWait();
    gauge->FadeIn();
    gauge->SetInAnimation();
    if (BattleChildGaugeDraw* digits = BossChildGaugeDigitsOf(view))
        digits->StartNum(valueMax_, GaugeSize, GaugeNumX, GaugeNumY, GaugeInterval);
}

void BossChildGauge::DestroyUI() {
    if (destory_) return;
    StartRootEnumerator(BossGaugeRemoval::FadeOutDestroy(*this, gaugeUI_), BossChildGaugeRemovalTag);
    if (BattleChildGaugeDraw* digits = BossChildGaugeDigitsOf(gaugeUI_.Get())) digits->CleanNum();
    // Despite its name this keeps the remaining value, not the damage. Once destory_ is set, Value
    // returns it and later mode damage no longer moves the gauge.
    prevDamage_ = LiveValue();
    destory_ = true;
}

void BossChildGauge::TvUpdate() {
    // An empty reference before Setup counts as gone too, so Setup has to come before the first
    // update.
    if (!gaugeUI_) GetRuntime().Destroy(*this);
}

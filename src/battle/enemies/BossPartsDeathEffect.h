#pragma once
// The break effect and banner of a broken boss part, on the part's lane object, with the part's loop
// effects on the boss body; it keeps the effect on the part and the banners in lane order, and goes
// when both are gone.

#include "engine/Ref.h"
#include "engine/Component.h"

#include <cstdint>

namespace engine {
class Object;
}

class BossPartsDeathEffect final : public engine::Component {
public:
    static constexpr const char* EffectScript = "BossPartsBreak";
    static constexpr const char* EffectSection = "BREAK";
    static constexpr const char* BannerScript = "BossPartsBreakUI";
    static constexpr const char* BannerSection = "BREAK_UI";
    static constexpr float EffectRise = 50;
    static constexpr int32_t LoopEffectSpanFrames = 3;

    void Setup(int32_t line);

    engine::Object* Effect() const { return effect.Get(); }
    engine::Object* Ui() const { return ui.Get(); }

protected:
    void LateUpdate() override;

private:
    void PlaceEffect() const;
    void StartLoopEffects() const;

    engine::Ref<engine::Object> effect;
    engine::Ref<engine::Object> ui;
};

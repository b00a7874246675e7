#pragma once
// The enhancement top screen: a background with its ambient effect, a standing picture and one button
// per growth flow. A button records the flow and switches to the base selection; back goes home.

#include "engine/Object.h"
#include "shell/ViewBase.h"

namespace engine {
class Button;
}

class EnhancementTop final : public ViewBase {
public:
    static constexpr const char* EffectBundlePath = "Download/Prefabs/Pack_pic0003_EnvEffect";
    static constexpr const char* EffectPath = "Download/Prefabs/Pack_pic0003_EnvEffect/pic0003_EnvEffect.prefab";
    static constexpr const char* BackgroundName = "EnhancementTop_Bg";
    static constexpr const char* Standing = "npc00002";
    static constexpr const char* Bgm = "bgm004";
    static constexpr const char* TransitionSe = "se_mnu_enhancement_transition";

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;
    void OnAfterAppear() override;
    void OnDestroy() override;
};

#pragma once
// The prism burst button of the in-battle character menu: grey and inert while the stock pays for no
// burst, otherwise blinking until it is tapped.

#include "engine/Component.h"

#include <functional>

/// Works on its child "Icon" (a button and an image). Main thread only.
class PrismBurstIcon final : public engine::Component {
public:
    static constexpr const char* TemplatePath =
        "Download/UiPopup/Pack_BattleCharacterMenu/PrismBurstIcon/PrismBurstIcon.prefab";
    static constexpr const char* IconName = "Icon";
    static constexpr const char* BlinkTweenName = "OnUpdatePrismBlink";
    static constexpr const char* GrayscaleMaterialPath = "Download/Other/Pack_Material/DefaultUIGrayscaleMaterial.mat";
    static constexpr float BlinkFrom = 0.1f;
    static constexpr float BlinkTo = 0.3f;
    static constexpr float BlinkTime = 0.8f;

    /// The menu's action for a tap; set before the icon's first frame.
    std::function<void()> Func;

    void Setup(std::function<void()> func) { Func = std::move(func); }
    /// The "Icon" at or below the icon's object gets the additive colour (v, v, v, v).
    void OnUpdatePrismBlink(float value);

protected:
    void Start() override;
    void OnDestroy() override;
};

#pragma once
// The battle's speed button: normal or double speed for the whole battle, kept as a preference.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

/// On the object of the speed button's button; main thread only.
class SpeedButton final : public engine::Component {
public:
    static constexpr const char* NormalSprite = "Download/UiScene/Pack_Battle/SpeedButton_01.png";
    static constexpr const char* DoubleSprite = "Download/UiScene/Pack_Battle/SpeedButton_02.png";

    /// Stores the speed, makes it the animation time scale and the sound-effect frequency ratio, shows
    /// the sprite of normal (1) or double (any other) speed and hands the new scale to every skeletal body.
    void SetSpeed(int speed);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> button_;
    engine::Event<>::Token clickToken_ = 0;
};

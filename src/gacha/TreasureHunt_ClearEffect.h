#pragma once
// The animation and jingle played when the last step of the treasure-hunt road is reached.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <functional>

namespace engine {
class Object;
}

class TreasureHunt_ClearEffect final : public TvBehaviour {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* AssetPrefix = "Clear/";
    static constexpr const char* TemplatePath = "Download/UiPopup/Pack_TreasureHunt/Clear/Clear.prefab";
    static constexpr const char* Jingle = "me003";
    static constexpr const char* LoadTag = "LoadTreasureHuntClearEffectAsync";

    /// Loads the clear pictures, waits 1 s of animation time, shows the animation under this object
    /// with the jingle and, once its state has played through, removes it and runs endAction once.
    /// Ignored while an animation runs: that one keeps its own end action.
    void Play(std::function<void()> endAction);

    /// The running animation; nullptr when idle.
    engine::Object* AnimationObject() const { return animationObject.Get(); }
    bool IsPlaying() const { return playing_; }

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine PlayRoutine();

    engine::Ref<engine::Object> animationObject;
    std::function<void()> endAction;
    bool playing_ = false;
};

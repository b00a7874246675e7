#pragma once
// The skill-name banner: a strip under the battle canvas that slides open to the width of the name of
// the active skill or prism burst being performed, and closes with its "Out" animation.

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <string>

namespace engine {
class Object;
class Runtime;
}

/// One per battle scene. A new name replaces a banner still shown at once; a close in progress ends
/// when its banner is replaced. Main thread only.
class ActionWindow final : public TvBehaviour {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/ActionWindow/ActionWindow.prefab";
    static constexpr const char* NamePath = "Node_pos/SkillNameText";
    static constexpr const char* NameShadowPath = "Node_pos/SkillNameText_shadow";
    static constexpr const char* LayerPath = "Node_pos/layer";
    static constexpr const char* LayerShadowPath = "Node_pos/layer_shadow";
    static constexpr const char* OutState = "Out";
    static constexpr const char* InTag = "In";
    static constexpr const char* OutTag = "Out";
    /// The strip's width before it opens, and what it adds to the name's width once open.
    static constexpr float ClosedWidth = 64;
    static constexpr float NameMargin = 110 + ClosedWidth;
    static constexpr float OpenTime = 0.14f;

    /// The scene's banner; none outside a battle scene.
    static ActionWindow* Find(const engine::Runtime& runtime);
    /// Open and Close on the scene's banner; nothing without one.
    static void Open(engine::Runtime& runtime, const std::string& actionName);
    static void Close(engine::Runtime& runtime);

    void Open(const std::string& actionName);
    /// Plays "Out" and removes the banner once that state has played through; nothing while closed.
    void Close();
    /// Destroys the banner, when there is one, and stops the width tweens.
    void Clear();
    void onUpdateWindowWidth(float value);
    void onUpdateWindowShadowWidth(float value);

    /// The banner shown now; none while closed.
    engine::Object* AnimationObject() const { return animationObject.Get(); }

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Widen(engine::Ref<engine::Object> banner);
    engine::Routine CloseOut(engine::Ref<engine::Object> banner);
    void SetWidth(const char* path, float value) const;

    engine::Ref<engine::Object> animationObject;
};

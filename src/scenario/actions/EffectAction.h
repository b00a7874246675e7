#pragma once
// The effects of a story scene: "<effect=" lays full-screen effect views in numbered layers in front
// of or behind the scene, and takes them off again layer by layer with a short fade.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Result.h"
#include "engine/Routine.h"
#include "scenario/ScenarioUtility.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class EnvEffect;

namespace ScenarioScript {

/// One effect on screen.
struct EffectData {
    engine::Ref<engine::Object> EffectObj;
    /// True: under the front parent; false: under the back parent.
    bool EffectParent = true;
    engine::Ref<EnvEffect> EffEnvs;
    std::int32_t LayerNo = 1;
};

/// On the scenario view's root. Effects come from "Download/UiParts/Pack_EnvEffect_" + name, template
/// name + ".prefab". Main thread only.
class EffectAction : public engine::Component {
public:
    static constexpr const char* BundlePrefix = "Download/UiParts/Pack_EnvEffect_";
    static constexpr const char* EffectName = "event";
    /// Seconds of the fade of a close, and of the first fade-in of the scene's opening effects.
    static constexpr float CloseFadeTime = 0.4f;
    static constexpr float OpeningFadeTime = 1;

    /// The "<effect=" piece. A missing key or a malformed number abandons the command (logged).
    void DoAction(const std::string& cmdMessage);
    /// Fades the effects of the layer (0: every layer) out and destroys them after the fade.
    void FadeLayer(std::int32_t LayerNo);
    /// The same, for an animation event of an effect.
    void EndOfEffect(std::int32_t LayerNo) { FadeLayer(LayerNo); }

    /// The effects on screen in the order they were started; entries whose object went are dropped
    /// at the next frame step.
    const std::vector<EffectData>& EffectPool() const { return EffectPool_; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Update() override;

private:
    engine::Result<void> Run(const std::string& cmdMessage);
    engine::Result<void> StartEffect(const std::string& name);
    /// Every renderer inside the effect, the effect's own canvas among them, sorts at order.
    static void SortEffect(engine::Object& effect, std::int32_t order);
    engine::Routine FadeLayerRoutine(std::int32_t LayerNo);

    engine::Ref<engine::Object> m_MiddleParents_;
    engine::Ref<engine::Object> m_BackParents_;
    ScenarioUtility::Params m_commands_;
    std::vector<EffectData> EffectPool_;
};

}  // namespace ScenarioScript

#pragma once
// The first effect after a combine or a transform: the chosen pieces (or the piece and its
// auxiliary material) go into the fire; at its end the second effect follows, on skip the result.

#include "engine/AnimationEventReceiver.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "state/SaveEquipment.h"

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

/// Main thread only. No input listener: "Ref_Skip" is wired by the view itself.
class AlchemyEffectBefor final : public ViewBase, public engine::AnimationEventReceiver {
public:
    static constexpr const char* ClassName = "AlchemyEffectBefor";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AlchemyEffect_Before";
    static constexpr const char* TemplatePath = "AlchemyEffect.prefab";

    /// Under the popup root, playing from its start step; nullptr (logged) when the template or the
    /// popup root is missing. selected: the chosen pieces in selection order (ten, or the one of a
    /// transform); combine: the resulting piece.
    static AlchemyEffectBefor* Create(std::vector<SaveEquipment> selected, SaveEquipment combine);

    /// The result at once, without the second effect; this view goes.
    void Skip();
    /// Animation events: the move and the absorb sounds, each at most once per material.
    void PlaySe();
    void PlayAfterSe();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    const std::vector<SaveEquipment>& Selected() const { return m_Selected; }
    const SaveEquipment& Combine() const { return m_Combine; }
    int PlaySeCount() const { return m_PlaySeCount; }
    int PlayAfterSeCount() const { return m_PlayAfterSeCount; }
    engine::Object* BgObj() const { return m_BgObj.Get(); }

protected:
    void SetUp() override;
    void Start() override;

private:
    engine::Routine FireEnumerator();

    std::vector<SaveEquipment> m_Selected;
    SaveEquipment m_Combine;
    int m_PlaySeCount = 0;
    int m_PlayAfterSeCount = 0;
    engine::Ref<engine::Object> m_BgObj;
    bool ended_ = false;
};

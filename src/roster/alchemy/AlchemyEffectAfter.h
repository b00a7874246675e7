#pragma once
// The second effect: the resulting piece comes up in the fire between two counter-rotating rays;
// at its end the result opens over it, on skip the result opens and this view goes.

#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "state/SaveEquipment.h"

namespace engine {
class Object;
}

/// Main thread only. No input listener: "Ref_Skip" is wired by the view itself.
class AlchemyEffectAfter final : public ViewBase {
public:
    static constexpr const char* ClassName = "AlchemyEffectAfter";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AlchemyEffect_After";
    static constexpr const char* TemplatePath = "AlchemyEffect.prefab";
    /// Degrees the rays turn each frame.
    static constexpr float RotationStep = 1.01f;
    /// Seconds the second fire takes to come up.
    static constexpr float SecondFireFadeSeconds = 3.0f;

    /// Under the popup root, playing from its start step; nullptr (logged) when the template or the
    /// popup root is missing.
    static AlchemyEffectAfter* Create(SaveEquipment combine);

    /// The result with this view as its base, and this view goes at once.
    void Skip();

    const SaveEquipment& Combine() const { return m_Combine; }
    float Rot() const { return rot; }
    /// The result has been opened over this view.
    bool ResultShown() const { return resultShown_; }

protected:
    void SetUp() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine WaitEnumerator();
    void ShowResult();

    SaveEquipment m_Combine;
    float rot = 0;
    bool resultShown_ = false;
};

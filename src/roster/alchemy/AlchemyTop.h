#pragma once
// The alchemy top scene: the way to the combine scene and the generate entry, which opens the recipe
// list of the alchemy shop over the scene and carries a "!" badge while that shop has new offers. A
// standing picture and a looping fire over the background; back goes home.

#include "roster/alchemy/AlchemyTop_NodeGroup.h"
#include "shell/ViewBase.h"

/// Main thread only.
class AlchemyTop final : public ViewBase {
public:
    static constexpr const char* Standing = "c00012";
    static constexpr const char* EffectBundlePath = "Download/Prefabs/Pack_pic0006_EnvEffect";
    static constexpr const char* EffectPath = "Download/Prefabs/Pack_pic0006_EnvEffect/pic0006_EnvEffect.prefab";
    /// The fire's root inside the background effect.
    static constexpr const char* FireRootName = "Ref_Effect_Fire";
    static constexpr int32_t FireEffectId = 50015;
    static constexpr const char* FireMaterial = "DefaultUIAddMaterial";
    static constexpr const char* FireMotion = "e50015";
    static constexpr const char* TransitionSe = "se_mnu_alchemy_transition";

    /// The generate entry's badge rebuilt from the shop's new offers: none or one.
    void Refresh();
    /// The generate entry: the recipe list of the first alchemy shop of the exchange table, the badge
    /// redrawn once it has gone. Nothing (logged) without such a shop or while the list cannot open.
    void OpenGenerate();

    AlchemyTop_NodeGroup NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void OnAfterAppear() override;
    void OnDestroy() override;

private:
    void BuildFire();

    AlchemyTop_NodeGroup m_NodeGroup;
};

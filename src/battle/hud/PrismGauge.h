#pragma once
// The party's prism stock on the battle screen: a bar with a glow over its filled part, three
// crystals that light at each burst's worth, the full-stock sign, and the touch area that starts a
// prism burst.

#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Sprite;
}  // namespace engine

/// Keeps nothing of its own: the stock is the battle record's, and the bar is the first gauge on the
/// object or its active descendants. The first gauge update compares against a full bar, so it puts
/// out every crystal above the fill. Main thread only.
class PrismGauge final : public engine::Component {
public:
    static constexpr int CrystalCount = 3;
    static constexpr const char* BarPath = "Node_P_Gauge/FrontGauge";
    static constexpr const char* GlowPath = "Node_P_Gauge/P_Gauge_Effect";
    static constexpr const char* BurstSignPath = "Node_Burst";
    static constexpr const char* FullEffectParentPath = "Full_Effect_pos";
    static constexpr const char* FullEffectPath = "Full_Effect_pos/e50011";
    /// Found below the battle view by name.
    static constexpr const char* TouchAreaName = "PrismGaugeTouchArea";
    static constexpr int CrystalFlashId = 50010;
    static constexpr int FullEffectId = 50011;
    static constexpr const char* BurstStartSe = "se_btl_prismBurst_start";
    static constexpr float GlowLoopTime = 0.75f;

    /// "Node_Crystal/Crystal_0k/Crystal_Charge", k from 1.
    static std::string CrystalChargePath(int k);
    /// "Node_Crystal_Effect/Effect_0k".
    static std::string CrystalEffectPath(int k);
    /// "Node_Crystal_Effect/Effect_0k_Anim".
    static std::string CrystalFlashParentPath(int k);
    /// "se_btl_prismGauge_0k".
    static std::string CrystalSe(int k);
    /// Bar fraction of crystal k: k / 3.
    static float CrystalRate(int k);

    /// Of the alive main members, those a tap bursts with that stock: in party order, neither stunned
    /// nor below 1 HP, as many as the stock pays for.
    static std::vector<engine::Object*> BurstMembers(std::vector<engine::Object*> alive, float stock);
    /// The tap: the members of BurstMembers burst unless a swap runs or no enemy can be targeted; a
    /// tap that bursts nobody plays nothing.
    static void OnTap();

protected:
    void Start() override;
    void Update() override;

private:
    /// The gauge's sprite callback: lights or puts out the crystals the bar crossed; keeps the sprite.
    static std::shared_ptr<engine::Sprite> OnCrystal(engine::Object& gauge, float prevRate, float newRate);
    /// The glow on, its alpha tween (re)started.
    static void StartGlow(engine::Object& gauge);
    static void ShowFull(engine::Object& gauge);
    static void SetCrystal(engine::Object& gauge, int k, bool lit);
};

#pragma once
// The main menu's header: the player's name, rank and soft currency, the equipped challenge title with
// its rank icons, the gems (redrawn every frame) and the experience and action-point gauge.

#include "engine/Ref.h"
#include "home/MainMenuArea.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ExpApGauge;

struct MainMenuHeader_NodeGroup {
    MainMenuHeader_NodeGroup() = default;
    explicit MainMenuHeader_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Text> PlayerNameText;         ///< "Ref_Name/Ref_Name"
    engine::Ref<engine::Text> ChallengeNameText;      ///< "Ref_Name/Ref_Text_ChallengeName"
    engine::Ref<engine::Object> ChallengeRankPosition;  ///< "Ref_Name/Ref_Text_ChallengeName/Ref_Icon_ChallengeRank"
    engine::Ref<engine::Text> RankText;               ///< "Ref_Rank/Ref_Rank"
    engine::Ref<engine::Text> GlintText;              ///< "Ref_Glint/Ref_Text"
    engine::Ref<engine::Button> GlintPurchaseButton;  ///< "Ref_JemLabel/Ref_button_jemplus"
    engine::Ref<engine::Object> ExpApGaugeNode;       ///< "Ref_ExpApGaugeNode"
    engine::Ref<engine::Button> TouchArea;            ///< "Ref_TouchArea_ChallengeSet"
};

class MainMenuHeader final : public MainMenuArea {
public:
    static constexpr const char* TemplatePath = "MainMenuHeader.prefab";
    static constexpr const char* GemTextPath = "Jem/Text";
    static constexpr int32_t GemDisplayMax = 99999999;

    /// Under parent (the scene root when nullptr) with its gauge, drawn; nullptr (logged) when the template cannot be loaded.
    static MainMenuHeader* Create(engine::Object* parent = nullptr);
    /// Redraws everything but the gems from the user-state mirror.
    void Refresh();
    MainMenuHeader_NodeGroup NodeGroup() const { return nodeGroup_; }
    ExpApGauge* Gauge() const { return gauge_.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    std::string AnimationFileName() const override { return "MainMenuHeader"; }
    void Update() override;

private:
    MainMenuHeader_NodeGroup nodeGroup_;
    engine::Ref<ExpApGauge> gauge_;
};

#pragma once
// The main menu's footer: the buttons to home, party, enhancement, shop, possessions, options and
// challenges, with the shop's exchange badge, the challenges' NEW label and their reward count.

#include "engine/Ref.h"
#include "home/MainMenuArea.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
}  // namespace engine
class Badge;

struct MainMenuFooter_NodeGroup {
    MainMenuFooter_NodeGroup() = default;
    explicit MainMenuFooter_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> BaseButton;                ///< "Ref_BaseButton"
    engine::Ref<engine::Button> PartyButton;               ///< "Ref_PartyButton"
    engine::Ref<engine::Button> EnhancementButton;         ///< "Ref_EnhancementButton"
    engine::Ref<engine::Button> ShopButton;                ///< "Ref_ShopButton"
    engine::Ref<engine::Object> ShopButtonBadgePosition;   ///< "Ref_ShopButtonBadgePosition"
    engine::Ref<engine::Button> ItemButton;                ///< "Ref_ItemButton"
    engine::Ref<engine::Button> OptionButton;              ///< "Ref_OptionButton"
    engine::Ref<engine::Button> ChallengeButton;           ///< "Ref_ChallengeButton"
    engine::Ref<engine::Object> ChallengeButtonNewPosition;    ///< "Ref_ChallengeButton/Ref_Icon_New"
    engine::Ref<engine::Object> ChallengeButtonBadgePosition;  ///< "Ref_ChallengeButton/Ref_Icon_Count"
};

class MainMenuFooter final : public MainMenuArea {
public:
    static constexpr const char* TemplatePath = "MainMenuFooter.prefab";

    /// Under parent (the scene root when nullptr) with its badges, drawn; nullptr (logged) when the template cannot be loaded.
    static MainMenuFooter* Create(engine::Object* parent = nullptr);
    /// Redraws the badges from the badge lists, dropping the expired entries first.
    void Refresh();
    MainMenuFooter_NodeGroup NodeGroup() const { return nodeGroup_; }
    Badge* ChallengeBadge() const { return challengeBadge_.Get(); }

    /// A count as a badge shows it: "99+" from 100 on.
    static std::string CountText(int32_t count);

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    std::string AnimationFileName() const override { return "MainMenuFooter"; }

private:
    MainMenuFooter_NodeGroup nodeGroup_;
    engine::Ref<Badge> challengeBadge_;
};

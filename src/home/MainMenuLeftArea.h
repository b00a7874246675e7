#pragma once
// The main menu's left area, on the home screen only: the notices button, the present box button with
// its count badge and the home banner carousel.

#include "engine/Ref.h"
#include "home/MainMenuArea.h"

#include <cstdint>

namespace engine {
class Button;
}  // namespace engine
class Badge;

struct MainMenuLeftArea_NodeGroup {
    MainMenuLeftArea_NodeGroup() = default;
    explicit MainMenuLeftArea_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> InformationButton;   ///< "Ref_Information/Ref_Button"
    engine::Ref<engine::Button> PresentBoxtButton;   ///< "Ref_Present/Ref_Button"
    engine::Ref<engine::Object> PresentBadgePosition;  ///< "Ref_Present/Ref_BadgePosition"
    engine::Ref<engine::Object> BannerPosition;      ///< "Ref_BannerPosition"
};

class MainMenuLeftArea final : public MainMenuArea {
public:
    static constexpr const char* TemplatePath = "MainMenuLeftArea.prefab";

    /// Under parent (the scene root when nullptr), expired presents dropped, with the banner and the present count; nullptr
    /// (logged) when the template cannot be loaded.
    static MainMenuLeftArea* Create(engine::Object* parent = nullptr);
    /// Replaces the present badge: none for 0 or less, "99+" from 100 on.
    void SetPresentCount(int32_t count);
    MainMenuLeftArea_NodeGroup NodeGroup() const { return nodeGroup_; }
    Badge* PresentBadge() const { return presentBadge_.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    std::string AnimationFileName() const override { return "MainMenuLeftArea"; }

private:
    MainMenuLeftArea_NodeGroup nodeGroup_;
    engine::Ref<Badge> presentBadge_;
};

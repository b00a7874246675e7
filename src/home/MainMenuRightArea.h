#pragma once
// The main menu's right area: the quest map, the gacha and the alchemy, locked until its unlock
// episode is cleared, with the alchemy's badge.

#include "engine/Ref.h"
#include "home/MainMenuArea.h"

namespace engine {
class Button;
}  // namespace engine

struct MainMenuRightArea_NodeGroup {
    MainMenuRightArea_NodeGroup() = default;
    explicit MainMenuRightArea_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> QuestButton;                ///< "Ref_QuestButton"
    engine::Ref<engine::Button> GuildButton;                ///< "Ref_GuildButton", the gacha
    engine::Ref<engine::Button> AlchemyButton;              ///< "Ref_AlchemyButton"
    engine::Ref<engine::Button> LockedAlchemyButton;        ///< "Ref_UnlockAlchemyButton"
    engine::Ref<engine::Object> AlchemyButtonBadgePosition;  ///< "Ref_AlchemyButtonBadgePosition"
};

class MainMenuRightArea final : public MainMenuArea {
public:
    static constexpr const char* TemplatePath = "MainMenuRightArea.prefab";
    static constexpr const char* GachaBgm = "bgm004";
    static constexpr const char* AlchemyBgm = "bgm005";

    /// Under parent (the scene root when nullptr) with the alchemy's lock and badge; nullptr (logged) when the template cannot
    /// be loaded.
    static MainMenuRightArea* Create(engine::Object* parent = nullptr);
    MainMenuRightArea_NodeGroup NodeGroup() const { return nodeGroup_; }
    /// Whether the alchemy's unlock episode is cleared; an episode the mirror lacks is not, and master
    /// data without an alchemy exchange leaves it locked.
    static bool IsAlchemyUnlocked();

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    std::string AnimationFileName() const override { return "MainMenuRightArea"; }

private:
    MainMenuRightArea_NodeGroup nodeGroup_;
};

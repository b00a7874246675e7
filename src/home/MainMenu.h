#pragma once
// The navigation overlay over every scene but the title, the battle, the story and the splash: a menu
// button that opens and closes the header, footer and side areas, a dimming board behind them, on the
// home screen the character change block, and the shop's appeal icons.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <vector>

class MainMenuFooter;
class MainMenuHeader;
class MainMenuLeftArea;
class MainMenuRightArea;

/// Other screens read it, so every path binds.
struct MainMenu_NodeGroup {
    MainMenu_NodeGroup() = default;
    explicit MainMenu_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> BlackBoard;             ///< "Ref_BlackBoard"
    engine::Ref<engine::Object> HeaderPosition;         ///< "Ref_HeaderPosition"
    engine::Ref<engine::Object> FooterPosition;         ///< "Ref_FooterPosition"
    engine::Ref<engine::Object> LeftAreaPosition;       ///< "Ref_LeftAreaPosition"
    engine::Ref<engine::Object> RightAreaPosition;      ///< "Ref_RightAreaPosition"
    engine::Ref<engine::Object> MenuButton;             ///< "Ref_MenuButton"
    engine::Ref<engine::Object> CharaChange;            ///< "Ref_Change", animation states "In" and "Out"
    engine::Ref<engine::Object> CharacterChangeIcon;    ///< "Ref_Change/CharaChangeIcon"
    engine::Ref<engine::Object> CharacterChangeButton;  ///< "Ref_Change/CharaChangeIcon/Button"
};

/// Open while its area views exist, also while their out-animations play. No animations of its own.
/// Main thread only.
class MainMenu final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_MainMenu";
    static constexpr const char* TemplatePath = "MainMenu.prefab";
    static constexpr const char* ObjectName = "MainMenu";
    static constexpr const char* AppealIconTemplate = "Download/UiScene/Pack_Common/AppealIcon/Ref_S_AppealIcon.prefab";
    static constexpr const char* AppealAnchorName = "Ref_AppealIcon7";
    /// The display id of the appeal icons that advertise shop packs.
    static constexpr int32_t SHOP_ID = 7;

    /// Under parent (the scene root when nullptr), named ObjectName, closed; nullptr (logged) when the template cannot be loaded.
    static MainMenu* Create(engine::Object* parent = nullptr);
    /// Clears the shop's appeal text even when already open.
    void Open();
    /// Without in-animations; leaves the appeal text and the scale as they are.
    void OpenImmediately();
    void Close();
    bool IsOpen() const;
    MainMenu_NodeGroup NodeGroup() const { return m_NodeGroup; }

    MainMenuHeader* Header() const { return m_Header.Get(); }
    MainMenuFooter* Footer() const { return m_Footer.Get(); }
    MainMenuLeftArea* LeftArea() const { return m_LeftArea.Get(); }
    MainMenuRightArea* RightArea() const { return m_RightArea.Get(); }
    /// The appeal icons the last open placed; emptied by a close.
    const std::vector<engine::Ref<engine::Object>>& AppealIcons() const { return m_appiel; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void OpenAreas(bool immediately);
    void CreateChildren();
    void AppealIcon();
    void CloseAppier();
    /// Places an appeal icon for the row under the anchor; false when the icon cannot be made.
    bool ShowAppealIcon(const std::string& text);

    MainMenu_NodeGroup m_NodeGroup;
    engine::Ref<MainMenuHeader> m_Header;
    engine::Ref<MainMenuFooter> m_Footer;
    engine::Ref<MainMenuLeftArea> m_LeftArea;
    engine::Ref<MainMenuRightArea> m_RightArea;
    std::vector<engine::Ref<engine::Object>> m_appiel;
};

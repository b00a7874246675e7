#pragma once
// The options hub: the popup from which the player reaches the profile, the friend screens, the story
// archive, the system settings, the data link, help, contact, the agreements, the credits, the purchase
// history, the platform achievements and the title. Each entry closes the hub and opens its screen;
// most of those screens bring a fresh hub back when they close.

#include "engine/Ref.h"
#include "quest/menus/QuestOptions.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

/// Every path lies below "Ref_PopUpWindow_Large/".
struct Option_NodeGroup {
    Option_NodeGroup() = default;
    explicit Option_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;            ///< "Ref_PopUpWindowFrame/Ref_PopUp_Close"
    engine::Ref<engine::Button> ProfileButton;          ///< "Ref_Button_Top/Ref_Button_Pofile"
    engine::Ref<engine::Button> FriendListButton;       ///< "Ref_Button_Top/Ref_Button_FriendList"
    engine::Ref<engine::Button> FriendSearchButton;     ///< "Ref_Button_Top/Ref_Button_FriendSearch"
    engine::Ref<engine::Button> ArchiveButton;          ///< "Ref_Button_Top/Ref_Button_Archive"
    engine::Ref<engine::Button> SystemsettingsButton;   ///< "Ref_Button_Top/Ref_Button_Systemsettings"
    engine::Ref<engine::Button> DatatransferButton;     ///< "Ref_Button_Top/Ref_Button_Datatransfer"
    engine::Ref<engine::Button> HelpButton;             ///< "Ref_Button_Top/Ref_Button_Help"
    engine::Ref<engine::Button> ContactButton;          ///< "Ref_Button_Top/Ref_Contact"
    engine::Ref<engine::Button> AgreementsButton;       ///< "Ref_Button_Top/Ref_Button_Agreements"
    engine::Ref<engine::Button> PurchaseHistoryButton;  ///< "Ref_Button_Top/Ref_Button_PurchaseHistory"
    engine::Ref<engine::Button> CreditButton;           ///< "Ref_Button_Top/Ref_Button_Credit"
    engine::Ref<engine::Button> AchievementGCButton;    ///< "Ref_Button_Top/Ref_Achievement/Ref_GameCenter"
    engine::Ref<engine::Button> AchievementGPGSButton;  ///< "Ref_Button_Top/Ref_Achievement/Ref_GPGS"
    engine::Ref<engine::Button> TitleButton;            ///< "Ref_Button_Top/Ref_Title"
};

/// Main thread only. Created for each opening and gone once it has disappeared; it keeps no state.
class Option final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Option";
    static constexpr const char* TemplatePath = "Option.prefab";

    /// Under the popup root with the Game Center achievement button hidden, not shown yet; nullptr
    /// (logged) when the template cannot be loaded.
    static Option* Create();

    /// The hub disappears.
    void OnCloseButton();
    /// The entries: each starts the hub's disappearing, then opens its screen.
    void OnProfileButton();
    void OnFriendListButton();
    void OnFriendSearchButton();
    void OnArchiveButton();
    void OnSystemsettingsButton();
    void OnDatatransferButton();
    void OnHelpButton();
    void OnContactButton();
    void OnAgreementsButton();
    void OnCreditButton();
    /// The purchase history once "shop/getBillingInfo" has answered; a failed request opens nothing.
    void OnPurchaseHistoryButton();
    /// The platform achievements; the hub stays.
    void OnAchievementButton();
    /// The hub disappears and the title scene follows, not forced.
    void OnTitleButton();

    const Option_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    Option_NodeGroup m_NodeGroup;
};

/// The hub the screens opened from it return to, registered at start-up (SetQuestOptions).
class OptionHubAnswer final : public QuestOptions {
public:
    ViewBase* CreateOption() override { return Option::Create(); }
};

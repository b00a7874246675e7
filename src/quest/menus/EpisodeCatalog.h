#pragma once
// The episode catalog: a popup with the Main, Chara, Event and Extra tabs over one page position,
// either the challengeable list of the quest map or the story archive of the options menu.

#include "engine/Ref.h"
#include "quest/menus/EpisodeCatalogForm.h"
#include "quest/menus/EpisodeCatalogTab.h"
#include "shell/PopupBase.h"

#include <map>

struct EpisodeCatalog_NodeGroup {
    EpisodeCatalog_NodeGroup() = default;
    explicit EpisodeCatalog_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;              ///< "Ref_Popup_Close"
    engine::Ref<engine::Object> ChallengeableListLabel;   ///< "Ref_TitleLabel_EpisodeCatalog"
    engine::Ref<engine::Object> ScenarioListLabel;        ///< "Ref_TitleLabel_Archive"
    std::map<EpisodeCatalogTab, engine::Ref<engine::Object>> Tabs;          ///< "Ref_Tab/Ref_Tab_Main" ...
    std::map<EpisodeCatalogTab, engine::Ref<engine::Object>> ActiveTabs;    ///< ".../Ref_Tab_Main_On" ...
    /// The tab buttons: ".../Ref_Tab_Main_Off" ...
    std::map<EpisodeCatalogTab, engine::Ref<engine::Object>> InactiveTabs;
    engine::Ref<engine::Object> PagePosition;             ///< "Ref_PagePosition"
};

/// Main thread only. The first page is built once the popup has appeared; each tab switch replaces
/// the page, and tab taps are refused while a switch runs.
class EpisodeCatalog final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EpisodeCatalog";
    static constexpr const char* TemplatePath = "EpisodeCatalog.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static EpisodeCatalog* Create(EpisodeCatalogForm form, EpisodeCatalogTab tab);

    void SwitchTab(EpisodeCatalogTab tab);
    engine::Routine SwitchTabEnumerator(EpisodeCatalogTab tab);
    /// Closes the catalog; the archive then opens the options menu.
    void OnCloseButtonClick();

    EpisodeCatalog_NodeGroup NodeGroup() const { return m_NodeGroup; }
    EpisodeCatalogForm Form() const { return m_Form; }
    EpisodeCatalogTab Tab() const { return m_Tab; }
    bool IsSwitchingTab() const { return IsRunningEnumerator(m_SwitchTabEnumerator); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;

private:
    /// Each tab's "_On" node shown for the tab, its "_Off" node for the others; no Extra in the archive.
    void SetTabLook(EpisodeCatalogTab tab);

    EpisodeCatalog_NodeGroup m_NodeGroup;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
    EpisodeCatalogTab m_Tab = EpisodeCatalogTab::Main;
    Enumerator m_SwitchTabEnumerator;
};

#pragma once
// The present box scene: two server-paged tabs of the presents waiting (without and with expiry) and
// the local log of those received on this device in the last three days, received one by one or a
// page at a time.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/present/PresentBoxRules.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>
#include <memory>

class Badge;
class PresentBoxListPage;
class SavePresent;
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

struct PresentBox_NodeGroup {
    PresentBox_NodeGroup() = default;
    explicit PresentBox_NodeGroup(const engine::Object& root);

    /// By PresentBoxTab.
    std::array<engine::Ref<engine::Object>, 3> ActiveTabs;
    std::array<engine::Ref<engine::Button>, 3> InactiveTabs;
    /// LimitlessList and LimitedList.
    std::array<engine::Ref<engine::Object>, 2> BadgePositions;
    engine::Ref<engine::Button> BackButton;      ///< "Ref_Button/Ref_button_back"
    engine::Ref<engine::Button> GetButton;       ///< "Ref_Button/Ref_GetButton"
    engine::Ref<engine::Object> LogNoteText;     ///< "Ref_text_to_presentbox_recorddeletion"
    engine::Ref<engine::Object> LimitonText;     ///< "Ref_text_to_presentbox_recorddeletion_limiton"
    engine::Ref<engine::Object> PagePosition;    ///< "Ref_PagePosition"
    engine::Ref<engine::Object> Pager;           ///< "Ref_Pager"
    engine::Ref<engine::Button> PagerPrev;       ///< "Ref_Pager/Ref_arrow_L"
    engine::Ref<engine::Button> PagerNext;       ///< "Ref_Pager/Ref_arrow_R"
    engine::Ref<engine::Text> PageText;          ///< "Ref_Pager/Ref_Pager_Count_Text"
    engine::Ref<engine::Text> PageCountText;     ///< "Ref_Pager/Ref_Pager_LimitCount_Text"
};

/// Main thread only. The view of the scene PresentBox, built by the scene manager.
class PresentBox final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_PresentBox";
    static constexpr int32_t MAX_ITEM_COUNT_IN_PAGE = PresentBoxRules::MAX_ITEM_COUNT_IN_PAGE;
    static constexpr int32_t MAX_RECEIVED_ITEM = PresentBoxRules::MAX_RECEIVED_ITEM;

    /// The shown box; nullptr outside its scene.
    static PresentBox* Shown();

    /// Shows the page of the tab, through "present/list" for the server tabs. Nothing while a page
    /// switch runs; tab and page are stored before the request goes.
    void GetPresentList(int32_t page, PresentBoxTab tab);
    /// Shows the page without a request.
    void SwitchPage(int32_t page, PresentBoxTab tab);
    /// Tabs, badges, notes and pager from the counts; lowers the page to the page count.
    void Refresh();
    void ReceivePresent(const std::shared_ptr<SavePresent>& present);
    void StartPresentReceiveRequest(SaveData::List<SavePresent> presents);
    /// The receivable presents of the shown page; nothing while a page switch runs.
    void RecivePresentsInPage();
    void OnBackButtonClick();
    void SwitchToNextPage();
    void SwitchToPrevPage();

    PresentBoxTab Tab() const { return m_Tab; }
    int32_t Page() const { return m_Page; }
    bool IsSwitching() const;
    /// The page under the page position; nullptr before the first one.
    PresentBoxListPage* CurrentPage() const { return m_CurrentPage.Get(); }
    const SaveData::List<SavePresent>& ReceiveTargets() const { return m_ReceiveTargets; }
    engine::Vector2 OriginalGetButtonSize() const { return m_OriginalGetButtonSize; }
    const PresentBox_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;

private:
    engine::Routine SwitchTabEnumerator();
    void StartSwitch();
    /// Loads the shown page again after a receive, once a running page switch has ended.
    void ReloadPage();
    engine::Routine ReloadAfterSwitch();

    PresentBox_NodeGroup m_NodeGroup;
    PresentBoxTab m_Tab = PresentBoxTab::LimitlessList;
    int32_t m_Page = 1;
    SaveData::List<SavePresent> m_ReceiveTargets;
    Enumerator m_SwitchTabEnumerator;
    engine::Vector2 m_OriginalGetButtonSize{};
    std::array<engine::Ref<Badge>, 2> m_Badges;
    engine::Ref<PresentBoxListPage> m_CurrentPage;
};

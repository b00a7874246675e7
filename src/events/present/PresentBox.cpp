/*
 * Drives the present box scene: which tab and page are shown, the server load behind them and the
 * receiving of presents. A load stores the tab and page, asks the server where the tab needs it,
 * updates tabs, badges and pager from the counts, and then starts a coroutine that swaps the old
 * list page for a new one. A receive ends in a refresh and a reload. Refresh runs before the swap
 * or reload because it may lower m_Page, from which the offset is computed.
 */
#include "events/present/PresentBox.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/PresentBox_InputListener.h"
#include "events/present/PresentReceive.h"
#include "events/present/ReceiveResultPopups.h"
#include "net/ResponseData.h"
#include "net/RewardRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "shell/Badge.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/possession/SaveDataPresents.h"
#include "state/progress/QuestProgressClock.h"
#include "ui/ThumNodes.h"

#include <string>
#include <utility>

// The arrays follow the values of PresentBoxTab, since Refresh indexes them by tab; a reordering
// here would light the wrong tab. The received log has no badge, hence two badge positions.
PresentBox_NodeGroup::PresentBox_NodeGroup(const engine::Object& root)
    : ActiveTabs{root.Find("Ref_Tab/Ref_LimitNoneTab_Active"), root.Find("Ref_Tab/Ref_LimitonTab_Active"),
                 root.Find("Ref_Tab/Ref_HistoryTab_Active")},
      InactiveTabs{FindNodeComponent<engine::Button>(root, "Ref_Tab/Ref_LimitNoneTab_Inactive"),
                   FindNodeComponent<engine::Button>(root, "Ref_Tab/Ref_LimitonTab_Inactive"),
                   FindNodeComponent<engine::Button>(root, "Ref_Tab/Ref_HistoryTab_Inactive")},
      BadgePositions{root.Find("Ref_Tab/Ref_LimitNoneBadgePosition"), root.Find("Ref_Tab/Ref_LimitonBadgePosition")},
      BackButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_button_back")),
      GetButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_GetButton")),
      LogNoteText(root.Find("Ref_text_to_presentbox_recorddeletion")),
      LimitonText(root.Find("Ref_text_to_presentbox_recorddeletion_limiton")),
      PagePosition(root.Find("Ref_PagePosition")),
      Pager(root.Find("Ref_Pager")),
      PagerPrev(FindNodeComponent<engine::Button>(root, "Ref_Pager/Ref_arrow_L")),
      PagerNext(FindNodeComponent<engine::Button>(root, "Ref_Pager/Ref_arrow_R")),
      PageText(FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_Count_Text")),
      PageCountText(FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_LimitCount_Text")) {}

PresentBox* PresentBox::Shown() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* view = scenes ? scenes->SceneView(SceneList::Scene::PresentBox) : nullptr;
    return view ? view->GetComponent<PresentBox>() : nullptr;
}

std::optional<InputListenerClass> PresentBox::InputListenerType() const {
    return InputListenerClass::Of<PresentBox_InputListener>();
}

void PresentBox::Start() {
    ViewBase::Start();
    m_NodeGroup = PresentBox_NodeGroup(GetObject());
    // Must be read before the first Refresh: the received tab sets the button's size to zero, and
    // the other tabs restore it from this value.
    if (engine::Button* get = m_NodeGroup.GetButton.Get())
        if (const auto* rect = get->GetObject().GetComponent<engine::RectTransform>()) m_OriginalGetButtonSize = rect->SizeDelta();
    PresentBoxRules::LoadReceivedLog(GetQuestProgressClock().GetApplicationTime());
    for (std::size_t i = 0; i < m_Badges.size(); ++i) {
        Badge* badge = Badge::Create("!");
        // A badge that could not be made leaves an empty entry, which Refresh skips; the others
        // stay hidden until Refresh sees a count above zero.
        if (!badge) continue;
        badge->GetObject().SetParent(m_NodeGroup.BadgePositions[i].Get(), false);
        badge->GetObject().SetActive(false);
        m_Badges[i] = badge;
    }
    // OpeningTab gives one of the two server tabs, so the first page goes through a request; the
    // view itself appears separately, once the fade ends.
    GetPresentList(1, PresentBoxRules::OpeningTab(SaveData::PresentBadge()));
    const engine::Ref<PresentBox> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        Appear();
    }
}

bool PresentBox::IsSwitching() const { return m_SwitchTabEnumerator && IsRunningEnumerator(m_SwitchTabEnumerator); }

void PresentBox::GetPresentList(int32_t page, PresentBoxTab tab) {
    if (IsSwitching()) return;
    m_Tab = tab;
    m_Page = page;
    if (tab == PresentBoxTab::ReceivedList) {
        SwitchPage(page, tab);
        return;
    }
    net::wire::PresentBoxRequest body;
    body.limit = MAX_ITEM_COUNT_IN_PAGE;
    // Pages count from 1 and the offset from 0: page 3 asks for offset 40. The target is the tab's
    // value plus one, so LimitlessList sends 1 and LimitedList 2.
    body.offset = MAX_ITEM_COUNT_IN_PAGE * (page - 1);
    body.target = static_cast<int32_t>(tab) + 1;
    auto indicator = NetworkIndicator::Create("present/list", net::WriteRecord(body));
    const engine::Ref<PresentBox> self = this;
    indicator->SetSuccessAction([self](NetworkIndicator& answered) {
        if (!self) return;
        if (const net::wire::ResponseData* data = answered.ReceivedData()) {
            if (auto stored = SaveDataPresents::OverwriteNotReceivedPresentList(data->UserPresentList); !stored)
                engine::Log(engine::LogLevel::Warning, "present box: the page is kept: " + stored.Error());
        }
        // Reached also when the answer held no data or could not be stored; the page is then built
        // from the list at hand.
        self->Refresh();
        self->StartSwitch();
    });
    indicator->Appear();
}

void PresentBox::SwitchPage(int32_t page, PresentBoxTab tab) {
    if (IsSwitching()) return;
    m_Tab = tab;
    m_Page = page;
    Refresh();
    StartSwitch();
}

void PresentBox::Refresh() {
    for (std::size_t i = 0; i < m_NodeGroup.ActiveTabs.size(); ++i) {
        const bool selected = static_cast<std::size_t>(m_Tab) == i;
        thumbnail::SetActive(m_NodeGroup.ActiveTabs[i].Get(), selected);
        if (engine::Button* inactive = m_NodeGroup.InactiveTabs[i].Get()) thumbnail::SetActive(&inactive->GetObject(), !selected);
    }
    const auto& badge = SaveData::PresentBadge();
    if (Badge* limitless = m_Badges[0].Get()) thumbnail::SetActive(&limitless->GetObject(), badge.limit_less > 0);
    if (Badge* limited = m_Badges[1].Get()) thumbnail::SetActive(&limited->GetObject(), badge.limited > 0);
    // The button is hidden by a zero size while its object stays active; leaving the received tab
    // gives back the size saved in Start.
    if (engine::Button* get = m_NodeGroup.GetButton.Get())
        if (auto* rect = get->GetObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(m_Tab == PresentBoxTab::ReceivedList ? engine::Vector2{0, 0} : m_OriginalGetButtonSize);
    thumbnail::SetActive(m_NodeGroup.LimitonText.Get(), m_Tab == PresentBoxTab::LimitedList);
    thumbnail::SetActive(m_NodeGroup.LogNoteText.Get(), m_Tab == PresentBoxTab::ReceivedList);
    // The count rests on the badge or the log, not on the rows loaded: 45 limited presents give 3
    // pages. When a receive empties the last page, say page 3 as 41 presents become 40, m_Page
    // drops to 2 before the reload asks for it.
    const int32_t pages = PresentBoxRules::PageCount(m_Tab);
    if (m_Page > pages) m_Page = pages;
    thumbnail::SetActive(m_NodeGroup.Pager.Get(), pages > 1);
    if (engine::Text* text = m_NodeGroup.PageText.Get()) text->SetText(std::to_string(m_Page));
    if (engine::Text* text = m_NodeGroup.PageCountText.Get()) text->SetText(std::to_string(pages));
    if (engine::Button* prev = m_NodeGroup.PagerPrev.Get()) thumbnail::SetActive(&prev->GetObject(), m_Page > 1);
    if (engine::Button* next = m_NodeGroup.PagerNext.Get()) thumbnail::SetActive(&next->GetObject(), m_Page < pages);
}

void PresentBox::StartSwitch() { m_SwitchTabEnumerator = StartEnumerator(SwitchTabEnumerator()); }

// Swaps the list pages in sequence: the old one disappears and leaves the page position, then the
// new one is made and appears. The closing wait keeps IsSwitching true until the new page has
// finished appearing, so GetPresentList and SwitchPage do nothing until then.
engine::Routine PresentBox::SwitchTabEnumerator() {
    engine::Ref<PresentBoxListPage> old = m_CurrentPage;
    if (old) {
        old->Disappear();
        // The page may be destroyed during the wait; the emptied Ref ends it as well.
        co_await engine::WaitUntil{[&old] { return !old || !old->IsRunningDisappearEnumeartor(); }};
        // Its disappear sequence destroyed it at the frame's end; it leaves the page position now.
        if (PresentBoxListPage* left = old.Get()) left->GetObject().SetParent(nullptr, false);
    }
    const engine::Ref<PresentBox> self = this;
    // The offset matters for the received log alone, since the server tabs hold just the fetched
    // page. m_Tab and m_Page are read here, after the wait.
    PresentBoxListPage* page = PresentBoxListPage::Create(
        m_Tab, MAX_ITEM_COUNT_IN_PAGE, MAX_ITEM_COUNT_IN_PAGE * (m_Page - 1), m_NodeGroup.PagePosition.Get(),
        [self](const std::shared_ptr<SavePresent>& present) {
            if (self) self->ReceivePresent(present);
        });
    // Stored even when null: after a failed creation RecivePresentsInPage finds no page and does
    // nothing.
    m_CurrentPage = page;
    if (!page) co_return;
    // Receiving a whole page needs at least one present that fits its holding cap, so the button
    // is disabled on a page without one.
    if (engine::Button* get = m_NodeGroup.GetButton.Get())
        get->SetInteractable(m_Tab != PresentBoxTab::ReceivedList && !page->GetSelectableItems().empty());
    engine::Ref<PresentBoxListPage> shown = page;
    page->Appear();
    co_await engine::WaitUntil{[&shown] { return !shown || !shown->IsRunningAppearEnumeartor(); }};
}

void PresentBox::ReceivePresent(const std::shared_ptr<SavePresent>& present) {
    if (present) StartPresentReceiveRequest({present});
}

void PresentBox::RecivePresentsInPage() {
    if (IsSwitching()) return;
    if (PresentBoxListPage* page = m_CurrentPage.Get()) StartPresentReceiveRequest(page->GetSelectableItems());
}

void PresentBox::StartPresentReceiveRequest(SaveData::List<SavePresent> presents) {
    m_ReceiveTargets = std::move(presents);
    const engine::Ref<PresentBox> self = this;
    PresentReceive::Start(m_ReceiveTargets, [self](const PresentBoxRules::ReceiveOutcome& outcome) {
        // The popup comes before the check of self, so the result is shown even when the box is
        // gone by then.
        if (PresentReceiveResult* popup =
                PresentReceiveResult::Create(outcome.shownRewards, static_cast<int32_t>(outcome.expired.size()),
                                             outcome.notReceivedItemExists, outcome.deletedItemExists))
            popup->Appear();
        if (!self) return;
        self->Refresh();
        self->ReloadPage();
    });
}

void PresentBox::ReloadPage() {
    if (!IsSwitching()) {
        GetPresentList(m_Page, m_Tab);
        return;
    }
    // A page switch ignores a load: the received rows would stay on the page, still to be tapped.
    StartEnumerator(ReloadAfterSwitch());
}

engine::Routine PresentBox::ReloadAfterSwitch() {
    const engine::Ref<PresentBox> self = this;
    // Waits for the switch to end or the box to go. Tab and page are read afterwards, so the
    // reload is for the page then shown, not the one the receive started from.
    co_await engine::WaitUntil{[&self] { return !self || !self->IsSwitching(); }};
    if (self) self->GetPresentList(self->m_Page, self->m_Tab);
}

void PresentBox::OnBackButtonClick() {
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::MyPage);
}

void PresentBox::SwitchToNextPage() { GetPresentList(m_Page + 1, m_Tab); }

void PresentBox::SwitchToPrevPage() { GetPresentList(m_Page - 1, m_Tab); }

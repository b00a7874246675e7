/*
 * Runs the popup that lists followed users and followers page by page. SwitchPage fixes the page
 * and tab and sends the request; the answer goes into the SaveData lists and the counts, and only
 * then does the SwitchTabEnumerator routine replace the page view. Refresh comes last and draws
 * the pager, the counts and the row display from the members, so it can also be called alone after
 * a profile closes or the display changes.
 */
#include "home/friends/FriendList.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/friends/FriendList_InputListener.h"
#include "home/friends/Profile.h"
#include "net/FriendRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/menus/QuestOptions.h"
#include "shell/CommunicationErrorNotice.h"
#include "shell/PageSwap.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/possession/PossessionOverwrites.h"

#include <exception>
#include <string>
#include <utility>

namespace {

void FriendListShow(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

void FriendListSetText(const engine::Ref<engine::Text>& node, const std::string& text) {
    if (engine::Text* label = node.Get()) label->SetText(text);
}

FriendList* FriendListOfScene() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<FriendList>() : nullptr;
}

}  // namespace

FriendList_NodeGroup::FriendList_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_button_common_close")),
      DispButton(FindNodeComponent<engine::Button>(root, "Ref_DispButton")),
      PagePosition(root.Find("Ref_PagePosition")),
      FollowCountText(FindNodeComponent<engine::Text>(root, "Ref_FollowTab_Active/Ref_Followcount")),
      MaxFollowCountText(FindNodeComponent<engine::Text>(root, "Ref_FollowTab_Active/Ref_Followlimitcount")),
      FollowerCountText(FindNodeComponent<engine::Text>(root, "Ref_FollowerTab_Active/Ref_Followercount")),
      MaxFollowerCountText(FindNodeComponent<engine::Text>(root, "Ref_FollowerTab_Active/Ref_Followerlimitcount")) {
    ActiveTabs[FriendListTab::Follow] = root.Find("Ref_FollowTab_Active");
    ActiveTabs[FriendListTab::Follower] = root.Find("Ref_FollowerTab_Active");
    InactiveTabs[FriendListTab::Follow] = root.Find("Ref_FollowTab_Inactive");
    InactiveTabs[FriendListTab::Follower] = root.Find("Ref_FollowerTab_Inactive");
    Pager.Root = root.Find("Ref_Pager");
    Pager.PrevPageButton = FindNodeComponent<engine::Button>(root, "Ref_Pager/Ref_arrow_L");
    Pager.NextPageButton = FindNodeComponent<engine::Button>(root, "Ref_Pager/Ref_arrow_R");
    Pager.PageText = FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_Count_Text");
    Pager.MaxPageText = FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_LimitCount_Text");
}

FriendList* FriendList::Create() {
    FriendList* popup = CreateView<FriendList>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = FriendList_NodeGroup(popup->GetObject());
    // Draws the initial tab at once. The follow count is blanked and the pager hidden because
    // their numbers are unknown until the first answer has led to Refresh.
    popup->ShowTabs();
    FriendListSetText(popup->m_NodeGroup.FollowCountText, "");
    FriendListShow(popup->m_NodeGroup.Pager.Root, false);
    return popup;
}

int32_t FriendList::PageCountOf(int32_t count) {
    // An exact multiple must not add an empty page. If a page held 20 rows, 40 entries would give
    // 40 / 20 = 2, while 41 would give 2 + 1 = 3. Zero or a negative count gives 1, so there is at
    // least one page.
    if (count > 0 && count % MAX_ITEM_COUNT_IN_PAGE == 0) return count / MAX_ITEM_COUNT_IN_PAGE;
    return std::max(count, 0) / MAX_ITEM_COUNT_IN_PAGE + 1;
}

void FriendList::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    // The first request waits until the popup has appeared. Pages count from 1.
    SwitchPage(1, FriendListTab::Follow);
}

bool FriendList::IsSwitchingPage() const {
    return m_SwitchTabEnumerator && IsRunningEnumerator(m_SwitchTabEnumerator);
}

void FriendList::ShowTabs() {
    for (const auto& [tab, active] : m_NodeGroup.ActiveTabs) FriendListShow(active, tab == m_Tab);
    for (const auto& [tab, inactive] : m_NodeGroup.InactiveTabs) FriendListShow(inactive, tab != m_Tab);
}

void FriendList::SwitchPage(int32_t page, FriendListTab tab) {
    // A switch during the swap would change m_Tab and m_Page under the running routine, which
    // reads them after its waits, so the call is dropped.
    if (IsSwitchingPage()) return;
    m_Page = page;
    m_Tab = tab;
    ShowTabs();
    StartFriendListRequest();
}

void FriendList::StartFriendListRequest() {
    using net::wire::FriendListTarget;
    net::wire::FriendListRequest body;
    body.limit = MAX_ITEM_COUNT_IN_PAGE;
    // Turns the page, counted from 1, into a row offset: page 1 starts at 0, page 3 skips two full
    // pages.
    body.offset = MAX_ITEM_COUNT_IN_PAGE * (m_Page - 1);
    body.target = static_cast<int32_t>(m_Tab == FriendListTab::Follower ? FriendListTarget::FollowerListOrderFollowerTime
                                                                         : FriendListTarget::FollowListOrderFollowTime);
    body.option = static_cast<int32_t>(net::wire::FriendListOption::None);
    // Kept for the answer, because StoreFriendListAnswer decides by it which list and count to
    // replace.
    m_RequestTarget = body.target;
    auto indicator = NetworkIndicator::Create("friend/list", net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<FriendList>(this)](NetworkIndicator& done) {
        if (!self) return;
        if (const net::wire::ResponseData* answer = done.ReceivedData()) self->OnFriendListRequestSuccess(*answer);
    });
    indicator->Appear();
}

void FriendList::OnFriendListRequestSuccess(const net::wire::ResponseData& answer) {
    using net::wire::FriendListTarget;
    try {
        StoreFriendListAnswer(answer);
    } catch (const std::exception& error) {
        // The page and the counts stay those of the last answer, as after a failed request.
        engine::Log(engine::LogLevel::Error, std::string("friend list: the answer cannot be stored: ") + error.what());
        OpenCommunicationErrorNotice();
        return;
    }
    // Started only after the lists are stored; on a failure the return above leaves the present
    // page view in place.
    m_SwitchTabEnumerator = StartEnumerator(SwitchTabEnumerator());
}

void FriendList::StoreFriendListAnswer(const net::wire::ResponseData& answer) {
    using net::wire::FriendListTarget;
    // The target is read as bit flags, so a target with both bits set would replace both lists.
    const bool follows = m_RequestTarget & static_cast<int32_t>(FriendListTarget::FollowListOrderFollowTime);
    const bool followers = m_RequestTarget & static_cast<int32_t>(FriendListTarget::FollowerListOrderFollowerTime);
    // Copies are taken before anything is cleared. If an overwrite throws halfway, both lists go
    // back to these, so no emptied or half-filled list is left behind.
    SaveData::List<SaveFriendDetail> keptFollows = SaveData::FollowUserList();
    SaveData::List<SaveFriendDetail> keptFollowers = SaveData::FollowerUserList();
    try {
        if (follows) {
            SaveData::FollowUserList().clear();
            PossessionOverwrites::OverwriteFollowUserList(answer.FollowListOrderFollowTime);
        }
        if (followers) {
            SaveData::FollowerUserList().clear();
            PossessionOverwrites::OverwriteFollowerUserList(answer.FollowerListOrderFollowerTime);
        }
    } catch (...) {
        SaveData::FollowUserList() = std::move(keptFollows);
        SaveData::FollowerUserList() = std::move(keptFollowers);
        throw;
    }
    // Reached only when nothing threw, so a count changes together with its list.
    if (follows) m_FollowCount = answer.FollowCount;
    if (followers) m_FollowerCount = answer.FollowerCount;
}

FriendListPage* FriendList::PageView() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    // The shown page is not held in a member; it is the first child here that carries a
    // FriendListPage.
    for (engine::Object* child : position->Children())
        if (auto* page = child->GetComponent<FriendListPage>()) return page;
    return nullptr;
}

engine::Routine FriendList::SwitchTabEnumerator() {
    // Waits for the old view to be taken away before the new one is made. PageView returns the
    // first page it finds, so a leftover one could be taken for the new one.
    co_await DisappearAndDetach(PageView());
    FriendListPage* page = FriendListPage::Create(m_Tab, m_Display, m_NodeGroup.PagePosition.Get());
    if (!page) co_return;
    // Captures nothing: the list is looked up when the profile closes, as it may itself be gone by
    // then.
    page->SetItemClickAction([](FriendListItem& row) {
        OpenFriendProfile(row.FriendDetail(), [] {
            if (FriendList* list = FriendListOfScene()) list->Refresh();
        });
    });
    const engine::Ref<FriendListPage> held(page);
    // The flag is shared because the page's actions may outlive this routine. Destruction sets it
    // too; otherwise a page destroyed before it appeared would keep the loop below waiting
    // forever.
    auto shown = std::make_shared<bool>(false);
    page->AddAfterAppearAction([shown](ViewBase&) { *shown = true; });
    page->AddDestroyAction([shown](ViewBase&) { *shown = true; });
    page->Appear();
    while (!*shown) co_await engine::NextFrame{};
    if (held) Refresh();
}

void FriendList::Refresh() {
    const int32_t count = m_Tab == FriendListTab::Follow ? m_FollowCount : m_FollowerCount;
    // The server's pages stand: a count that shrank below the shown page raises the page count to it.
    const int32_t pages = std::max(PageCountOf(count), m_Page);
    const FriendList_NodeGroup::PagerNodes& pager = m_NodeGroup.Pager;
    FriendListShow(pager.Root, true);
    FriendListSetText(pager.PageText, std::to_string(m_Page));
    FriendListSetText(pager.MaxPageText, std::to_string(pages));
    // If the count gives 1 page while page 2 is shown, pages becomes 2: the previous arrow shows
    // and the next one, by 2 < 2, does not.
    if (engine::Button* prev = pager.PrevPageButton.Get()) prev->GetObject().SetActive(m_Page > 1);
    if (engine::Button* next = pager.NextPageButton.Get()) next->GetObject().SetActive(m_Page < pages);
    if (FriendListPage* page = PageView()) page->SwitchDisplay(m_Display);
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    FriendListSetText(m_NodeGroup.FollowCountText, std::to_string(m_FollowCount));
    FriendListSetText(m_NodeGroup.MaxFollowCountText, std::to_string(user ? user->MaxFollwCnt : 0));
    FriendListSetText(m_NodeGroup.FollowerCountText, std::to_string(m_FollowerCount));
    FriendListSetText(m_NodeGroup.MaxFollowerCountText, std::to_string(user ? user->MaxFollwerCnt : 0));
}

void FriendList::SwitchDisplay() {
    // Steps through three displays and wraps: 2 gives (2 + 1) % 3 = 0. The choice stays in
    // m_Display, so pages made later start with it.
    m_Display = static_cast<FriendListItemDisplay>((static_cast<int32_t>(m_Display) + 1) % 3);
    Refresh();
}

void FriendList::OnCloseButtonClick() {
    Disappear();
    if (ViewBase* option = GetQuestOptions().CreateOption()) option->Appear();
}

std::optional<InputListenerClass> FriendList::InputListenerType() const {
    return InputListenerClass::Of<FriendList_InputListener>();
}

void OpenFriendProfile(const std::shared_ptr<SaveFriendDetail>& detail, std::function<void()> afterClose) {
    // Without a detail, or when no profile can be made, nothing opens and afterClose is not run.
    if (!detail) return;
    Profile* profile = Profile::Create(detail, Profile::OpenType::EtcOpen);
    if (!profile) return;
    profile->AddAfterDisappearAction([afterClose = std::move(afterClose)](ViewBase&) {
        if (afterClose) afterClose();
    });
    profile->Appear();
}

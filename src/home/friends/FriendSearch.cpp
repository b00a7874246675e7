/*
 * Runs the popup that finds players, either from a recommended list or by a typed id. Once the
 * popup has appeared it asks for the recommended players; the answer is stored in SaveData and
 * opens the recommend tab. SwitchTab updates the tab nodes and starts a coroutine that removes the
 * old page before it builds the new one under PagePosition. Pages come and go with the tabs, so
 * the chosen tab and display mode live in the popup.
 */
#include "home/friends/FriendSearch.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendSearch_InputListener.h"
#include "net/FriendRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/menus/QuestOptions.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommunicationErrorNotice.h"
#include "shell/PageSwap.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/possession/PossessionOverwrites.h"
#include "ui/ClipBoard.h"

#include <charconv>
#include <exception>
#include <utility>

namespace {

void FriendSearchShow(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

}  // namespace

// The empty text is decided here from the list as it stands, and Refresh does not touch it; the
// next switch to this tab builds a new page and decides it again.
FriendSearchByRecommendPage* FriendSearchByRecommendPage::Create(FriendListItemDisplay display, engine::Object* parent) {
    auto* page = CreateView<FriendSearchByRecommendPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->m_EmptyRecommendText = page->GetObject().Find("Ref_EmptyText/Ref_EmptyRecommendText");
    FriendSearchShow(page->m_EmptyRecommendText, SaveData::RecommendUserList().empty());
    page->Build(display, false);
    return page;
}

void FriendSearchByRecommendPage::SwitchDisplay(FriendListItemDisplay display) {
    SetDisplay(display);
    Refresh();
}

void FriendSearchByRecommendPage::OnItemClick(FriendListItem& item) {
    OpenFriendProfile(item.FriendDetail(), [self = engine::Ref<FriendSearchByRecommendPage>(this)] {
        if (self) self->Refresh();
    });
}

FriendSearchByIdPage_NodeGroup::FriendSearchByIdPage_NodeGroup(const engine::Object& root)
    : SearchButton(FindNodeComponent<engine::Button>(root, "Ref_SearchButton")),
      SelfIdText(FindNodeComponent<engine::Text>(root, "Ref_PlayerIdFrame/Ref_PlayerId")),
      CopyButton(FindNodeComponent<engine::Button>(root, "Ref_IDCopyButton")),
      IdInputField(FindNodeComponent<engine::InputField>(root, "Ref_InputField")) {}

// Trims blanks, drops a leading plus and requires the rest to be a whole number: " +123 " gives
// 123 and "-5" gives -5, while "12a" stops at the a and gives 0.
int64_t FriendSearchByIdPage::ParseSearchId(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    // std::from_chars takes a minus sign but rejects a leading plus.
    if (begin < end && text[begin] == '+') ++begin;
    int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // from_chars reports success once it has read some digits, so at has to equal last to prove
    // that the whole text was used.
    const auto [at, error] = std::from_chars(first, last, value);
    // Junk, an empty text and a number past the 64 bits all go out as 0, which finds nobody.
    if (error != std::errc{} || at != last || first == last) return 0;
    return value;
}

FriendSearchByIdPage* FriendSearchByIdPage::Create(engine::Object* parent) {
    auto* page = CreateView<FriendSearchByIdPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->m_NodeGroup = FriendSearchByIdPage_NodeGroup(page->GetObject());
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    if (engine::Text* self = page->m_NodeGroup.SelfIdText.Get()) self->SetText(user ? user->SearchId.value_or("") : "");
    return page;
}

// Without an input field the text counts as empty, and the request still goes out, with 0.
void FriendSearchByIdPage::Search() {
    const engine::InputField* field = m_NodeGroup.IdInputField.Get();
    StartFrienSearchRequest(ParseSearchId(field ? field->GetText() : std::string()));
}

// The answer comes after this method has returned, perhaps when a tab switch has removed the page,
// hence the Ref instead of a bare this. An answer without data changes nothing.
void FriendSearchByIdPage::StartFrienSearchRequest(int64_t searchId) {
    net::wire::FriendSearchRequest body;
    body.SearchId = searchId;
    auto indicator = NetworkIndicator::Create("friend/search", net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<FriendSearchByIdPage>(this)](NetworkIndicator& done) {
        if (!self) return;
        if (const net::wire::ResponseData* answer = done.ReceivedData()) self->OnFriendSearchRequestSuccess(*answer);
    });
    indicator->Appear();
}

void FriendSearchByIdPage::OnFriendSearchRequestSuccess(const net::wire::ResponseData& answer) {
    std::shared_ptr<SaveFriendDetail> found;
    try {
        // A record of its own: the found player joins none of the mirror's lists.
        found = SaveFriendDetail::Create(answer.FriendDetail);
    } catch (const std::exception& error) {
        engine::Log(engine::LogLevel::Error, std::string("friend search: the player found cannot be read: ") + error.what());
        return;
    }
    // Cleared only after the record was read, so that an unreadable answer leaves the typed id in
    // place for another try.
    if (engine::InputField* field = m_NodeGroup.IdInputField.Get()) field->SetText("");
    // No closing action is passed, since this page has no rows to refill.
    OpenFriendProfile(found, {});
}

// Copies the id stored in the preferences, whereas the label filled in Create takes SaveUser's
// SearchId; a change to where the id is kept has to cover both.
void FriendSearchByIdPage::OnIdCopyButtonClick() {
    ClipBoard::SetText(Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey()));
}

std::optional<InputListenerClass> FriendSearchByIdPage::InputListenerType() const {
    return InputListenerClass::Of<FriendSearchByIdPage_InputListener>();
}

FriendSearch_NodeGroup::FriendSearch_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_button_common_close")),
      DispSwitchButton(FindNodeComponent<engine::Button>(root, "Ref_DispButton")),
      PagePosition(root.Find("Ref_PagePosition")) {
    ActiveTabs[FriendSearchTab::Recommend] = root.Find("Ref_RecommendTab");
    ActiveTabs[FriendSearchTab::IdSearch] = root.Find("Ref_IDSearchTab_Active");
    InactiveTabs[FriendSearchTab::Recommend] = root.Find("Ref_RecommendTab_Inactive");
    InactiveTabs[FriendSearchTab::IdSearch] = root.Find("Ref_IDSearchTab_Inactive");
}

// Builds the frame without a page; SwitchTab adds the first one.
FriendSearch* FriendSearch::Create() {
    FriendSearch* popup = CreateView<FriendSearch>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = FriendSearch_NodeGroup(popup->GetObject());
    return popup;
}

void FriendSearch::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    StartFriendListRequest();
}

// Asks for one batch of at most 20 players, from offset 0.
void FriendSearch::StartFriendListRequest() {
    net::wire::FriendListRequest body;
    body.limit = 20;
    body.offset = 0;
    body.target = static_cast<int32_t>(net::wire::FriendListTarget::RecommendList);
    body.option = static_cast<int32_t>(net::wire::FriendListOption::None);
    auto indicator = NetworkIndicator::Create("friend/list", net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<FriendSearch>(this)](NetworkIndicator& done) {
        if (!self) return;
        if (const net::wire::ResponseData* answer = done.ReceivedData()) self->OnFriendListRequestSuccess(*answer);
    });
    indicator->Appear();
}

void FriendSearch::OnFriendListRequestSuccess(const net::wire::ResponseData& answer) {
    // Copied before the clear because the overwrite can throw with the list already emptied; the
    // catch below moves the copy back.
    SaveData::List<SaveFriendDetail> kept = SaveData::RecommendUserList();
    try {
        SaveData::RecommendUserList().clear();
        PossessionOverwrites::OverwriteRecommendUserList(answer.RecommendList);
    } catch (const std::exception& error) {
        // The stored players and the page stay as they were, as after a failed request.
        SaveData::RecommendUserList() = std::move(kept);
        engine::Log(engine::LogLevel::Error, std::string("friend search: the recommended players cannot be stored: ") +
                                                 error.what());
        OpenCommunicationErrorNotice();
        return;
    }
    SwitchTab(FriendSearchTab::Recommend);
}

bool FriendSearch::IsSwitchingTab() const {
    return m_SwitchTabEnumerator && IsRunningEnumerator(m_SwitchTabEnumerator);
}

// A call during a running switch is dropped, not queued. m_Tab has to be set before the coroutine
// starts, because the coroutine reads it to choose the page. For IdSearch, the active id node and
// the inactive recommend node are shown and the display button is hidden, as that page has no
// rows.
void FriendSearch::SwitchTab(FriendSearchTab tab) {
    if (IsSwitchingTab()) return;
    m_Tab = tab;
    for (const auto& [key, active] : m_NodeGroup.ActiveTabs) FriendSearchShow(active, key == tab);
    for (const auto& [key, inactive] : m_NodeGroup.InactiveTabs) FriendSearchShow(inactive, key != tab);
    if (engine::Button* disp = m_NodeGroup.DispSwitchButton.Get())
        disp->GetObject().SetActive(tab == FriendSearchTab::Recommend);
    m_SwitchTabEnumerator = StartEnumerator(SwitchTabEnumerator());
}

ViewBase* FriendSearch::PageView() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    for (engine::Object* child : position->Children()) {
        if (auto* page = child->GetComponent<FriendSearchByRecommendPage>()) return page;
        if (auto* page = child->GetComponent<FriendSearchByIdPage>()) return page;
    }
    return nullptr;
}

// The old page is detached before the new one is created, so PageView does not have to choose
// between two. m_Tab cannot change through SwitchTab during the waits, since that refuses calls
// while this runs, but m_Display can: SwitchDisplay has no such check, so the closing Refresh
// gives the page the mode chosen last.
engine::Routine FriendSearch::SwitchTabEnumerator() {
    co_await DisappearAndDetach(PageView());
    ViewBase* page = nullptr;
    if (m_Tab == FriendSearchTab::Recommend) page = FriendSearchByRecommendPage::Create(m_Display, m_NodeGroup.PagePosition.Get());
    else page = FriendSearchByIdPage::Create(m_NodeGroup.PagePosition.Get());
    if (!page) co_return;
    const engine::Ref<ViewBase> held(page);
    co_await AppearAndWait(held);
    if (held) Refresh();
}

// Steps through the modes by number, 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. This relies on
// three enum values numbered from 0; adding a mode means changing the 3 here and in
// FriendSelect::SwitchDisplay.
void FriendSearch::SwitchDisplay() {
    m_Display = static_cast<FriendListItemDisplay>((static_cast<int32_t>(m_Display) + 1) % 3);
    Refresh();
}

// On the id tab this finds no page to change; the mode stays in m_Display and goes to the next
// recommend page through Create.
void FriendSearch::Refresh() {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return;
    for (engine::Object* child : position->Children())
        if (auto* page = child->GetComponent<FriendSearchByRecommendPage>()) page->SwitchDisplay(m_Display);
}

void FriendSearch::OnCloseButtonClick() {
    Disappear();
    if (ViewBase* option = GetQuestOptions().CreateOption()) option->Appear();
}

std::optional<InputListenerClass> FriendSearch::InputListenerType() const {
    return InputListenerClass::Of<FriendSearch_InputListener>();
}

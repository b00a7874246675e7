/*
 * Runs the challenge popup in two forms: a list whose rewards are received and a selection from
 * which a title is equipped. SwitchPage stores the asked page, tab and category and requests the
 * rows; the answer goes through TakePage into SaveData, Refresh then updates the frame around the
 * page and StartSwitchPage swaps the page view. Receive and equip answers join the same path at
 * their end. TakePage has to come before Refresh, which reads the rows and counts it stores.
 * Answers and popups may return after the list has gone, so their callbacks hold a reference and
 * test it first.
 */
#include "events/challengelist/ChallengeList.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeRank.h"
#include "events/challengelist/ChallengeListItems.h"
#include "events/challengelist/ChallengeListPages.h"
#include "events/challengelist/ChallengeList_InputListener.h"
#include "events/challengelist/ListCategoryIcon.h"
#include "events/present/PresentBox.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenu.h"
#include "home/MainMenuHeader.h"
#include "home/MainMenuLeftArea.h"
#include "home/MainMenuNodes.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ServerNotices.h"
#include "script/CharacterManager.h"
#include "shell/CommonPopup.h"
#include "shell/MonsterGuide.h"
#include "shell/PageSwap.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryReward.h"

#include <algorithm>
#include <string>
#include <utility>

using net::wire::ChallengeListTarget;
using net::wire::ListCategory;

namespace {

constexpr const char* ChallengeListRootPath = "Ref_Node_Stretch/";
// In the order of the category values, which start at 1: the third name, Favor, belongs to value
// 3. The names also form the node paths, so a new category needs its name at the matching place.
constexpr std::array<const char*, 6> ChallengeListCategoryNames{"Quest", "Event", "Favor", "Daily", "Buster", "Beginner"};

std::string ChallengeListPath(const std::string& path) { return ChallengeListRootPath + path; }

// Does no range check, and 0 would wrap to a huge index; a category that may be out of range goes
// through ChallengeListValidCategory first.
std::size_t ChallengeListCategoryIndex(ListCategory category) { return static_cast<std::size_t>(category) - 1; }

bool ChallengeListValidCategory(ListCategory category) {
    return static_cast<int32_t>(category) >= 1 && static_cast<int32_t>(category) <= 6;
}

void ChallengeListPlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

void ChallengeListSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* node = text.Get()) node->SetText(value);
}

void ChallengeListShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* node = button.Get()) node->GetObject().SetActive(shown);
}

// Null when no runtime is current or no main menu exists, as the popup can also stand over other
// scenes; callers test for it.
MainMenu* ChallengeListMainMenu() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<MainMenu>() : nullptr;
}

SceneList::Scene ChallengeListActiveScene() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    return scenes ? scenes->ActiveScene() : SceneList::Scene{};
}

}  // namespace

ChallengeList_NodeGroup::ChallengeList_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_Common/Ref_popup_close"))),
      PagePosition(root.Find(ChallengeListPath("Ref_Common/Ref_Window/Ref_ChallengeListPage"))),
      Pager(root.Find(ChallengeListPath("Ref_Common/Ref_Pager"))),
      PrevButton(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_Common/Ref_Pager/Ref_Arrow_L"))),
      NextButton(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_Common/Ref_Pager/Ref_Arrow_R"))),
      PageText(FindNodeComponent<engine::Text>(root, ChallengeListPath("Ref_Common/Ref_Pager/Ref_Text_Now"))),
      PageCountText(FindNodeComponent<engine::Text>(root, ChallengeListPath("Ref_Common/Ref_Pager/Ref_Text_Max"))),
      ListRoot(root.Find(ChallengeListPath("Ref_Challenge"))),
      ListNone(root.Find(ChallengeListPath("Ref_Challenge/Ref_Text_None"))),
      GetButton(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_Challenge/Ref_GetButton"))),
      GuideButton(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_Challenge/Ref_Header/Ref_GuideButton"))),
      SelectRoot(root.Find(ChallengeListPath("Ref_ChallengeSet"))),
      EquippedName(FindNodeComponent<engine::Text>(
          root, ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Title/Ref_Text_ChallengeName"))),
      EquippedRankPosition(
          root.Find(ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Title/Ref_Text_ChallengeName/Ref_Icon_ChallengeRank"))),
      EffectPosition(root.Find(ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Title/Ref_Text_ChallengeName/Ref_Effect"))),
      SelectNone(root.Find(ChallengeListPath("Ref_ChallengeSet/Ref_Text_None"))),
      DetailOn(root.Find(ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Tab/Ref_Button_Detail/Ref_On"))),
      DetailOff(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Tab/Ref_Button_Detail/Ref_Off"))),
      SimpleOn(root.Find(ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Tab/Ref_Button_Simple/Ref_On"))),
      SimpleOff(FindNodeComponent<engine::Button>(root, ChallengeListPath("Ref_ChallengeSet/Ref_Header/Ref_Tab/Ref_Button_Simple/Ref_Off"))) {
    // For Quest this finds Ref_Common/Ref_Category/Ref_Button_Quest and
    // Ref_Challenge/Ref_Header/Ref_Title/Ref_Text_QuestDescription, both under Ref_Node_Stretch.
    // The index i is the category's value less one, which later lookups rely on.
    for (std::size_t i = 0; i < ChallengeListCategoryNames.size(); ++i) {
        const std::string name = ChallengeListCategoryNames[i];
        CategoryPositions[i] = root.Find(ChallengeListPath("Ref_Common/Ref_Category/Ref_Button_" + name));
        Descriptions[i] = root.Find(ChallengeListPath("Ref_Challenge/Ref_Header/Ref_Title/Ref_Text_" + name + "Description"));
    }
}

// Builds the frame without any rows: whatever depends on an answer starts hidden or disabled and
// is set by Refresh once the first page has arrived.
ChallengeList* ChallengeList::Create(ChallengeListForm form) {
    ChallengeList* list = CreateView<ChallengeList>(BundlePath, TemplatePath);
    if (!list) return nullptr;
    list->m_NodeGroup = ChallengeList_NodeGroup(list->GetObject());
    list->m_Form = form;
    const ChallengeList_NodeGroup& nodes = list->m_NodeGroup;
    const bool listForm = form == ChallengeListForm::List;
    SetNodeActive(nodes.ListRoot, listForm);
    SetNodeActive(nodes.SelectRoot, !listForm);

    list->CreateIcon(ListCategory::Quest);
    list->CreateIcon(ListCategory::Event);
    list->CreateIcon(ListCategory::Favor);
    // The list form has either the beginner or the daily icon, and OnBeginnerClear exchanges the
    // first for the second. The select form has neither.
    if (listForm) list->CreateIcon(SaveData::IsBeginner() ? ListCategory::Beginner : ListCategory::Daily);
    list->CreateIcon(ListCategory::Buster);

    SetNodeActive(nodes.Pager, false);
    if (engine::Text* name = nodes.EquippedName.Get()) name->GetObject().SetActive(false);
    list->SetTabLook();
    SetNodeActive(nodes.ListNone, false);
    SetNodeActive(nodes.SelectNone, false);
    for (const auto& description : nodes.Descriptions) SetNodeActive(description, false);
    // Nothing can be received before rows are there; RefreshListNodeGroup enables the button.
    if (engine::Button* get = nodes.GetButton.Get()) get->SetInteractable(false);
    return list;
}

ListCategoryIcon* ChallengeList::CreateIcon(ListCategory category) {
    ListCategoryIcon* icon = ListCategoryIcon::Create(category);
    if (!icon) return nullptr;
    PlaceUnder(icon, m_NodeGroup.CategoryPositions[ChallengeListCategoryIndex(category)].Get());
    icon->Appear();
    return icon;
}

// Looks among the children of the category's position instead of keeping pointers, so an icon that
// was detached is no longer found. Null is a normal result for a category this form has no icon
// for.
ListCategoryIcon* ChallengeList::Icon(ListCategory category) const {
    if (!ChallengeListValidCategory(category)) return nullptr;
    const engine::Object* position = m_NodeGroup.CategoryPositions[ChallengeListCategoryIndex(category)].Get();
    if (!position) return nullptr;
    for (engine::Object* child : position->Children())
        if (auto* icon = child->GetComponent<ListCategoryIcon>()) return icon;
    return nullptr;
}

ViewBase* ChallengeList::PageView() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    // The search goes on after a hit, so with several pages under the position the last child
    // wins.
    ViewBase* found = nullptr;
    for (engine::Object* child : position->Children())
        if (auto* page = child->GetComponent<ChallengeListPage>()) found = page;
    return found;
}

// Sends the first request, for page 1 of the Buster category on the tab already set; Create itself
// asks for nothing.
void ChallengeList::OnAfterAppear() { SwitchPage(1, m_Tab, ListCategory::Buster); }

// The chosen tab shows its Ref_On node and hides its Ref_Off button, so only the other tab can be
// tapped.
void ChallengeList::SetTabLook() {
    const bool detail = m_Tab == ChallengeListTab::Detail;
    SetNodeActive(m_NodeGroup.DetailOn, detail);
    ChallengeListShowButton(m_NodeGroup.DetailOff, !detail);
    SetNodeActive(m_NodeGroup.SimpleOn, !detail);
    ChallengeListShowButton(m_NodeGroup.SimpleOff, detail);
}

ChallengeListTarget ChallengeList::GetRequestTarget() const { return ChallengeListRules::RequestTarget(m_Form, m_Category); }

// Fixes the form whatever m_Form is, while GetRequestTarget follows the form the popup was opened
// in.
ChallengeListTarget ChallengeList::GetRequestTargetForListForm() const {
    return ChallengeListRules::RequestTarget(ChallengeListForm::List, m_Category);
}

ChallengeListTarget ChallengeList::GetRequestTargetForSelectForm() const {
    return ChallengeListRules::RequestTarget(ChallengeListForm::Select, m_Category);
}

net::wire::ChallengeListRequest ChallengeList::ListRequest() const {
    net::wire::ChallengeListRequest body;
    body.limit = MAX_ITEM_COUNT_IN_PAGE;
    // Pages count from 1. If a page held 20 rows, page 3 would start at offset 40 and page 1 at 0.
    body.offset = MAX_ITEM_COUNT_IN_PAGE * (m_Page - 1);
    body.target = static_cast<int32_t>(GetRequestTarget());
    return body;
}

void ChallengeList::SwitchPage(int32_t page, ChallengeListTab tab, ListCategory category) {
    // A call during a running page swap is dropped before anything is stored, so the state still
    // fits the page being brought in.
    if (IsSwitchingPage()) return;
    // Stored before the call: after a failed request the old page stays while these hold the asked ones.
    m_Category = category;
    m_Tab = tab;
    m_Page = page;
    SetTabLook();
    // The request is written from m_Page and m_Category, so it has to follow their assignment. The
    // tab is not part of it and only decides which page view is built.
    auto indicator = NetworkIndicator::Create("challenge/list", net::WriteRecord(ListRequest()));
    indicator->SetSuccessAction([self = engine::Ref<ChallengeList>(this)](NetworkIndicator& done) {
        // An answer without data leaves rows and page view as they are.
        if (self && done.ReceivedData()) self->OnChallengeListRequestSuccess(*done.ReceivedData());
    });
    indicator->Appear();
}

// Replaces the rows in SaveData. The clear releases the list's hold on the earlier challenges, so
// a raw pointer taken from the old page must not be kept across this call.
void ChallengeList::TakePage(const net::wire::List<net::wire::Challenge>& challenges, int32_t listItemCount) {
    auto& page = SaveData::ChallengeList();
    page.clear();
    for (const auto& row : challenges) {
        auto challenge = std::make_shared<SaveChallenge>(row);
        // Fetched rows count as seen. Their ids are dropped here, before Refresh asks which icons
        // still need a new label.
        ServerNotices::RemoveChallengeFromNewLabelTargets(challenge->id);
        page.push_back(std::move(challenge));
    }
    m_ListItemCount = ChallengeListRules::ListItemCount(listItemCount);
}

void ChallengeList::OnChallengeListRequestSuccess(const net::wire::ResponseData& data) {
    TakePage(data.ChallengeList, data.ListItemCount);
    Refresh();
    StartSwitchPage();
}

void ChallengeList::Refresh() {
    RefreshCommonNodeGroup();
    if (m_Form == ChallengeListForm::List) RefreshListNodeGroup();
    else RefreshSelectNodeGroup();
}

void ChallengeList::RefreshCommonNodeGroup() {
    // Expired badges go first, because the loop reads the remaining labels and counts.
    ServerNotices::RemoveExpiredBadges();
    for (int32_t value = 1; value <= 6; ++value) {
        const auto category = static_cast<ListCategory>(value);
        ListCategoryIcon* icon = Icon(category);
        // A category without an icon is passed over, such as Daily and Beginner in the select
        // form.
        if (!icon) continue;
        icon->SetLightAnimationActive(category == m_Category);
        const bool listForm = m_Form == ChallengeListForm::List;
        // New labels and reward counts belong to the list form; the select form clears both.
        icon->SetNewLabelActive(listForm && ServerNotices::ChallengeShouldPutNewLabel(icon->Category()));
        icon->SetBadgeCount(listForm ? ServerNotices::GetRewardChallengeCount(icon->Category()) : 0);
    }
    const int32_t pageCount = PageCount();
    // On page 1 of 3 the pager shows 1 and 3 with the next arrow alone; on page 3 the previous
    // arrow alone. With a single page the whole pager is hidden.
    SetNodeActive(m_NodeGroup.Pager, pageCount > 1);
    ChallengeListSetText(m_NodeGroup.PageText, std::to_string(m_Page));
    ChallengeListSetText(m_NodeGroup.PageCountText, std::to_string(pageCount));
    ChallengeListShowButton(m_NodeGroup.PrevButton, m_Page > 1);
    ChallengeListShowButton(m_NodeGroup.NextButton, m_Page < pageCount);
}

void ChallengeList::RefreshListNodeGroup() {
    // One description at most is shown. The validity test stands before the index, so an invalid
    // category hides them all.
    for (std::size_t i = 0; i < m_NodeGroup.Descriptions.size(); ++i)
        SetNodeActive(m_NodeGroup.Descriptions[i], ChallengeListValidCategory(m_Category) &&
                                                       i == ChallengeListCategoryIndex(m_Category));
    const auto& page = SaveData::ChallengeList();
    SetNodeActive(m_NodeGroup.ListNone, page.empty());
    // Looks at this page's rows alone, with the same test by which ReciveRewardsInPage picks what
    // to receive.
    const bool anyCleared = std::any_of(page.begin(), page.end(), [](const auto& c) { return c && c->IsCleared(); });
    if (engine::Button* get = m_NodeGroup.GetButton.Get()) get->SetInteractable(anyCleared);
}

void ChallengeList::RefreshSelectNodeGroup() {
    // Without an equipped challenge the name stays hidden as Create left it.
    if (const auto& equipped = SaveData::EquippedChallenge()) {
        if (engine::Text* name = m_NodeGroup.EquippedName.Get()) {
            name->GetObject().SetActive(true);
            name->SetText(equipped->name.value_or(""));
        }
        if (ChallengeRank* old = m_EquippedRank.Get()) {
            // Detached before Destroy, so that the old icons leave the title at once even if the
            // object itself is removed later, and do not stand beside the new ones.
            old->GetObject().SetParent(nullptr, false);
            old->GetObject().GetRuntime().Destroy(old->GetObject());
        }
        ChallengeRank* rank = ChallengeRank::Create(equipped->rarity, equipped->star_cnt, equipped->star_max);
        PlaceUnder(rank, m_NodeGroup.EquippedRankPosition.Get());
        m_EquippedRank = rank;
    }
    SetNodeActive(m_NodeGroup.SelectNone, SaveData::ChallengeList().empty());
}

void ChallengeList::StartSwitchPage() {
    // The equip answer starts a switch whatever runs; the one running gives way to it.
    if (IsSwitchingPage()) ClearEnumerator(m_SwitchTabEnumerator);
    m_SwitchTabEnumerator = StartEnumerator(SwitchPageEnumerator());
}

// The old page has to be gone before the new one is made. Tab and form are read after that wait,
// so the new page follows the state of that moment.
engine::Routine ChallengeList::SwitchPageEnumerator() {
    co_await DisappearAndDetach(PageView());
    engine::Object* position = m_NodeGroup.PagePosition.Get();
    ViewBase* page = nullptr;
    if (m_Tab == ChallengeListTab::Simple) page = ChallengeListSimplePage::Create(position);
    else page = ChallengeListDetailPage::Create(m_Form, position);
    co_await AppearAndWait(page);
}

void ChallengeList::StartChallengeReceiveRequest(const SaveChallenge& challenge) {
    StartChallengesReceiveRequest({&challenge});
}

// The pointers are read for their ids before the request is sent and are not kept; null ones are
// skipped.
void ChallengeList::StartChallengesReceiveRequest(const std::vector<const SaveChallenge*>& challenges) {
    net::wire::ChallengeReceiveRequest body;
    for (const SaveChallenge* challenge : challenges)
        if (challenge) body.ChallengeIds.push_back(challenge->id);
    // Names the page now open, so that the answer brings its rows as they are after receiving and
    // no second list request is needed.
    const net::wire::ChallengeListRequest page = ListRequest();
    body.limit = page.limit;
    body.offset = page.offset;
    body.target = page.target;
    // Kept for OnReceiveResultDisappeared, which takes these ids out of the reward targets.
    m_ReceiveRequest = body;
    auto indicator = NetworkIndicator::Create("challenge/receive", net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<ChallengeList>(this)](NetworkIndicator& done) {
        const net::wire::ResponseData* data = done.ReceivedData();
        if (!data) return;
        // The server has granted them: they go into the mirror even when the list has gone meanwhile.
        auto rewards = ResponseApplication::ApplyRewardList(data->RewardList);
        if (self) self->OnChallengeReceiveRequestSuccess(*data, rewards);
    });
    indicator->Appear();
}

void ChallengeList::ReciveRewardsInPage() {
    std::vector<const SaveChallenge*> targets;
    // The raw pointers hold because SaveData owns the challenges and the ids are copied out within
    // the call below.
    for (const auto& challenge : SaveData::ChallengeList())
        if (challenge && challenge->IsCleared()) targets.push_back(challenge.get());
    StartChallengesReceiveRequest(targets);
}

// Takes over what the answer changed outside the list, the present counts and the equipped title,
// then shows the rewards. The new rows wait until that popup has gone, so the old page stays
// behind it.
void ChallengeList::OnChallengeReceiveRequestSuccess(const net::wire::ResponseData& data,
                                                     const std::vector<std::shared_ptr<TemporaryReward>>& rewards) {

    const SceneList::Scene scene = ChallengeListActiveScene();
    if (scene == SceneList::Scene::MyPage || scene == SceneList::Scene::PresentBox) {
        int32_t limited = 0;
        int32_t limitless = 0;
        for (const auto& reward : rewards) {
            // Only rewards that went to the present box raise its counts.
            if (!reward || !reward->ExistsInPresentBox()) continue;
            if (reward->GetPrecentLimited()) ++limited;
            else ++limitless;
        }
        if (limited + limitless > 0) {
            auto& badge = SaveData::PresentBadge();
            // Two limited presents and one limitless raise all by 3, limited by 2 and limit_less
            // by 1.
            badge.all += limited + limitless;
            badge.limited += limited;
            badge.limit_less += limitless;
            if (scene == SceneList::Scene::MyPage) {
                if (MainMenu* menu = ChallengeListMainMenu(); menu && menu->LeftArea())
                    menu->LeftArea()->SetPresentCount(badge.all);
            } else if (PresentBox* box = PresentBox::Shown()) {
                // Opens the tab that gained more: 2 limited against 1 limitless gives the limited
                // list, while a tie gives the limitless one.
                box->GetPresentList(1, limited > limitless ? PresentBoxTab::LimitedList : PresentBoxTab::LimitlessList);
            }
        }
    }

    // An answer without a challenge id leaves the equipped title alone. The title is stored before
    // the header refreshes, so that the refresh finds the new one.
    if (data.Challenge.id) {
        SaveData::EquippedChallenge() = std::make_shared<SaveChallenge>(data.Challenge);
        if (MainMenu* menu = ChallengeListMainMenu(); menu && menu->Header()) menu->Header()->Refresh();
    }

    // Copied, because the data belongs to the finished request while the rows are needed only
    // after the popup has closed.
    ReceivedPage page{data.ChallengeList, data.ListItemCount};
    ReceiveResultMulti* result = ReceiveResultMulti::Create(rewards);
    if (!result) {
        // Without a popup there is nothing to wait for, and the list still has to take the new
        // rows.
        OnReceiveResultDisappeared(page);
        return;
    }
    result->AddAfterDisappearAction([self = engine::Ref<ChallengeList>(this), page = std::move(page)](ViewBase&) {
        if (self) self->OnReceiveResultDisappeared(page);
    });
    result->Appear();
}

void ChallengeList::OnReceiveResultDisappeared(const ReceivedPage& page) {
    // The received ids go before Refresh counts the rewards, or the category icons would still
    // include them.
    ServerNotices::RemoveChallengesFromRewardTargets(m_ReceiveRequest.ChallengeIds);
    TakePage(page.challenges, page.listItemCount);
    // Tested after TakePage, which sets the count. No beginner challenges left means the beginner
    // stage is over; this page is not drawn again, since OnBeginnerClear requests the daily one.
    if (m_Category == ListCategory::Beginner && m_ListItemCount == 0) {
        const CommonPopup* popup = CommonPopup::Open(CommonPopupMiddleNode::BeginnerChallengeClear,
                                                     [self = engine::Ref<ChallengeList>(this)](CommonPopup& shown) {
                                                         if (self) self->OnBeginnerClear();
                                                         shown.Disappear();
                                                     });
        // Without its message the list still moves on to the daily challenges.
        if (!popup) OnBeginnerClear();
        return;
    }
    Refresh();
    StartSwitchPage();
}

void ChallengeList::OnBeginnerClear() {
    // Makes the next Create choose the daily icon as well.
    SaveData::IsBeginner() = false;
    if (ListCategoryIcon* beginner = Icon(ListCategory::Beginner)) {
        engine::Object& object = beginner->GetObject();
        // Detaching takes the icon out of reach of Icon() at once, even if the object itself is
        // removed later.
        object.SetParent(nullptr, false);
        object.GetRuntime().Destroy(object);
    }
    // CreateIcon attaches no click action, so an icon made this late gets its own here.
    if (ListCategoryIcon* daily = CreateIcon(ListCategory::Daily))
        daily->AddClickAction([self = engine::Ref<ChallengeList>(this)](ListCategoryIcon& icon) {
            if (self) self->OnCategoryIconClick(icon);
        });
    SwitchPage(1, m_Tab, ListCategory::Daily);
}

void ChallengeList::StartChallengeEquipRequest(const SaveChallenge& challenge) {
    net::wire::ChallengeEquipRequest body;
    body.ChallengeId = challenge.id;
    auto indicator = NetworkIndicator::Create("challenge/equip", net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<ChallengeList>(this)](NetworkIndicator& done) {
        if (self && done.ReceivedData()) self->OnChallengeEquipRequestSuccess(*done.ReceivedData());
    });
    indicator->Appear();
}

void ChallengeList::OnChallengeEquipRequestSuccess(const net::wire::ResponseData& data) {
    // Storing such an answer would replace the title with an empty one, so the page and title stay
    // as they were.
    if (!data.Challenge.id) {
        engine::Log(engine::LogLevel::Warning, "challenge list: equip answer without a challenge, title kept");
        return;
    }
    // Stored before Refresh, which draws the name and rank of the title from it.
    SaveData::EquippedChallenge() = std::make_shared<SaveChallenge>(data.Challenge);
    Refresh();
    StartSwitchPage();
    CharacterManager* characters = CharacterManager::getInstance();
    engine::Object* position = m_NodeGroup.EffectPosition.Get();
    // From here on only the effect is at stake: the new title already shows, and without a
    // character manager or a position the effect is left out.
    if (!characters || !position) return;
    if (engine::Object* effect =
            characters->LoadCharacterEx("e", EquipEffectId, EquipEffectMaterial, EquipEffectMotion, position))
        effect->SetLocalScale({EquipEffectScale, EquipEffectScale, EquipEffectScale});
}

void ChallengeList::OnCloseButtonClick() { Disappear(); }

void ChallengeList::OnMonsterGuide() {
    if (MonsterGuide* guide = MonsterGuide::Create()) guide->Appear();
}

void ChallengeList::OnCategoryIconClick(ListCategoryIcon& icon) {
    // Icons keep the action after the popup's input has gone.
    if (!GetInputListener() || icon.Category() == m_Category) return;
    ChallengeListPlaySe("se_cmn_tab");
    SwitchPage(1, m_Tab, icon.Category());
}

std::optional<InputListenerClass> ChallengeList::InputListenerType() const {
    return InputListenerClass::Of<ChallengeList_InputListener>();
}

// Covers the popup, its category icon, both page views and the row items of each.
void RegisterEventsChallengeListViews(engine::ComponentRegistry& registry) {
    registry.Add<ChallengeList>("ChallengeList");
    registry.Add<ListCategoryIcon>("ListCategoryIcon");
    registry.Add<ChallengeListDetailPage>("ChallengeListDetailPage");
    registry.Add<ChallengeListSimplePage>("ChallengeListSimplePage");
    registry.Add<ChallengeListDetailItem>("ChallengeListDetailItem");
    registry.Add<ChallengeListSimpleItem>("ChallengeListSimpleItem");
}

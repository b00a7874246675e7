/*
 * Shows the offers of one exchange shop in a scroll list whose rows are filled lazily. Create
 * prepares the nodes and the fill but no rows; OnAfterAppear asks the server for the offers, and
 * its answer goes into the saved data before Refresh reads it back. Refresh takes a sorted
 * snapshot into m_ExchangeRewards, and the fill then calls CreateRow and PointRow with indexes
 * into that snapshot. Update keeps the fill stepping.
 */
#include "roster/exchange/ExchangeList.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/ResponseData.h"
#include "net/RewardRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ServerNotices.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/exchange/ExchangeAnswer.h"
#include "roster/exchange/ExchangeListItem.h"
#include "state/session/SaveExchangeReward.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

/// The reveal of three ingredients holds the back key while it plays; the others leave it to the list.
bool ThreeIngredientRevealShown() {
    engine::Object* root = PopupBase::ParentNode();
    if (!root) return false;
    std::string name = AlchemyCreation::TemplatePath(3);
    // Turns the template's file name into the name of its instance: a path "A.prefab" becomes
    // "A(Clone)". The cut takes the last seven characters unchecked, so the template path has to
    // end in ".prefab".
    name = name.substr(0, name.size() - std::string_view(".prefab").size()) + "(Clone)";
    for (const AlchemyCreation* reveal : root->GetComponentsInChildren<AlchemyCreation>())
        if (reveal->GetObject().Name() == name) return true;
    return false;
}

}  // namespace

ExchangeList_NodeGroup::ExchangeList_NodeGroup(const engine::Object& root)
    : ExchangeListTitle(root.Find("Ref_TitleLabel_ExchangeList")),
      AlchemyListTitle(root.Find("Ref_TitleLabel_ExchangeList_Alchemy")),
      CloseButton(root.Find("Ref_button_common_close")),
      ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}

ExchangeList* ExchangeList::Create(const ::MasterExchange& exchange) {
    auto* list = CreateView<ExchangeList>(BundlePath, TemplatePath, ParentNode());
    if (!list) {
        engine::Log(engine::LogLevel::Error,
                    "exchange list: its template does not load; shop " + std::to_string(exchange.id()) + " stays shut");
        return nullptr;
    }
    // The list keeps its own copy of the shop, so the caller's object need not outlive this call.
    list->m_Exchange = std::make_shared<const ::MasterExchange>(exchange);
    // The nodes must be found before the titles are switched and before the fill receives its
    // content and viewport.
    list->m_NodeGroup = ExchangeList_NodeGroup(list->GetObject());
    const bool alchemy = exchange.type() == ExchangeType::Alchemy;
    thumbnail::SetActive(list->m_NodeGroup.ExchangeListTitle, !alchemy);
    thumbnail::SetActive(list->m_NodeGroup.AlchemyListTitle, alchemy);
    // The callbacks hold this reference and test it on each call, so a call after the list is gone
    // does nothing.
    const engine::Ref<ExchangeList> self = list;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->CreateRow(slot, index) : nullptr;
    };
    callbacks.point = [self](engine::Object& row, int32_t index) {
        if (self) self->PointRow(row, index);
    };
    list->m_Fill = LazyThumbnailFill(*list, list->m_NodeGroup.ScrollContent.Get(), list->m_NodeGroup.ScrollViewport.Get(),
                                     {FillCap, false}, std::move(callbacks));
    // The shop leaves the badge targets as soon as its list is created, whether or not the offers
    // arrive later.
    ServerNotices::RemoveExchangeFromBadgeTargets(exchange.id());
    return list;
}

ExchangeList* ExchangeList::Find() {
    engine::Object* root = ParentNode();
    if (!root) return nullptr;
    for (auto* list : root->GetComponentsInChildren<ExchangeList>())
        if (!list->IsRunningDisappearEnumeartor()) return list;
    return nullptr;
}

// Offers that fail the total count condition are left out, while those that fail only the monthly
// or daily one stay listed at the end. With offers 3, 5 and 8 and offer 3 held back for today, the
// order is 5, 8, 3.
SaveData::List<SaveExchangeReward> ExchangeList::ListedRewards() {
    SaveData::List<SaveExchangeReward> listed;
    // Null entries are dropped here, which lets the comparison below dereference its arguments
    // unchecked.
    for (const auto& offer : SaveData::ExchangeRewardList())
        if (offer && offer->MeetsTotalExchangeCountCondition()) listed.push_back(offer);
    const auto heldBack = [](const SaveExchangeReward& offer) {
        return !(offer.MeetsMonthlyExchangeCountCondition() && offer.MeetsTodayExchangeCountCondition());
    };
    std::stable_sort(listed.begin(), listed.end(), [&](const auto& a, const auto& b) {
        const bool heldA = heldBack(*a), heldB = heldBack(*b);
        if (heldA != heldB) return !heldA;
        return a->id < b->id;
    });
    return listed;
}

void ExchangeList::Refresh() {
    // The snapshot is replaced before Refill, because the row callbacks index into it and the fill
    // gets its size.
    m_ExchangeRewards = ListedRewards();
    m_Fill.Refill(static_cast<int32_t>(m_ExchangeRewards.size()));
}

std::vector<ExchangeListItem*> ExchangeList::GetListItems() const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    return content ? content->GetComponentsInChildren<ExchangeListItem>(true) : std::vector<ExchangeListItem*>{};
}

// Asks the fill for its items, whereas GetListItems searches the nodes under the scroll content.
std::vector<ExchangeListItem*> ExchangeList::ListItemInstances() const {
    std::vector<ExchangeListItem*> rows;
    for (engine::Object* item : m_Fill.Items())
        if (auto* row = item->GetComponent<ExchangeListItem>()) rows.push_back(row);
    return rows;
}

// Without a shop no request goes out. The success action is set before the indicator appears, so
// it is in place for the answer.
void ExchangeList::OnAfterAppear() {
    if (!m_Exchange) return;
    net::wire::ExchangeListRequest body;
    body.ExchangeId = m_Exchange->id();
    auto indicator = NetworkIndicator::Create(Path, net::WriteRecord(body));
    const engine::Ref<ExchangeList> self = this;
    // The offers are the user's state whether or not the list is still open to show them.
    indicator->SetSuccessAction([self](NetworkIndicator& done) {
        // A success without data leaves both the saved offers and the shown rows as they are.
        if (!done.ReceivedData()) return;
        // Has to come before Refresh, which reads the offers from the saved data and not from the
        // answer.
        ExchangeAnswer::ApplyExchangeListAnswer(*done.ReceivedData());
        if (self) self->Refresh();
    });
    indicator->Appear();
}

void ExchangeList::Update() {
    PopupBase::Update();
    m_Fill.Step();
}

engine::Object* ExchangeList::CreateRow(engine::Object& slot, int32_t index) {
    // The index is checked against the current snapshot: with five offers, 0 to 4 give a row and 5
    // gives nullptr.
    if (index < 0 || index >= static_cast<int32_t>(m_ExchangeRewards.size())) return nullptr;
    ExchangeListItem* row = ExchangeListItem::Create(*m_ExchangeRewards[static_cast<std::size_t>(index)], &slot);
    if (!row) return nullptr;
    row->Appear();
    return &row->GetObject();
}

// Puts another offer into an existing row instead of creating a new one; an index outside the
// snapshot leaves the row unchanged.
void ExchangeList::PointRow(engine::Object& item, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_ExchangeRewards.size())) return;
    if (auto* row = item.GetComponent<ExchangeListItem>())
        row->SetExchangeReward(*m_ExchangeRewards[static_cast<std::size_t>(index)]);
}

bool ExchangeList::BackKeyHeld() { return ThreeIngredientRevealShown(); }

std::optional<InputListenerClass> ExchangeList::InputListenerType() const {
    return InputListenerClass::Of<ExchangeList_InputListener>();
}

void ExchangeList_InputListener::SetUp() {
    const engine::Ref<ExchangeList> list = GetComponent<ExchangeList>();
    if (!list) return;
    // The close node is stored as a plain object, so its button is looked up here; without either,
    // only the back key is wired.
    if (engine::Object* close = list->NodeGroup().CloseButton.Get())
        if (auto* button = close->GetComponent<engine::Button>())
            AddClickListener(*button, [list] {
                if (list && !list->IsRunningDisappearEnumeartor()) list->Disappear();
            });
    AddAndroidBackButtonListener([list] {
        // The back key has two more conditions than the close button: the list must be the topmost
        // popup, and no three-ingredient reveal may be showing.
        if (!list || list->IsRunningDisappearEnumeartor() || !list->IsNeareset() || ExchangeList::BackKeyHeld()) return;
        list->Disappear();
    });
}

// Unlike Find, this also counts a list that is still disappearing.
bool ExchangeListInScene::IsExchangeListActive() const {
    engine::Object* root = PopupBase::ParentNode();
    return root && root->GetComponentInChildren<ExchangeList>() != nullptr;
}

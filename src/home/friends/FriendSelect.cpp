/*
 * Lets the user pick one player for a party attribute and hands the pick to a callback.
 * FriendSelect keeps the attribute, the display mode and the callback; a change of attribute
 * starts a coroutine that swaps the FriendSelectPage under PagePosition for a new one built from
 * those values. A tap on a row runs the callback and then closes the popup, which the page finds
 * through the runtime.
 */
#include "home/friends/FriendSelect.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "home/friends/FriendSelect_InputListener.h"
#include "shell/PageSwap.h"
#include "shell/ViewNodeLookup.h"

#include <array>
#include <string>
#include <utility>

namespace {

// An attribute missing from this table gets no button, focus mark or label, because the node paths
// are built from it.
constexpr std::array<std::pair<PartyAttribute, const char*>, 6> FriendSelectSuffixes{
    {{PartyAttribute::Free_1, "Free1"},
     {PartyAttribute::Free_2, "Free2"},
     {PartyAttribute::Fire, "Fire"},
     {PartyAttribute::Water, "Water"},
     {PartyAttribute::Earth, "Earth"},
     {PartyAttribute::Wind, "Wind"}}};

void FriendSelectShow(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

FriendSelect* FriendSelectOfScene() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<FriendSelect>() : nullptr;
}

}  // namespace

FriendSelectPage_NodeGroup::FriendSelectPage_NodeGroup(const engine::Object& root)
    : EmptyText(root.Find("Ref_Scroll View/Ref_text_to_friend_nodata")) {}

// The attribute is set before Build, which already calls the virtual FriendList() through
// Relayout. The empty text stays hidden until the popup calls Refresh after the page has appeared.
FriendSelectPage* FriendSelectPage::Create(::PartyAttribute partyAttribute, FriendListItemDisplay display,
                                           engine::Object* parent, Choose choose) {
    FriendSelectPage* page = CreateView<FriendSelectPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->m_PartyAttribute = partyAttribute;
    page->m_Choose = std::move(choose);
    page->m_SelectNodeGroup = FriendSelectPage_NodeGroup(page->GetObject());
    FriendSelectShow(page->m_SelectNodeGroup.EmptyText, false);
    page->Build(display, true);
    return page;
}

// Rows keep their record and only change mode, unlike RefillRows, which sets the record and
// attribute again.
void FriendSelectPage::Refresh() {
    FriendSelectShow(m_SelectNodeGroup.EmptyText, FriendList().empty());
    for (FriendListItem* item : ListItemInstances()) item->SwitchDisplay(Display());
}

void FriendSelectPage::SwitchDisplay(FriendListItemDisplay display) {
    SetDisplay(display);
    Refresh();
}

// Record and attribute are copied out of the row before the callback runs, as the callback may
// destroy the row and this page. Nothing of the page is read after it. The popup closes even when
// there is no callback or no record.
void FriendSelectPage::OnItemClick(FriendListItem& item) {
    const std::shared_ptr<SaveFriendDetail> chosen = item.FriendDetail();
    const ::PartyAttribute attribute = item.PartyAttribute();
    // The choice may replace what the scene shows; hold the callback by value.
    const Choose choose = m_Choose;
    if (choose && chosen) choose(chosen, attribute);
    if (FriendSelect* popup = FriendSelectOfScene()) popup->Disappear();
}

FriendSelect_NodeGroup::FriendSelect_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_button_common_close")),
      DispButton(FindNodeComponent<engine::Button>(root, "Ref_DispButton")),
      PrevPartyButton(FindNodeComponent<engine::Button>(root, "Ref_Type/Ref_Type_Button_L")),
      NextPartyButton(FindNodeComponent<engine::Button>(root, "Ref_Type/Ref_Type_Button_R")),
      PagePosition(root.Find("Ref_PagePosition")) {
    // For Fire this gives Ref_Type/Ref_TypeAttribute/Ref_Type_Fire for the button, the same path
    // with _Forcus added for the focus, and Ref_Type/Ref_Type_text/Ref_Type_Text_Fire for the
    // label. The strings have to match the template's node names letter for letter, _Forcus
    // included.
    for (const auto& [attribute, suffix] : FriendSelectSuffixes) {
        const std::string base = std::string("Ref_Type/Ref_TypeAttribute/Ref_Type_") + suffix;
        AttributeButtons[attribute] = FindNodeComponent<engine::Button>(root, base);
        AttributeFocuses[attribute] = root.Find(base + "_Forcus");
        AttributeLabels[attribute] = root.Find(std::string("Ref_Type/Ref_Type_text/Ref_Type_Text_") + suffix);
    }
}

FriendSelect* FriendSelect::Create(PartyAttribute partyAttribute, Choose choose) {
    FriendSelect* popup = CreateView<FriendSelect>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = FriendSelect_NodeGroup(popup->GetObject());
    popup->m_PartyAttribute = partyAttribute;
    popup->m_Choose = std::move(choose);
    for (const auto& [attribute, focus] : popup->m_NodeGroup.AttributeFocuses) FriendSelectShow(focus, false);
    for (const auto& [attribute, label] : popup->m_NodeGroup.AttributeLabels) FriendSelectShow(label, false);
    return popup;
}

void FriendSelect::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    SwitchPartyAttribute(m_PartyAttribute);
}

bool FriendSelect::IsUpdatingPage() const {
    return m_UpdatePageEnumerator && IsRunningEnumerator(m_UpdatePageEnumerator);
}

// Wraps at both ends: a value above Wind becomes Free_1 and one below Free_1 becomes Wind, which
// lets the arrow methods pass the neighbouring number unchecked. Calls during a running page
// update are dropped before m_PartyAttribute changes, so the focus, the label and the page being
// built stay in agreement.
void FriendSelect::SwitchPartyAttribute(PartyAttribute attribute) {
    if (IsUpdatingPage()) return;
    const int32_t value = static_cast<int32_t>(attribute);
    if (value > static_cast<int32_t>(PartyAttribute::Wind)) m_PartyAttribute = PartyAttribute::Free_1;
    else if (value < static_cast<int32_t>(PartyAttribute::Free_1)) m_PartyAttribute = PartyAttribute::Wind;
    else m_PartyAttribute = attribute;
    for (const auto& [key, focus] : m_NodeGroup.AttributeFocuses) FriendSelectShow(focus, key == m_PartyAttribute);
    for (const auto& [key, label] : m_NodeGroup.AttributeLabels) FriendSelectShow(label, key == m_PartyAttribute);
    UpdatePage();
}

void FriendSelect::SwitchToNextPartyAttribute() {
    SwitchPartyAttribute(static_cast<PartyAttribute>(static_cast<int32_t>(m_PartyAttribute) + 1));
}

void FriendSelect::SwitchToPrevPartyAttribute() {
    SwitchPartyAttribute(static_cast<PartyAttribute>(static_cast<int32_t>(m_PartyAttribute) - 1));
}

void FriendSelect::SwitchDisplay() {
    m_Display = static_cast<FriendListItemDisplay>((static_cast<int32_t>(m_Display) + 1) % 3);
    Refresh();
}

void FriendSelect::Refresh() {
    if (FriendSelectPage* page = Page()) page->SwitchDisplay(m_Display);
}

FriendSelectPage* FriendSelect::Page() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    for (engine::Object* child : position->Children())
        if (auto* page = child->GetComponent<FriendSelectPage>()) return page;
    return nullptr;
}

void FriendSelect::UpdatePage() { m_UpdatePageEnumerator = StartEnumerator(UpdatePageEnumerator()); }

// m_Choose is copied into each page, so the popup still has it for the next one. The closing
// Refresh applies a display mode changed during the waits and decides whether the empty text
// shows.
engine::Routine FriendSelect::UpdatePageEnumerator() {
    co_await DisappearAndDetach(Page());
    FriendSelectPage* page = FriendSelectPage::Create(m_PartyAttribute, m_Display, m_NodeGroup.PagePosition.Get(), m_Choose);
    if (!page) co_return;
    const engine::Ref<FriendSelectPage> held(page);
    co_await AppearAndWait(held);
    if (held) Refresh();
}

std::optional<InputListenerClass> FriendSelect::InputListenerType() const {
    return InputListenerClass::Of<FriendSelect_InputListener>();
}

// The current choice is ignored. If the popup cannot be created, nothing opens and choose is not
// called.
void FriendSelectChoice::Open(const std::shared_ptr<SaveFriendDetail>& /*current*/, PartyAttribute attribute,
                              const Choose& choose) {
    if (FriendSelect* popup = FriendSelect::Create(attribute, choose)) popup->Appear();
}

/*
 * Builds one list page of presents and the rows the player taps. Create wires the page to a lazy
 * fill, and Refresh reads the presents of the tab and lays out a slot for each; Update then steps
 * the fill, which calls back to make a row or to point an existing one at a present. Both
 * callbacks find their present by its index in m_Present, so that list and the slots have to be
 * rebuilt together.
 */
#include "events/present/PresentBoxListPage.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentListItem.h"
#include "state/possession/SavePresent.h"

#include <utility>

PresentBoxListPage_NodeGroup::PresentBoxListPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      ReceivedNoDataText(root.Find("Ref_Scroll View/Ref_text_to_receive_present_nodata")),
      NoDataText(root.Find("Ref_Scroll View/Ref_text_to_present_nodata")) {}

PresentBoxListPage* PresentBoxListPage::Create(PresentBoxTab tab, int32_t limit, int32_t offset, engine::Object* parent,
                                               ReceiveAction receive) {
    auto* page = CreateView<PresentBoxListPage>(PresentBox::BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->m_NodeGroup = PresentBoxListPage_NodeGroup(page->GetObject());
    page->m_Tab = tab;
    page->m_Limit = limit;
    page->m_Offset = offset;
    page->m_Receive = std::move(receive);
    const engine::Ref<PresentBoxListPage> self = page;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeRow(slot, index) : nullptr;
    };
    // A row can be given another present after it was made, so nothing in it may rely on the index
    // it started with.
    callbacks.point = [self](engine::Object& item, int32_t index) {
        if (!self) return;
        if (auto* row = item.GetComponent<PresentListItem>()) row->SetPresent(self->PresentAt(index), self->m_Tab);
    };
    page->m_Fill = LazyThumbnailFill(*page, page->m_NodeGroup.ScrollContent.Get(), page->m_NodeGroup.ScrollViewport.Get(),
                                     {RowCap, false}, std::move(callbacks));
    // Comes last, because it reads the tab, limit and offset and needs the fill with its callbacks
    // in place.
    page->Refresh();
    return page;
}

void PresentBoxListPage::Refresh() {
    m_Present = PresentBoxRules::PagePresents(m_Tab, m_Limit, m_Offset);
    m_Fill.Rebuild(static_cast<int32_t>(m_Present.size()));
    if (engine::Object* text = m_NodeGroup.ReceivedNoDataText.Get())
        text->SetActive(m_Present.empty() && m_Tab == PresentBoxTab::ReceivedList);
    if (engine::Object* text = m_NodeGroup.NoDataText.Get())
        text->SetActive(m_Present.empty() && m_Tab != PresentBoxTab::ReceivedList);
}

SaveData::List<SavePresent> PresentBoxListPage::GetSelectableItems() const {
    SaveData::List<SavePresent> selectable;
    // Of 20 presents with 3 over their holding cap, 17 are given; the page itself still lists all
    // 20.
    for (const auto& present : m_Present)
        if (present && !present->IsPossessionOver()) selectable.push_back(present);
    return selectable;
}

std::vector<engine::Object*> PresentBoxListPage::GetListItems() const {
    std::vector<engine::Object*> slots;
    for (int32_t i = 0; i < m_Fill.SlotCount(); ++i) slots.push_back(m_Fill.Slot(i));
    return slots;
}

std::vector<PresentListItem*> PresentBoxListPage::ListItemInstances() const {
    std::vector<PresentListItem*> rows;
    for (engine::Object* item : m_Fill.Items())
        if (auto* row = item->GetComponent<PresentListItem>()) rows.push_back(row);
    return rows;
}

void PresentBoxListPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
}

std::shared_ptr<SavePresent> PresentBoxListPage::PresentAt(int32_t index) const {
    // An index outside the list gives null instead of reading past its end.
    return index >= 0 && static_cast<std::size_t>(index) < m_Present.size() ? m_Present[static_cast<std::size_t>(index)]
                                                                              : nullptr;
}

engine::Object* PresentBoxListPage::MakeRow(engine::Object& slot, int32_t index) {
    PresentListItem* row = PresentListItem::Create(PresentAt(index), m_Tab, &slot);
    if (!row) return nullptr;
    if (m_Tab != PresentBoxTab::ReceivedList && m_Receive) {
        // The action keeps its own copy of receive and so does not touch the page. The present is
        // taken from the tapped row at the time of the tap, since the fill may have pointed the
        // row at another one after it was made.
        const ReceiveAction receive = m_Receive;
        row->AddClickAction([receive](PresentListItem& tapped) {
            // A present that would pass a holding cap cannot be taken here: its row stays silent.
            if (tapped.MaxIconShown()) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_choice");
            receive(tapped.ReferencedSavePresent());
        });
    }
    row->Appear();
    return &row->GetObject();
}

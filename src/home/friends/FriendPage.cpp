/*
 * Shows a friend list as scroll view rows that are made lazily. Build comes first, since it
 * resolves the nodes and creates the fill; Relayout then gives the fill its slot count and Update
 * steps it. The fill calls back into MakeRow for a new row and PointRow for one that moves to
 * another index, and both read the list through EntryAt at that moment.
 */
#include "home/friends/FriendPage.h"

#include "engine/Object.h"

#include <utility>

FriendPage_NodeGroup::FriendPage_NodeGroup(const engine::Object& root)
    : Viewport(root.Find("Ref_Scroll View/Ref_Viewport")), Content(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}

void FriendPage::Build(FriendListItemDisplay display, bool skipWhileViewSequence) {
    m_NodeGroup = FriendPage_NodeGroup(GetObject());
    m_Display = display;
    const engine::Ref<FriendPage> self(this);
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeRow(slot, index) : nullptr;
    };
    callbacks.point = [self](engine::Object& row, int32_t index) {
        if (self) self->PointRow(row, index);
    };
    m_Fill = LazyThumbnailFill(*this, m_NodeGroup.Content.Get(), m_NodeGroup.Viewport.Get(),
                               {FillCap, skipWhileViewSequence}, std::move(callbacks));
    Relayout();
}

// The slot count is taken here, so a list that changes length needs another Relayout.
void FriendPage::Relayout() { m_Fill.Rebuild(static_cast<int32_t>(FriendList().size())); }

// Takes the record from the row and not from the list by index, so a row keeps its player even if
// the list has changed since.
void FriendPage::RefillRows() {
    for (FriendListItem* item : ListItemInstances()) {
        item->SwitchDisplay(m_Display);
        if (const std::shared_ptr<SaveFriendDetail>& entry = item->FriendDetail())
            item->SetFriendDetail(entry, AttributeOf(*entry));
    }
}

std::vector<FriendListItem*> FriendPage::ListItemInstances() const {
    std::vector<FriendListItem*> items;
    for (engine::Object* object : m_Fill.Items())
        if (auto* item = object->GetComponent<FriendListItem>()) items.push_back(item);
    return items;
}

void FriendPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
}

// The list can shrink after the slots were laid out: with 3 entries, index 2 gives the last one
// and index 3 gives nullptr, for which MakeRow makes no row and PointRow leaves the row alone.
std::shared_ptr<SaveFriendDetail> FriendPage::EntryAt(int32_t index) const {
    const SaveData::List<SaveFriendDetail>& list = FriendList();
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

engine::Object* FriendPage::MakeRow(engine::Object& slot, int32_t index) {
    const std::shared_ptr<SaveFriendDetail> entry = EntryAt(index);
    if (!entry) return nullptr;
    FriendListItem* item = FriendListItem::Create(entry, AttributeOf(*entry), m_Display, &slot);
    if (!item) return nullptr;
    const engine::Ref<FriendPage> self(this);
    item->AddClickAction([self](FriendListItem& row) {
        if (self) self->OnItemClick(row);
    });
    item->Appear();
    return &item->GetObject();
}

void FriendPage::PointRow(engine::Object& row, int32_t index) {
    const std::shared_ptr<SaveFriendDetail> entry = EntryAt(index);
    auto* item = row.GetComponent<FriendListItem>();
    if (entry && item) item->SetFriendDetail(entry, AttributeOf(*entry));
}

// A record without a profile yields Invalid.
PartyAttribute FriendCurrentPartyOf(const SaveFriendDetail& detail) {
    return detail.FriendMaster ? detail.FriendMaster->CurrentPartyAttribute() : PartyAttribute::Invalid;
}

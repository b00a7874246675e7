/*
 * Fills the challenge list's pages with rows through LazyThumbnailFill. Create loads the view and
 * runs Build, which gives the fill two callbacks and lays out the slots; after that Update
 * advances the fill by one step a frame. The fill calls MakeRow for a slot that needs a new row
 * and PointRow to give an existing row another challenge.
 */
#include "events/challengelist/ChallengeListPages.h"

#include "engine/Object.h"
#include "events/challengelist/ChallengeListItems.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"

#include <memory>

namespace {

/// The challenge at the index of the mirror's page; nullptr past its end.
const SaveChallenge* ChallengeListPageEntry(int32_t index) {
    const auto& challenges = SaveData::ChallengeList();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // With 20 challenges, index 19 is the last entry and 20 gives nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= challenges.size()) return nullptr;
    return challenges[static_cast<std::size_t>(index)].get();
}

}  // namespace

ChallengeListPage_NodeGroup::ChallengeListPage_NodeGroup(const engine::Object& root)
    : Viewport(root.Find("Ref_Scroll_View/Ref_Viewport")), Content(root.Find("Ref_Scroll_View/Ref_Viewport/Ref_Content")) {}

void ChallengeListPage::Build() {
    m_NodeGroup = ChallengeListPage_NodeGroup(GetObject());
    // Both callbacks go through this Ref, so a call after the page is gone makes no row and
    // changes none.
    const engine::Ref<ChallengeListPage> self(this);
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeRow(slot, index) : nullptr;
    };
    callbacks.point = [self](engine::Object& row, int32_t index) {
        if (self) self->PointRow(row, index);
    };
    m_Fill = LazyThumbnailFill(*this, m_NodeGroup.Content.Get(), m_NodeGroup.Viewport.Get(), {FillCap, false},
                               std::move(callbacks));
    // Comes last, since Rebuild works on the fill assigned just above.
    Refresh();
}

void ChallengeListPage::Refresh() { m_Fill.Rebuild(static_cast<int32_t>(SaveData::ChallengeList().size())); }

void ChallengeListPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
}

ChallengeListDetailPage* ChallengeListDetailPage::Create(ChallengeListForm form, engine::Object* parent) {
    ChallengeListDetailPage* page = CreateView<ChallengeListDetailPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    // Set before Build starts the fill, because MakeRow passes the form to each row it creates.
    page->m_Form = form;
    page->Build();
    return page;
}

// A nullptr result means that the slot got no row, either because the index is past the list's end
// or because the row's template did not load.
engine::Object* ChallengeListDetailPage::MakeRow(engine::Object& slot, int32_t index) {
    const SaveChallenge* challenge = ChallengeListPageEntry(index);
    if (!challenge) return nullptr;
    ChallengeListDetailItem* row = ChallengeListDetailItem::Create(*challenge, m_Form, &slot);
    if (!row) return nullptr;
    row->Appear();
    return &row->GetObject();
}

void ChallengeListDetailPage::PointRow(engine::Object& row, int32_t index) {
    const SaveChallenge* challenge = ChallengeListPageEntry(index);
    // When the list has become shorter than the index, the row keeps the challenge it had.
    if (ChallengeListDetailItem* item = row.GetComponent<ChallengeListDetailItem>(); item && challenge)
        item->SetChallenge(*challenge);
}

ChallengeListSimplePage* ChallengeListSimplePage::Create(engine::Object* parent) {
    ChallengeListSimplePage* page = CreateView<ChallengeListSimplePage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->Build();
    return page;
}

engine::Object* ChallengeListSimplePage::MakeRow(engine::Object& slot, int32_t index) {
    const SaveChallenge* challenge = ChallengeListPageEntry(index);
    if (!challenge) return nullptr;
    ChallengeListSimpleItem* row = ChallengeListSimpleItem::Create(*challenge, &slot);
    if (!row) return nullptr;
    row->Appear();
    return &row->GetObject();
}

void ChallengeListSimplePage::PointRow(engine::Object& row, int32_t index) {
    const SaveChallenge* challenge = ChallengeListPageEntry(index);
    if (ChallengeListSimpleItem* item = row.GetComponent<ChallengeListSimpleItem>(); item && challenge)
        item->SetChallenge(*challenge);
}

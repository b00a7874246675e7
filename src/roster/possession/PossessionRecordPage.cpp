/*
 * Drives one grid page for three kinds of owned record, with compile-time branches choosing the
 * list, the thumbnail accessor and the equipment-only steps. Create loads the view and hands over
 * to Build, which wires callbacks into the lazy fill, takes the sorted records and chooses the
 * first. After that Update steps the fill, which comes back to the page through MakeThum, the
 * point callback and AfterFill. A tap runs through OnClickThum to StatusChange, which swaps the
 * base panel, moves the frame and stores the id in the scene. AfterFill compares against that
 * stored id, so thumbnails filled later are framed correctly too.
 */
#include "roster/possession/PossessionRecordPage.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "roster/party/PossesionThumSelected.h"
#include "roster/possession/Possession.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <type_traits>
#include <utility>

namespace {

template <typename Record>
constexpr bool IsEquipment = std::is_same_v<Record, SaveEquipment>;

// The branches return different list types, so the choice has to be if constexpr: with a plain if,
// every return would have to convert to List<Record>. Any type other than the first two lands in
// the equipment branch.
template <typename Record>
SaveData::List<Record> SortedRecords() {
    const SaveSortingOrder& order = SaveSortingOrder::Instance();
    if constexpr (std::is_same_v<Record, SaveCharacter>) return order.GetSortedCharacterList(SortingMenuNumber::PossessionCharacter);
    else if constexpr (std::is_same_v<Record, SaveElementStone>)
        return order.GetSortedElementStoneList(SortingMenuNumber::PossessionElementStone);
    else return order.GetSortedEquipmentList(SortingMenuNumber::PossessionEquipment);
}

// Reads the record from the thumbnail and not from an index, so the answer follows whatever the
// thumbnail was last pointed at. It may be null, which the callers allow for.
template <typename Record>
std::shared_ptr<Record> RecordOf(const Thum205x115Extend& thum) {
    if constexpr (std::is_same_v<Record, SaveCharacter>) return thum.ReferencedSaveCharacterData();
    else if constexpr (std::is_same_v<Record, SaveElementStone>) return thum.ReferencedSaveElementStoneData();
    else return thum.ReferencedSaveEquipmentData();
}

/// The frame among the thumbnail's children, hidden ones included.
void ShowSelectedFrame(const Thum205x115Extend& thum, bool shown) {
    const engine::Object& root = thum.GetObject();
    // Direct children are enough, because MakeThum parents the frame to the thumbnail's own
    // object.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Object& child = root.Child(i);
        if (child.GetComponent<PossesionThumSelected>()) child.SetActive(shown);
    }
}

}  // namespace

template <>
const char* const PossessionRecordPage<SaveCharacter>::TemplatePath = "PossessionCharacterPage.prefab";
template <>
const char* const PossessionRecordPage<SaveElementStone>::TemplatePath = "PossessionElementStonePage.prefab";
template <>
const char* const PossessionRecordPage<SaveEquipment>::TemplatePath = "PossessionEquipmentPage.prefab";

PossessionRecordPage_NodeGroup::PossessionRecordPage_NodeGroup(const engine::Object& root)
    : ThumPosition(root.Find("Ref_ThumPosition")),
      ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {
    // One constructor serves three templates, so every name is tried. A name that is not found
    // leaves the member untouched: it stays null when none matches.
    for (const char* path : {"Ref_CharacterNoDataText", "Ref_ElementStoneNoData", "Ref_EquipmentNoData"})
        if (engine::Object* found = root.Find(path)) NoData = found;
    for (const char* path : {"Ref_ElementStoneSortingNoData", "Ref_EquuipmentSortingNoData"})
        if (engine::Object* found = root.Find(path)) SortingNoData = found;
}

template <typename Record>
PossessionRecordPage<Record>* PossessionRecordPage<Record>::Create(Possession& possession, Thum205x115ExtendForm /*form*/,
                                                                   engine::Object* parent) {
    auto* page = CreateView<PossessionRecordPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    // Must precede Build, which ends by writing the chosen id to the scene; MakeThum also returns
    // nothing without it.
    page->m_Possession = &possession;
    page->Build();
    return page;
}

template <typename Record>
void PossessionRecordPage<Record>::Build() {
    m_NodeGroup = PossessionRecordPage_NodeGroup(GetObject());
    const engine::Ref<PossessionRecordPage> self = this;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeThum(slot, index) : nullptr;
    };
    // Points an existing thumbnail at another record instead of creating one. An index outside the
    // list, such as 3 with three records, changes nothing. Equipment gets the scene's form after
    // the new data, the same order as in MakeThum.
    callbacks.point = [self](engine::Object& item, int32_t index) {
        Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>();
        if (!thum || !self || index < 0 || index >= static_cast<int32_t>(self->m_Records.size())) return;
        thum->SetSaveData(*self->m_Records[static_cast<std::size_t>(index)]);
        if constexpr (IsEquipment<Record>)
            if (const Possession* possession = self->m_Possession.Get()) thum->SwitchFormForEquip(possession->CurrentForm());
    };
    callbacks.afterFill = [self](engine::Object& item, int32_t) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->AfterFill(*thum);
    };
    m_Fill = LazyThumbnailFill(*this, m_NodeGroup.ScrollContent.Get(), m_NodeGroup.ScrollViewport.Get(), {FillCap, false},
                               std::move(callbacks));

    m_Records = SortedRecords<Record>();
    thumbnail::SetActive(m_NodeGroup.NoData, false);
    thumbnail::SetActive(m_NodeGroup.SortingNoData, false);
    m_Fill.Rebuild(static_cast<int32_t>(m_Records.size()));
    if (m_Records.empty()) {
        // Whether a filter is on decides the text, not whether anything is owned without it.
        // Characters leave this false, and a page without a SortingNoData node falls back to
        // NoData.
        bool filtered = false;
        if constexpr (std::is_same_v<Record, SaveElementStone>) filtered = Possession::IsElementSotneFiltering();
        else if constexpr (IsEquipment<Record>) filtered = Possession::IsEquipmentFiltering();
        thumbnail::SetActive(filtered && m_NodeGroup.SortingNoData ? m_NodeGroup.SortingNoData : m_NodeGroup.NoData, true);
        return;
    }
    // Runs after Rebuild, so thumbnails that already exist are framed here and later ones in
    // AfterFill. The early return above guarantees that front() has an element.
    StatusChange(m_Records.front());
}

template <typename Record>
engine::Object* PossessionRecordPage<Record>::MakeThum(engine::Object& slot, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Records.size()) || !m_Possession) return nullptr;
    const Thum205x115ExtendForm form = m_Possession->CurrentForm();
    Thum205x115Extend* thum = Thum205x115Extend::Create(*m_Records[static_cast<std::size_t>(index)], form, &slot);
    if (!thum) return nullptr;
    if constexpr (IsEquipment<Record>) thum->SwitchFormForEquip(form);
    const engine::Ref<PossessionRecordPage> self = this;
    // The click action keeps the thumbnail and not the index, so a tap after re-pointing chooses
    // the record shown at that moment.
    const engine::Ref<Thum205x115Extend> tapped = thum;
    thum->SetClickAction([self, tapped] {
        if (self && tapped) self->OnClickThum(*tapped);
    });
    thum->Appear();
    if (PossesionThumSelected* frame = CreateView<PossesionThumSelected>(BundlePath, SelectedTemplatePath, &thum->GetObject()))
        frame->GetObject().SetActive(false);
    return &thum->GetObject();
}

template <typename Record>
void PossessionRecordPage<Record>::AfterFill(Thum205x115Extend& thum) const {
    const auto record = RecordOf<Record>(thum);
    if constexpr (IsEquipment<Record>) {
        if (record) {
            thum.SetEquipedIconActive(record->IsEquiped());
            thum.SetLockIconVisible(record->locked != 0);
        }
    }
    // Set both ways, since a re-pointed thumbnail may still carry its former record's frame: with
    // 12 chosen, one moved from record 12 to record 15 has its frame hidden here.
    ShowSelectedFrame(thum, record && m_Possession && record->id == m_Possession->SelectNumber());
}

template <typename Record>
void PossessionRecordPage<Record>::StatusChange(const std::shared_ptr<Record>& record) {
    if (!record) return;
    if (PossessionBaseUi* old = m_BaseUi.Get()) old->DisappearImmediately();
    // Overwritten even if Create gives null: BaseUi() is then null, while the frame and the
    // scene's choice still move to the new record.
    m_BaseUi = PossessionBaseUi::Create(record);
    if (PossessionBaseUi* panel = m_BaseUi.Get()) panel->GetObject().SetParent(m_NodeGroup.ThumPosition.Get(), false);
    for (Thum205x115Extend* thum : GetThums()) {
        const auto shown = RecordOf<Record>(*thum);
        ShowSelectedFrame(*thum, shown && shown->id == record->id);
    }
    if (Possession* possession = m_Possession.Get()) possession->SetSelectNumber(record->id);
}

template <typename Record>
void PossessionRecordPage<Record>::OnClickThum(Thum205x115Extend& thum) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_choice");
    StatusChange(RecordOf<Record>(thum));
}

template <typename Record>
void PossessionRecordPage<Record>::Update() {
    ViewBase::Update();
    m_Fill.Step();
}

template <typename Record>
std::vector<Thum205x115Extend*> PossessionRecordPage<Record>::ThumInstances() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : m_Fill.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

template <typename Record>
std::vector<Thum205x115Extend*> PossessionRecordPage<Record>::GetThums() const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}

// The member bodies live in this file, and the header's extern declarations rely on these
// instantiations. A further record type needs a line in both places, or its users fail to link.
template class PossessionRecordPage<SaveCharacter>;
template class PossessionRecordPage<SaveElementStone>;
template class PossessionRecordPage<SaveEquipment>;

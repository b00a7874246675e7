/*
 * Lists the player's items or materials, depending on the tab, as a grid of thumbnails that is
 * filled step by step. Build copies the records worth showing into a sorted list and gives
 * LazyThumbnailFill their number; the fill then asks MakeThum for new thumbnails and PointThum to
 * reuse existing ones, both by index into that list. Update drives the fill, so the grid advances
 * only while the page is being updated.
 */
#include "roster/possession/PossessionItemPage.h"

#include "content/MasterItem.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

/// Gems and glint have their own counters; an item the master table lacks is not listed.
bool ListedItem(const SaveItem& item) {
    // Tested first, so used-up records neither need a master row nor cause the warning below.
    if (item.Number <= 0) return false;
    try {
        // The lookup throws for an unknown id. Catching it here drops that one record instead of
        // breaking off the whole page.
        const ItemType type = item.MasterItem().type();
        return type != ItemType::Gem && type != ItemType::Glint;
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "possession items: no item row " + std::to_string(item.ItemId) + "; not listed");
        return false;
    }
}

}  // namespace

PossessionItemPage_NodeGroup::PossessionItemPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      ItemNoDataText(root.Find("Ref_ItemNoDataText")),
      MaterialNoDataText(root.Find("Ref_MaterialNoDataText")) {}

PossessionItemPage* PossessionItemPage::Create(PossessionItemTabType tab, engine::Object* parent) {
    PossessionItemPage* page = CreateView<PossessionItemPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    // Build chooses the list by this tab, so it must be set first.
    page->m_ItemTabType = tab;
    page->Build();
    return page;
}

void PossessionItemPage::Build() {
    m_NodeGroup = PossessionItemPage_NodeGroup(GetObject());
    // The fill's callbacks hold a Ref and test it, so a call arriving after the page is gone does
    // nothing.
    const engine::Ref<PossessionItemPage> self = this;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeThum(slot, index) : nullptr;
    };
    callbacks.point = [self](engine::Object& item, int32_t index) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->PointThum(*thum, index);
    };
    // Set up before the early returns below, because Update steps the fill even when there is
    // nothing to list.
    m_Fill = LazyThumbnailFill(*this, m_NodeGroup.ScrollContent.Get(), m_NodeGroup.ScrollViewport.Get(), {FillCap, false},
                               std::move(callbacks));
    thumbnail::SetActive(m_NodeGroup.ItemNoDataText, false);
    thumbnail::SetActive(m_NodeGroup.MaterialNoDataText, false);
    if (m_ItemTabType == PossessionItemTabType::Item) {
        if (SaveData::ItemList().empty()) {
            thumbnail::SetActive(m_NodeGroup.ItemNoDataText, true);
            return;
        }
        for (const auto& item : SaveData::ItemList())
            if (item && ListedItem(*item)) m_Items.push_back(item);
        // Grid order is list order, by ascending id; the stable sort leaves records with equal ids
        // in their saved order.
        std::stable_sort(m_Items.begin(), m_Items.end(), [](const auto& a, const auto& b) { return a->ItemId < b->ItemId; });
    } else {
        if (SaveData::MaterialList().empty()) {
            thumbnail::SetActive(m_NodeGroup.MaterialNoDataText, true);
            return;
        }
        for (const auto& material : SaveData::MaterialList())
            if (material && material->Number > 0) m_Materials.push_back(material);
        std::stable_sort(m_Materials.begin(), m_Materials.end(),
                         [](const auto& a, const auto& b) { return a->MaterialId < b->MaterialId; });
    }
    // From here on the fill works with indexes, so the lists must not be reordered or shortened
    // without another Rebuild.
    m_Fill.Rebuild(Count());
}

// Build fills only the list of the page's own tab and the other stays empty, so the sum is the
// length of the one shown.
int32_t PossessionItemPage::Count() const { return static_cast<int32_t>(m_Items.size() + m_Materials.size()); }

engine::Object* PossessionItemPage::MakeThum(engine::Object& slot, int32_t index) {
    // An index outside the list produces no thumbnail, which keeps the unchecked element access
    // below within bounds.
    if (index < 0 || index >= Count()) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    Thum205x115Extend* thum = m_ItemTabType == PossessionItemTabType::Item
                                  ? Thum205x115Extend::Create(*m_Items[at], Thum205x115ExtendForm::PossessionCount, &slot)
                                  : Thum205x115Extend::Create(*m_Materials[at], Thum205x115ExtendForm::PossessionCount, &slot);
    if (!thum) return nullptr;
    thum->Appear();
    return &thum->GetObject();
}

// Gives an existing thumbnail another record without creating a new view; an index out of range
// leaves it as it was.
void PossessionItemPage::PointThum(Thum205x115Extend& thum, int32_t index) const {
    if (index < 0 || index >= Count()) return;
    const auto at = static_cast<std::size_t>(index);
    if (m_ItemTabType == PossessionItemTabType::Item) thum.SetSaveData(*m_Items[at]);
    else thum.SetSaveData(*m_Materials[at]);
}

void PossessionItemPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
}

// Holds only the thumbnails that exist at this moment, so it can be shorter than Count while the
// grid is still filling.
std::vector<Thum205x115Extend*> PossessionItemPage::ThumInstances() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : m_Fill.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

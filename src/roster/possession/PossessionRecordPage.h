#pragma once
// The possession scene's character, element stone and equipment pages: a grid of the owned records in
// the saved order of the category's sort menu, filled lazily, with the base panel of the chosen
// record beside it and its thumbnail framed. The first record is chosen whenever the page is built.

#include "roster/possession/PossessionBaseUi.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Object;
}
class Possession;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class Thum205x115Extend;

struct PossessionRecordPage_NodeGroup {
    PossessionRecordPage_NodeGroup() = default;
    explicit PossessionRecordPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumPosition;   ///< "Ref_ThumPosition", the base panel's parent
    engine::Ref<engine::Object> ScrollViewport; ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    /// "Ref_CharacterNoDataText", "Ref_ElementStoneNoData" or "Ref_EquipmentNoData": nothing owned.
    engine::Ref<engine::Object> NoData;
    /// "Ref_ElementStoneSortingNoData" or "Ref_EquuipmentSortingNoData": nothing left by the filter;
    /// characters have none.
    engine::Ref<engine::Object> SortingNoData;
};

/// Main thread only. Record is SaveCharacter, SaveElementStone or SaveEquipment.
template <typename Record>
class PossessionRecordPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Possession";
    static constexpr const char* SelectedTemplatePath = "PossesionThumSelected.prefab";
    /// Grid slots filled in one frame while every built thumbnail lies in view.
    static constexpr int32_t FillCap = 4;
    static const char* const TemplatePath;

    /// The page under parent, built from the sorted list; the caller makes it appear. nullptr (logged)
    /// when the template cannot be loaded. The form is not used: thumbnails take the scene's.
    static PossessionRecordPage* Create(Possession& possession, Thum205x115ExtendForm form, engine::Object* parent);

    /// A new base panel for the record, the frame on its thumbnail, the scene's choice its id.
    void StatusChange(const std::shared_ptr<Record>& record);
    /// The tap on a grid thumbnail.
    void OnClickThum(Thum205x115Extend& thum);

    const PossessionRecordPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const SaveData::List<Record>& Records() const { return m_Records; }
    /// The base panel shown; nullptr while none.
    PossessionBaseUi* BaseUi() const { return m_BaseUi.Get(); }
    /// The grid thumbnails built since the page was built, in build order.
    std::vector<Thum205x115Extend*> ThumInstances() const;
    /// Every thumbnail under the grid content.
    std::vector<Thum205x115Extend*> GetThums() const;
    const LazyThumbnailFill& Fill() const { return m_Fill; }

protected:
    /// The lazy fill of the grid.
    void Update() override;

private:
    void Build();
    engine::Object* MakeThum(engine::Object& slot, int32_t index);
    /// The equipped and lock icons of a piece, the frame of the chosen record.
    void AfterFill(Thum205x115Extend& thum) const;

    engine::Ref<Possession> m_Possession;
    engine::Ref<PossessionBaseUi> m_BaseUi;
    PossessionRecordPage_NodeGroup m_NodeGroup;
    SaveData::List<Record> m_Records;
    LazyThumbnailFill m_Fill;
};

using PossessionCharacterPage = PossessionRecordPage<SaveCharacter>;
using PossessionElementStonePage = PossessionRecordPage<SaveElementStone>;
using PossessionEquipmentPage = PossessionRecordPage<SaveEquipment>;

// Declared before the instantiations below so that they do not precede the definitions.
template <>
const char* const PossessionRecordPage<SaveCharacter>::TemplatePath;
template <>
const char* const PossessionRecordPage<SaveElementStone>::TemplatePath;
template <>
const char* const PossessionRecordPage<SaveEquipment>::TemplatePath;

extern template class PossessionRecordPage<SaveCharacter>;
extern template class PossessionRecordPage<SaveElementStone>;
extern template class PossessionRecordPage<SaveEquipment>;

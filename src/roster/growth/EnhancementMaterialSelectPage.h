#pragma once
// The material selection's grid page: the owned equipment the current base can take as material, filled
// lazily as the grid scrolls. A tap chooses or drops a piece (up to 20, numbered in the order chosen);
// what cannot be chosen now is dimmed, so that choosing stops once the base would be full. The
// favourites fill the selection at once.

#include "roster/growth/EnhancementMaterialSelect_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <vector>

class SaveEquipment;
class Thum205x115Extend;

/// Main thread only.
class EnhancementMaterialSelectPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_EnhancementMaterialSelect";
    static constexpr const char* TemplatePath = "EnhancementMaterialSelectPage.prefab";
    /// Grid slots filled in one frame while every built thumbnail lies in view.
    static constexpr int32_t FillCap = 4;

    /// Builds the page under parent with an empty selection and its list; the caller makes it appear.
    /// nullptr (logged) when the template cannot be loaded.
    static EnhancementMaterialSelectPage* Create(Thum205x115ExtendForm form, engine::Object& parent);

    /// Lists the pieces afresh from the saved sort order, the selection kept.
    void Refresh();
    /// The tap on a grid thumbnail: drops a chosen piece, else chooses it when there is room.
    void SelectExec(Thum205x115Extend& thum);
    /// Every thumbnail shows its piece's place in the selection, or none.
    void UpdateSelectNumbers();
    /// Every thumbnail dimmed that cannot be chosen now.
    void UpdateMasks();
    /// Drops the pieces locked since from the selection.
    void LockRefresh();
    /// The selection filled afresh from the favourites, up to 20.
    void FavoritesSelect();

    const EnhancementMaterialSelectPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    Thum205x115ExtendForm Form() const { return m_Form; }
    const SaveData::List<SaveEquipment>& Equipments() const { return m_Equipments; }
    /// The grid thumbnails built since the last rebuild, in build order.
    std::vector<Thum205x115Extend*> ThumInstances() const;
    /// Every thumbnail under the grid content.
    std::vector<Thum205x115Extend*> GetThums() const;

protected:
    /// The lazy fill of the grid, also while the page appears or disappears.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Object* CreateThum(engine::Object& slot, int32_t index);
    void PointThum(Thum205x115Extend& thum, int32_t index);
    void AfterFill(Thum205x115Extend& thum);

    EnhancementMaterialSelectPage_NodeGroup m_NodeGroup;
    Thum205x115ExtendForm m_Form = Thum205x115ExtendForm::Lv;
    SaveData::List<SaveEquipment> m_Equipments;
    LazyThumbnailFill m_Fill;
};

#pragma once
// The alchemy selection's grid page: the owned equipment that can still be combined, filled lazily as
// the grid scrolls. A tap chooses or drops a piece, numbered in the order chosen; the first piece fixes
// the rarity, and what cannot be chosen now is dimmed.

#include "roster/alchemy/AlchemyCombineSelect_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/EquipmentPickGrid.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}
class SaveEquipment;
class Thum205x115Extend;

/// Main thread only.
class AlchemyCombineSelectPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_AlchemyCombine";
    static constexpr const char* TemplatePath = "AlchemyCombineSelectPage.prefab";
    /// Where the stat form of every page is kept.
    static constexpr const char* FormKey = "thum205x115form(scene:alchemy_combine_select_equipment_list)";
    static constexpr Thum205x115ExtendForm DefaultForm = Thum205x115ExtendForm::PassiveSkillLv;
    /// Grid slots filled in one frame while every built thumbnail lies in view.
    static constexpr int32_t FillCap = 5;

    /// Builds the page under parent with an empty selection and its list; the caller makes it appear.
    /// nullptr (logged) when the template cannot be loaded.
    static AlchemyCombineSelectPage* Create(engine::Object& parent);
    /// The page of the alchemy selection scene that is shown; nullptr while there is none.
    static AlchemyCombineSelectPage* Find();
    /// Whether the grid lists the piece: never combined and not enhancement-only (with its master row).
    static bool Listed(const SaveEquipment& piece);
    /// Whether the piece's thumbnail is dimmed with the current selection and mode.
    static bool Dimmed(const SaveEquipment& piece);

    /// Lists the pieces afresh from the saved sort order, the selection kept.
    void ResetThum();
    /// The tap on a grid thumbnail: drops a chosen piece, else chooses it when the mode has room and
    /// its rarity is the first piece's.
    void OnClickListItem(Thum205x115Extend& thum);
    /// Every thumbnail shows its piece's place in the selection, or none.
    void UpdateSelectNumbers();
    /// Every thumbnail dimmed that cannot be chosen now.
    void UpdateMasks();
    /// Drops the pieces locked since from the selection.
    void LockRefresh();
    /// The next stat form on every thumbnail, stored without saving the store.
    void ChangeThumInfo();

    Thum205x115ExtendForm Form() const { return m_Grid.Form(); }
    const SaveData::List<SaveEquipment>& Equipments() const { return m_Grid.Equipments(); }
    /// The slots' parent.
    engine::Object* ScrollContent() const { return m_NodeGroup.ScrollContent.Get(); }
    /// Every thumbnail under the grid content.
    std::vector<Thum205x115Extend*> GetThums() const { return m_Grid.GetThums(); }

protected:
    /// The lazy fill of the grid, also while the page appears or disappears.
    void Update() override;
    void OnDestroy() override;

private:
    AlchemyCombineSelectPage_NodeGroup m_NodeGroup;
    EquipmentPickGrid m_Grid;
};

#pragma once
// The material selection's grid page: the owned equipment the current base can take as material, filled
// lazily as the grid scrolls. A tap chooses or drops a piece (up to 20, numbered in the order chosen);
// what cannot be chosen now is dimmed, so that choosing stops once the base would be full. The
// favourites fill the selection at once.

#include "roster/growth/EnhancementMaterialSelect_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/EquipmentPickGrid.h"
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

    /// What the base can still take with the current selection.
    struct Room {
        /// The base would be at its maximum level (always for a stone, whose level is not raised).
        bool levelFull = false;
        /// The base would be at its maximum skill level (equipment only).
        bool skillFull = false;
        /// The summed skill or formation chance cut down to a whole number within the int range (a base
        /// rate of 0 makes it endless, or not a number, which counts as 0); 0 once the skill is full,
        /// 100 for a character at its maximum level.
        int32_t chance = 0;
        /// levelFull, and skillFull or the chance at 100.
        bool full = false;
        /// False without a held base (or its master rows): then the base counts as full.
        bool known = false;
    };
    /// The room for the flow's base and the current selection.
    static Room CurrentRoom();
    /// Whether the piece's thumbnail is dimmed with chosen materials and that room.
    static bool Dimmed(const SaveEquipment& piece, const Room& room, int32_t chosen);
    /// Whether a tap may add one more with chosen materials and that room.
    static bool HasRoom(const Room& room, int32_t chosen);
    /// Whether the flow's grid lists the piece: not worn, not hidden, with its master row; not the base
    /// itself; for a stone, only pieces that can raise its formation level.
    static bool Listed(const SaveEquipment& piece);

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
    Thum205x115ExtendForm Form() const { return m_Grid.Form(); }
    const SaveData::List<SaveEquipment>& Equipments() const { return m_Grid.Equipments(); }
    /// The grid thumbnails built since the last rebuild, in build order.
    std::vector<Thum205x115Extend*> ThumInstances() const { return m_Grid.ThumInstances(); }
    /// Every thumbnail under the grid content.
    std::vector<Thum205x115Extend*> GetThums() const { return m_Grid.GetThums(); }

protected:
    /// The lazy fill of the grid, also while the page appears or disappears.
    void Update() override;
    void OnDestroy() override;

private:
    EnhancementMaterialSelectPage_NodeGroup m_NodeGroup;
    EquipmentPickGrid m_Grid;
};

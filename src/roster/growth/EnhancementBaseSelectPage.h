#pragma once
// The base selection's one list page: a grid of the owned records of the chosen flow that can be its
// base, in the order the caller gives, filled lazily as the grid scrolls. Only the list of the flow's
// kind is set. A thumbnail's tap makes its record the base.

#include "roster/growth/EnhancementBaseSelect_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <vector>

class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class Thum205x115Extend;

/// Main thread only.
class EnhancementBaseSelectPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_EnhancementBaseSelect";
    static constexpr const char* TemplatePath = "EnhancementBaseSelectPage.prefab";
    /// Grid slots filled in one frame while every built thumbnail lies in view.
    static constexpr int32_t FillCap = 3;

    // Each builds the page under parent with the flow's empty text and its list; the caller makes it
    // appear. nullptr (logged) when the template cannot be loaded.
    static EnhancementBaseSelectPage* Create(const SaveData::List<SaveCharacter>& characters,
                                             Thum205x115ExtendForm form, engine::Object* parent);
    static EnhancementBaseSelectPage* Create(const SaveData::List<SaveElementStone>& stones,
                                             Thum205x115ExtendForm form, engine::Object* parent);
    static EnhancementBaseSelectPage* Create(const SaveData::List<SaveEquipment>& equipments,
                                             Thum205x115ExtendForm form, engine::Object* parent);

    // Each drops the old grid and lists the records that can be the flow's base, order kept.
    void Refresh(const SaveData::List<SaveCharacter>& characters);
    void Refresh(const SaveData::List<SaveElementStone>& stones);
    void Refresh(const SaveData::List<SaveEquipment>& equipments);
    /// After an awakening: the grid's awakening icons, then the grid rebuilt from the listed records,
    /// so that a record at its last awakening leaves.
    void AwakeningRefresh();
    /// The tap on a grid thumbnail.
    void OnClickThum(Thum205x115Extend& thum);
    /// The dimming of every grid thumbnail: in the awakening flows those that cannot awaken now.
    void UpdateMasks();

    /// Whether the flow lists the record: a character below its maximum level (enhancement) or below
    /// its last awakening (awakening), a stone below its skill's maximum level or its last awakening,
    /// equipment while its level or its passive skill level can rise. A record without its master
    /// row is not listed.
    static bool Listed(EnhancementTopItem flow, const SaveCharacter& character);
    static bool Listed(EnhancementTopItem flow, const SaveElementStone& stone);
    static bool Listed(const SaveEquipment& equipment);

    const EnhancementBaseSelectPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    Thum205x115ExtendForm Form() const { return m_Form; }
    const SaveData::List<SaveCharacter>& Characters() const { return m_Characters; }
    const SaveData::List<SaveElementStone>& ElementStones() const { return m_ElementStones; }
    const SaveData::List<SaveEquipment>& Equipments() const { return m_Equipments; }
    /// The number of records listed.
    int32_t ListCount() const;
    /// The grid thumbnails built since the last rebuild, in build order.
    std::vector<Thum205x115Extend*> ThumInstances() const;
    /// Every thumbnail under the grid content.
    std::vector<Thum205x115Extend*> GetThums() const;

protected:
    /// The lazy fill of the grid.
    void Update() override;

private:
    /// Resolves the nodes, shows the flow's empty text and prepares the fill.
    static EnhancementBaseSelectPage* Build(Thum205x115ExtendForm form, engine::Object* parent);
    void Relayout();
    engine::Object* MakeGridThum(engine::Object& slot, int32_t index);
    void PointGridThum(Thum205x115Extend& thum, int32_t index);
    void UpdateThum(Thum205x115Extend& thum) const;

    EnhancementBaseSelectPage_NodeGroup m_NodeGroup;
    Thum205x115ExtendForm m_Form = Thum205x115ExtendForm::Lv;
    SaveData::List<SaveCharacter> m_Characters;
    SaveData::List<SaveElementStone> m_ElementStones;
    SaveData::List<SaveEquipment> m_Equipments;
    LazyThumbnailFill m_Fill;
};

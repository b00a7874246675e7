#pragma once
// The popup over the base selection in which the awakening item of the chosen base is picked: the base's
// picture and name, its status now and after the next awakening, one thumbnail per item that can pay
// for the awakening, and the glint cost against the glint held. Its confirm button opens the awakening
// confirmation.

#include "roster/growth/AwakeningMaterialSelectNodeGroup.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

namespace engine {
class Object;
}
class AfterAwakeningCharacter;
class AfterAwakeningElementStone;
class SaveCharacter;
class SaveElementStone;
class Thum205x115Extend;

/// Main thread only. Reads the flow and the base from TemporaryEnhancementData: character awakening
/// when the flow is AwakeningCharacter, element-stone awakening for every other flow.
class AwakeningMaterialSelect final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AwakeningMaterialSelect";
    static constexpr const char* CharacterTemplatePath = "AwakeningCharacterMaterialSelect.prefab";
    static constexpr const char* ElementStoneTemplatePath = "AwakeningElementStoneMaterialSelect.prefab";

    /// The popup of the base under the popup root, not shown; the caller calls Appear. Both expect the
    /// flow and the selected base id set for that base. nullptr (logged) when the template cannot be
    /// loaded or the master data lacks the base.
    static AwakeningMaterialSelect* Create(const SaveCharacter& character);
    static AwakeningMaterialSelect* Create(const SaveElementStone& stone);
    /// The template of the flow loaded under the popup root with its nodes found, nothing filled; the
    /// selected awakening item is cleared.
    static AwakeningMaterialSelect* Create();
    /// The open popup among the popups of "SystemAdjustmentCanvas/SystemCanvas"; nullptr when none is.
    static AwakeningMaterialSelect* Find();

    /// The material thumbnails, in the row's child order.
    std::vector<Thum205x115Extend*> GetThums() const;
    /// The tap on a material thumbnail: selects the item, or clears it when it is the selected one; an
    /// item held short of its count, or a tap while the popup takes no input, changes nothing.
    void OnClickThum(Thum205x115Extend& thum);
    /// Cost text and shortage notice of the selection; with an item selected also the confirm button.
    void OnCostGlint();
    /// The selected item numbered 1, every other one unmarked and undimmed, then the short ones dimmed.
    void UpdateSelectNumbers();
    /// The held glint written again.
    void UpdateGlint();
    void ClearCostGlint();
    void EnableConfirmButton(bool enable);
    /// The close button and the back key: the selection cleared and the popup closed.
    void Close();
    /// The confirm button: the awakening confirmation over this popup.
    void OpenConfirm();

    const AwakeningMaterialSelectNodeGroup& NodeGroup() const { return m_NodeGroup; }
    AfterAwakeningCharacter* AfterAwakeningCharacterInstance() const;
    AfterAwakeningElementStone* AfterAwakeningElementStoneInstance() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;

private:
    /// The base's requirement map: master item id to required count; empty without a base.
    tsl::ordered_map<int32_t, int32_t> Requirement() const;
    /// The base's glint cost; 0 without a base.
    int32_t Cost() const;
    /// The dimming of every thumbnail whose item is held below its count.
    void DimShortItems();
    void LayThums(const tsl::ordered_map<int32_t, int32_t>& requirement, bool fromHeldItems);
    void PutBasePicture(engine::Object* picture);

    AwakeningMaterialSelectNodeGroup m_NodeGroup;
    engine::Ref<AfterAwakeningCharacter> m_AfterAwakeningCharacterInstance;
    engine::Ref<AfterAwakeningElementStone> m_AfterAwakeningElementStoneInstance;
};

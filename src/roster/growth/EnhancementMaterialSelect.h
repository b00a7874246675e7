#pragma once
// The material selection scene of an enhancement: the base's large card and panel of its kind, the grid
// page of the owned equipment to choose as materials, the preview of what the chosen materials would do
// (level and stats after, the chance of a skill or formation rise, the glint cost against the glint
// held), and the way on to the confirmation. After a success it shows how far each value rose and
// plays the enhancement sequence.

#include "engine/Routine.h"
#include "roster/growth/EnhancementMaterialSelect_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/session/EnhancementTopItem.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <optional>
#include <string>

class EnhancementMaterialSelectPage;

/// Main thread only.
class EnhancementMaterialSelect final : public ViewBase {
public:
    /// Where the scene's view lives below the scene root.
    static constexpr const char* ScenePath = "MainAdjustmentCanvas/MainCanvas/SceneManager/EnhancementMaterialSelect";
    /// The most materials one enhancement takes.
    static constexpr int32_t MaxMaterials = 20;

    /// The scene's view of the current runtime; nullptr while that scene is not shown.
    static EnhancementMaterialSelect* Find();

    /// The sort menu of the flow's materials; nullopt for a flow other than the three enhancements.
    static std::optional<SortingMenuNumber> MenuOf(EnhancementTopItem flow);
    /// The key under which the flow's stat form is stored; empty for a flow other than the three.
    static std::string GetPlayerCachesKey(EnhancementTopItem flow);

    /// Replaces the grid page by a new one (the old one disappears first); the selection starts empty.
    void StartPageTransition();
    /// The grid page rebuilds its list, the selection kept; nothing while there is no page.
    void RefreshPage();
    /// Plays the enhancement sequence as a routine of the scene.
    void StartEnhancementAnimation();
    /// Shows the result of the enhancement just applied: the new values and their rises.
    void ChangeInfo();
    /// The next stat form on every thumbnail of the grid, stored for the flow.
    void SwitchForm();
    /// The count, the cost, the shortage notice and the decision and clear buttons.
    void UpdateFooter();
    /// target's text becomes number, tinted green when up is 1 or more, white otherwise.
    static void SetChangeTextColor(int32_t up, int32_t number, const engine::Ref<engine::Object>& target);

    const EnhancementMaterialSelect_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    Thum205x115ExtendForm Form() const { return m_Thum205x115ExtendForm; }
    /// Whether the last result is on display.
    bool EnhancementExec() const { return m_EnhancementExec; }
    /// The grid page under the page position; nullptr while none is there.
    EnhancementMaterialSelectPage* Page() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnAfterAppear() override;

private:
    engine::Routine PageTransitionEnumerator();
    void ReadThum205x115ExtendForm();
    void WriteThum205x115ExtendForm() const;
    void FillBasePanel();
    void FillCharacterPanel();
    void FillElementStonePanel();
    void FillEquipmentPanel();
    /// The preview of the kind, once a frame.
    void UpdatePreview();
    void UpdateCharacterPreview();
    void UpdateElementStonePreview();
    void UpdateEquipmentPreview();
    /// The decision off, the clear button on and the maximum notice shown.
    void ShowBaseAtMaximum();
    // Each shows the kind's new values and rises and answers whether the base is now at its maximum.
    bool ChangeCharacterInfo();
    bool ChangeElementStoneInfo();
    bool ChangeEquipmentInfo();

    EnhancementMaterialSelect_NodeGroup m_NodeGroup;
    Thum205x115ExtendForm m_Thum205x115ExtendForm = Thum205x115ExtendForm::Lv;
    bool m_EnhancementExec = false;
    bool m_PreviewFaultLogged = false;
};

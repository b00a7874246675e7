#pragma once
// The possession scene's sell page: the equipment that may be sold (worn and hidden pieces left out,
// locked ones dimmed), up to twenty picked by taps in the order picked, their glint, and the way to
// the sale's confirmation. The picks live in TemporaryPossessionData; each rebuild clears them. The
// page takes the lock changes of the equipment detail popup while it lives.

#include "shell/InputListener.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine
class Possession;
class SaveEquipment;
class Thum205x115Extend;

struct PossessionSellEquipmentPage_NodeGroup {
    PossessionSellEquipmentPage_NodeGroup() = default;
    explicit PossessionSellEquipmentPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollViewport;              ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;               ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> SellEquipmentNoData;         ///< "Ref_SellEquipmentNoData"
    engine::Ref<engine::Object> SellEquipmentSortingNoData;  ///< "Ref_SellEquipmentSortingNoData"
    engine::Ref<engine::Button> DecisionButton;              ///< "Ref_DecisionButton"
    engine::Ref<engine::Button> ClearButton;                 ///< "Ref_ClearButton"
    engine::Ref<engine::Object> SelectNumberText;            ///< "Ref_SelectNumberText"
    engine::Ref<engine::Object> GetGlintNumberText;          ///< "Ref_GetGlintNumberText"
    engine::Ref<engine::Object> PossessionGlintNumberText;   ///< "Ref_PossessionGlintNumberText"
};

/// Main thread only.
class PossessionSellEquipmentPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Possession";
    static constexpr const char* TemplatePath = "PossessionSellEquipmentPage.prefab";
    static constexpr const char* SelectedTemplatePath = "PossesionThumSelected.prefab";
    static constexpr int32_t FillCap = 5;
    static constexpr std::size_t MaxSelect = 20;

    /// The page under parent with both empty texts hidden, then Refresh; the caller makes it appear.
    /// nullptr (logged) when the template cannot be loaded. The form is not used.
    static PossessionSellEquipmentPage* Create(Possession& possession, Thum205x115ExtendForm form, engine::Object* parent);

    /// The count, the buttons and totals, the list built afresh and the picks cleared.
    void Refresh();
    /// The tap on a thumbnail: worn or locked pieces are ignored, a picked one is dropped, another is
    /// picked while fewer than twenty are.
    void SelectedExec(Thum205x115Extend& thum);
    /// The picks' numbers and masks, the buttons and the texts.
    void UpdateSelectNumbers();
    int32_t getSellGlint() const;
    void ClearExec();
    /// Opens the confirmation of the picks.
    void DecisionExec();
    /// Drops the picked pieces that have been locked.
    void LockRefresh();
    /// The completion message after a sale.
    void SellCompletePopup();
    std::vector<Thum205x115Extend*> GetThums() const;

    const PossessionSellEquipmentPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const SaveData::List<SaveEquipment>& Equipments() const { return m_Equipments; }
    std::vector<Thum205x115Extend*> ThumInstances() const;
    const LazyThumbnailFill& Fill() const { return m_Fill; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    engine::Object* MakeThum(engine::Object& slot, int32_t index);
    void AfterFill(Thum205x115Extend& thum);

    engine::Ref<Possession> m_Possession;
    PossessionSellEquipmentPage_NodeGroup m_NodeGroup;
    SaveData::List<SaveEquipment> m_Equipments;
    LazyThumbnailFill m_Fill;
};

/// The decision and clear buttons; any listeners the page had before are dropped first.
class PossessionSellEquipmentPage_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

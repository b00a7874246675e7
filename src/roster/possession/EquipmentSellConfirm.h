#pragma once
// The confirmation of a sale: the picked pieces, the glint they bring and the glint held, warnings for
// grown and rare pieces, and the sale request. After a sale the sell page is rebuilt and, once the
// popup has gone, the completion message shows.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine
class SaveEquipment;

struct EquipmentSellConfirm_NodeGroup {
    EquipmentSellConfirm_NodeGroup() = default;
    explicit EquipmentSellConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumGroup;        ///< "Ref_ThumGroup", a grid of the picked pieces
    engine::Ref<engine::Object> GetGlintText;     ///< "Ref_GetGlintText"
    engine::Ref<engine::Object> PossessGlintText; ///< "Ref_PossessGlintText"
    engine::Ref<engine::Object> LevelAlertText;   ///< "Ref_LevelAlertText"
    engine::Ref<engine::Object> RarityAlertText;  ///< "Ref_RarityAlertText", with "<select_rarity>"
    engine::Ref<engine::Button> SellButton;       ///< "Ref_SellButton"
    engine::Ref<engine::Button> CancelButton;     ///< "Ref_CancelButton"
};

/// Main thread only.
class EquipmentSellConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EquipmentSellConfirm";
    static constexpr const char* TemplatePath = "EquipmentSellConfirm.prefab";
    static constexpr const char* RarityPlaceholder = "<select_rarity>";

    /// The popup of the picks with the glint to get, not shown; nullptr (logged) when the template
    /// cannot be loaded.
    static EquipmentSellConfirm* Create(int32_t getGlint);
    /// The picked rarities among LE, UR and SR in that order, joined by "・"; empty for none.
    static std::string RarityList(const std::vector<std::shared_ptr<SaveEquipment>>& pieces);

    /// Sends the picks; a second call while the first is on its way sends nothing.
    void StartEquipmentSellRequest();
    void SellExec() { StartEquipmentSellRequest(); }
    /// As the cancel button: closed without selling.
    void CancelExec();

    const EquipmentSellConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    bool Cancelled() const { return m_Cancel; }
    bool Sending() const { return m_Sending; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;
    void OnAfterDisappear() override;

private:
    EquipmentSellConfirm_NodeGroup m_NodeGroup;
    bool m_Cancel = false;
    /// From the tap on Sell until its request failed; the popup goes after a success.
    bool m_Sending = false;
    /// The sale was answered: only then does the closing confirmation tell the player it is done (the
    /// return to the title after a failed sale closes it too).
    bool m_Sold = false;
};

/// Sell, cancel, and the back key while the popup is the topmost one.
class EquipmentSellConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

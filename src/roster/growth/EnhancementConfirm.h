#pragma once
// The confirmation of an enhancement: what it will do (experience or skill-up chance, glint cost and
// glint held, the base's name), the materials as small thumbnails, warnings for grown and rare
// materials, and the request of the flow. A success applies the answer, refreshes the material grid and
// starts the enhancement sequence on the material selection scene.

#include "roster/growth/EnhancementConfirm_NodeGroup.h"
#include "shell/PopupBase.h"
#include "state/session/EnhancementTopItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NetworkIndicator;
namespace net::wire {
struct ResponseData;
}

/// Main thread only.
class EnhancementConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EnhancementConfirm";
    static constexpr const char* TemplatePath = "EnhancementConfirm.prefab";
    static constexpr const char* NamePlaceholder = "<equipment_name>";
    static constexpr const char* RarityPlaceholder = "<select_rarity>";

    /// The popup of the current flow's base and materials under the popup root, not shown; the caller
    /// calls Appear. nullptr (logged) when the template cannot be loaded.
    static EnhancementConfirm* Create();
    /// A skill-up chance as shown: "100%" from 100 on, else one decimal and "%"; not a number shows 0.
    static std::string ChanceText(double chance);

    /// Sends the request of the flow; for an expired event character as base, the notice instead and
    /// the popup gone. A second call while a request is on its way sends nothing.
    void Enhance();
    void StartEnhancementCharacterRequest();
    void StartEnhancementElementStoneRequest();
    void StartEnhancementEquipmentRequest();
    void OnEnhancementCharacterRequestSuccess(NetworkIndicator& indicator);
    void OnEnhancementElementStoneRequestSuccess(NetworkIndicator& indicator);
    void OnEnhancementEquipmentRequestSuccess(NetworkIndicator& indicator);

    const EnhancementConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// From the tap on Enhance until its request failed; the popup goes after a success.
    bool Sending() const { return m_Sending; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void OnAfterAppear() override;

private:
    void SetUpPanels();
    void SetUpAlerts();
    /// Sends the body to the path with the success action of the flow.
    void StartRequest(const char* path, std::string body, void (EnhancementConfirm::*success)(NetworkIndicator&));
    /// The answer applied in the order of the flow, the material grid refreshed and the enhancement
    /// sequence started on the material selection scene (both skipped, logged, without that scene).
    static void ApplySuccess(EnhancementTopItem flow, int32_t baseId, const std::vector<int32_t>& materialIds,
                             const net::wire::ResponseData& answer);
    /// The popup gone at once, without its disappear sequence.
    void FinishSuccess();

    EnhancementConfirm_NodeGroup m_NodeGroup;
    bool m_Sending = false;
    /// The materials and the base the request was sent with; the success applies exactly these.
    std::vector<int32_t> m_SentMaterialIds;
    int32_t m_SentBaseId = 0;
};

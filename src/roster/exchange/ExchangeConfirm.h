#pragma once
// The confirmation of one exchange: the offer's reward and its base items, the equipment slots paid with
// pieces the player picks per slot. Exchange sends "exchange/start"; a success takes the answer into the
// possession, rebuilds the open recipe list, shows the result popups and closes this popup.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "state/session/SaveExchangeReward.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine
namespace net::wire {
struct ResponseData;
}
class TemporaryReward;
class Thum205x115Extend;

/// The nodes of the popup, found once by their paths under the root.
struct ExchangeConfirm_NodeGroup {
    static constexpr int SlotCount = 4;

    ExchangeConfirm_NodeGroup() = default;
    explicit ExchangeConfirm_NodeGroup(const engine::Object& root);

    /// "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_N/Ref_ExchaneBaseItemThumPosition_N", slots 1 to 4.
    std::array<engine::Ref<engine::Object>, SlotCount> BaseItemThumPosition;
    /// "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_N/Ref_frame_Selected_N": the mark of a paid slot.
    std::array<engine::Ref<engine::Object>, SlotCount> SelectedFrame;
    engine::Ref<engine::Object> ThumPosition;      ///< "Ref_ExchangeItem/Ref_ExchaneItemThumPosition", the reward
    engine::Ref<engine::Object> ConfirmMessage;    ///< "Ref_ExchangeItem/Ref_ExchangeItem_Text", with "<item_name>"
    engine::Ref<engine::Button> CancelButton;      ///< "Ref_button_cancel"
    engine::Ref<engine::Button> ExchangeButton;    ///< "Ref_button_exchange"
    engine::Ref<engine::Object> EquipmentNotSelected;  ///< "Ref_text_to_Unselected", while equipment is missing
};

/// Main thread only.
class ExchangeConfirm final : public PopupBase {
public:
    static constexpr const char* ClassName = "ExchangeConfirm";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ExchangeConfirm";
    static constexpr const char* TemplatePath = "ExchangeConfirm.prefab";
    static constexpr const char* Path = "exchange/start";

    /// The popup of the offer under the popup root, not shown; the caller starts its appear sequence.
    /// nullptr (logged) when the template cannot be loaded.
    static ExchangeConfirm* Create(const SaveExchangeReward& offer);
    /// The open confirmation, nullptr for none.
    static ExchangeConfirm* Find();

    /// Slot 1 to 4: a slot of kind Equipment opens the picker of its group; a decided picker's choice
    /// becomes the slot's, a cancelled one keeps it.
    void OnBaseItemThumClick(int slot);
    void OnBaseItemThum1Click() { OnBaseItemThumClick(1); }
    void OnBaseItemThum2Click() { OnBaseItemThumClick(2); }
    void OnBaseItemThum3Click() { OnBaseItemThumClick(3); }
    void OnBaseItemThum4Click() { OnBaseItemThumClick(4); }
    /// The exchange button, the selected frames, the blinking and the missing-equipment text.
    void UpdateThumAndButtonDisplays();
    /// Sends the offer and the paid pieces; a second tap while the call is on its way sends nothing.
    void StartExchangeStartRequest();
    /// Applies a successful answer to the call sent with the paid pieces, rebuilds the open list,
    /// starts the result popups and disappears.
    void OnExchangeStartRequestSuccess(const net::wire::ResponseData& data, const std::vector<int32_t>& paidEquipmentIds);
    /// The success without the popup (it may be gone when the answer comes): the answer taken in for
    /// the offer and the paid pieces, the open list rebuilt, the alchemy reveal or the result popups.
    static void Succeed(SaveExchangeReward offer, const std::vector<int32_t>& paidEquipmentIds,
                        const net::wire::ResponseData& data);
    /// The body of "exchange/start": the offer's id, and the paid pieces only when there are any.
    static std::string RequestBody(int32_t exchangeRewardId, const std::vector<int32_t>& paidEquipmentIds);
    /// The simple result popup of the first reward, then the reveal of a newly joined bonus character,
    /// then the banner when some offer is New. Needs no open confirmation.
    static void OpenResultPopup(std::vector<std::shared_ptr<TemporaryReward>> rewards);
    void OnCancelButtonClick();

    /// Every slot's kind is not Equipment, or its list holds at least the slot's number of ids.
    bool SlotSatisfied(int slot) const;
    /// The ids chosen for slot 1 to 4, in pick order.
    const std::vector<int32_t>& SelectedEquipmentIdList(int slot) const;
    void SetSelectedEquipmentIdList(int slot, std::vector<int32_t> ids);
    /// The four lists in slot order: the pieces the exchange pays.
    std::vector<int32_t> PaidEquipmentIds() const;
    const SaveExchangeReward& ExchangeReward() const { return m_ExchangeReward; }
    const ExchangeConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The base item thumbnail of slot 1 to 4, nullptr for an empty slot.
    Thum205x115Extend* BaseItemThum(int slot) const;
    /// From the exchange tap until its call failed; the popup goes after a success.
    bool Sending() const { return m_Sending; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void Build(const SaveExchangeReward& offer);

    ExchangeConfirm_NodeGroup m_NodeGroup;
    SaveExchangeReward m_ExchangeReward;
    std::array<std::vector<int32_t>, ExchangeConfirm_NodeGroup::SlotCount> m_SelectedEquipmentIdList;
    std::array<engine::Ref<Thum205x115Extend>, ExchangeConfirm_NodeGroup::SlotCount> m_BaseItemThums;
    bool m_Sending = false;
};

/// The back key closes the confirmation while it is the topmost popup.
class ExchangeConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

#include "roster/exchange/ExchangeConfirm.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115Extend.h"

ExchangeConfirm_NodeGroup::ExchangeConfirm_NodeGroup(const engine::Object& /*root*/) {}

ExchangeConfirm* ExchangeConfirm::Create(const SaveExchangeReward& /*offer*/) { return nullptr; }
ExchangeConfirm* ExchangeConfirm::Find() { return nullptr; }
void ExchangeConfirm::OnBaseItemThumClick(int /*slot*/) {}
void ExchangeConfirm::UpdateThumAndButtonDisplays() {}
void ExchangeConfirm::StartExchangeStartRequest() {}
void ExchangeConfirm::OnExchangeStartRequestSuccess(const net::wire::ResponseData& /*data*/) {}
void ExchangeConfirm::OpenResultPopup(std::vector<std::shared_ptr<TemporaryReward>> /*rewards*/) {}
void ExchangeConfirm::OnCancelButtonClick() {}
bool ExchangeConfirm::SlotSatisfied(int /*slot*/) const { return true; }
const std::vector<int32_t>& ExchangeConfirm::SelectedEquipmentIdList(int slot) const {
    return m_SelectedEquipmentIdList.at(static_cast<std::size_t>(slot - 1));
}
void ExchangeConfirm::SetSelectedEquipmentIdList(int slot, std::vector<int32_t> ids) {
    m_SelectedEquipmentIdList.at(static_cast<std::size_t>(slot - 1)) = std::move(ids);
}
std::vector<int32_t> ExchangeConfirm::PaidEquipmentIds() const { return {}; }
Thum205x115Extend* ExchangeConfirm::BaseItemThum(int /*slot*/) const { return nullptr; }
std::optional<InputListenerClass> ExchangeConfirm::InputListenerType() const {
    return InputListenerClass::Of<ExchangeConfirm_InputListener>();
}
void ExchangeConfirm::Build(const SaveExchangeReward& /*offer*/) {}

void ExchangeConfirm_InputListener::SetUp() {}

#include "roster/exchange/ExchangeEquipmentSelect.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "ui/Thum205x115Extend.h"

ExchangeEquipmentSelect* ExchangeEquipmentSelect::Create(int32_t /*equipmentId*/, int32_t /*requiredCount*/,
                                                         const std::vector<int32_t>& /*selectedEquipmentIds*/,
                                                         const std::vector<int32_t>& /*excludedEquipmentIds*/) {
    return nullptr;
}
ExchangeEquipmentSelect* ExchangeEquipmentSelect::Find() { return nullptr; }
void ExchangeEquipmentSelect::UpdateThumAndButtonDisplays() {}
void ExchangeEquipmentSelect::OnListItemClick(Thum205x115Extend& /*thum*/) {}
void ExchangeEquipmentSelect::LockRefresh() {}
void ExchangeEquipmentSelect::SwitchForm() {}
void ExchangeEquipmentSelect::OnCloseButtonClick() {}
void ExchangeEquipmentSelect::OnDecideButtonClick() {}
std::vector<Thum205x115Extend*> ExchangeEquipmentSelect::Thums() const { return {}; }
std::vector<int32_t> ExchangeEquipmentSelect::CandidateIds() const { return {}; }
std::optional<InputListenerClass> ExchangeEquipmentSelect::InputListenerType() const {
    return InputListenerClass::Of<ExchangeEquipmentSelect_InputListener>();
}
void ExchangeEquipmentSelect::OnDestroy() { PopupBase::OnDestroy(); }
void ExchangeEquipmentSelect::Build(int32_t /*equipmentId*/, const std::vector<int32_t>& /*excludedEquipmentIds*/) {}

void ExchangeEquipmentSelect_InputListener::SetUp() {}

#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"

AlchemyCombineEquipmentAndItemConfirm* AlchemyCombineEquipmentAndItemConfirm::Create() { return nullptr; }
AlchemyCombineEquipmentAndItemConfirm* AlchemyCombineEquipmentAndItemConfirm::Find() { return nullptr; }
void AlchemyCombineEquipmentAndItemConfirm::Transform() {}
void AlchemyCombineEquipmentAndItemConfirm::onSuccess(const net::wire::ResponseData&) {}
void AlchemyCombineEquipmentAndItemConfirm::SetUp() { PopupBase::SetUp(); }
void AlchemyCombineEquipmentAndItemConfirm::Start() {}
std::optional<InputListenerClass> AlchemyCombineEquipmentAndItemConfirm::InputListenerType() const { return std::nullopt; }

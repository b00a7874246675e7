#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"

AlchemyCombineSameEquipmentsConfirm* AlchemyCombineSameEquipmentsConfirm::Create() { return nullptr; }
AlchemyCombineSameEquipmentsConfirm* AlchemyCombineSameEquipmentsConfirm::Find() { return nullptr; }
float AlchemyCombineSameEquipmentsConfirm::GetRate(const SaveEquipment&, int32_t, int32_t) { return 0; }
void AlchemyCombineSameEquipmentsConfirm::Combine() {}
void AlchemyCombineSameEquipmentsConfirm::onSuccess(const net::wire::ResponseData&) {}
void AlchemyCombineSameEquipmentsConfirm::SetUp() { PopupBase::SetUp(); }
void AlchemyCombineSameEquipmentsConfirm::Start() {}
std::optional<InputListenerClass> AlchemyCombineSameEquipmentsConfirm::InputListenerType() const { return std::nullopt; }

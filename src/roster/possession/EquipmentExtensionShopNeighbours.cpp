/*
 * Creates the expansion confirmation and starts its appearance; when creation fails, nothing
 * opens.
 */
#include "roster/possession/EquipmentExtensionShopNeighbours.h"

#include "roster/possession/EquipmentExtensionConfirm.h"

void EquipmentExtensionShopNeighbours::OpenEquipmentExtension() {
    if (EquipmentExtensionConfirm* popup = EquipmentExtensionConfirm::Create()) popup->Appear();
}

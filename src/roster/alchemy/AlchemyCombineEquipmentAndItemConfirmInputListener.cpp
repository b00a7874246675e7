/*
 * Looks the popup up at each back key press and leaves it open while its call is under way.
 */
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirmInputListener.h"

#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"

void AlchemyCombineEquipmentAndItemConfirmInputListener::SetUp() {
    AddAndroidBackButtonListener([] {
        AlchemyCombineEquipmentAndItemConfirm* popup = AlchemyCombineEquipmentAndItemConfirm::Find();
        if (popup && !popup->Sending()) popup->Disappear();
    });
}

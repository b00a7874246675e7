/*
 * Finds the popup anew at each back key press and keeps it open while its call is under way.
 */
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirmInputListener.h"

#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"

void AlchemyCombineSameEquipmentsConfirmInputListener::SetUp() {
    AddAndroidBackButtonListener([] {
        AlchemyCombineSameEquipmentsConfirm* popup = AlchemyCombineSameEquipmentsConfirm::Find();
        if (popup && !popup->Sending()) popup->Disappear();
    });
}

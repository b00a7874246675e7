#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirmInputListener.h"

void AlchemyCombineSameEquipmentsConfirmInputListener::SetUp() {}

#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirmInputListener.h"

void AlchemyCombineEquipmentAndItemConfirmInputListener::SetUp() {}

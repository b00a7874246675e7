#include "roster/growth/EnhancementMaterialSelect_InputListener.h"

void EnhancementMaterialSelect_InputListener::SetUp() {}

#include "roster/growth/AwakeningMaterialSelect.h"

AwakeningMaterialSelect* AwakeningMaterialSelect::Create(const SaveCharacter& /*character*/) { return nullptr; }

AwakeningMaterialSelect* AwakeningMaterialSelect::Create(const SaveElementStone& /*stone*/) { return nullptr; }

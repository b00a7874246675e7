#include "roster/growth/AwakeningMaterialSelectNodeGroup.h"

AwakeningMaterialSelectNodeGroup::AwakeningMaterialSelectNodeGroup(const engine::Object& /*root*/) {}

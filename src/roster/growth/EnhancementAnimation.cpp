#include "roster/growth/EnhancementAnimation.h"

engine::Routine EnhancementAnimationEnumerator(engine::Ref<EnhancementMaterialSelect> /*scene*/) { co_return; }

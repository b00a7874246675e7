#include "roster/growth/AfterAwakeningEffect.h"

AfterAwakeningEffect* AfterAwakeningEffect::Create(engine::Object& /*parent*/) { return nullptr; }

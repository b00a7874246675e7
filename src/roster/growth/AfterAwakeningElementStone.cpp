#include "roster/growth/AfterAwakeningElementStone.h"

AfterAwakeningElementStone* AfterAwakeningElementStone::Create(engine::Object* /*parent*/) { return nullptr; }
AfterAwakeningElementStone* AfterAwakeningElementStone::Create(const SaveElementStone& /*stone*/, engine::Object* /*parent*/) {
    return nullptr;
}

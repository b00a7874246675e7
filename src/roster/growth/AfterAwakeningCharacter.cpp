#include "roster/growth/AfterAwakeningCharacter.h"

AfterAwakeningCharacter* AfterAwakeningCharacter::Create(engine::Object* /*parent*/) { return nullptr; }
AfterAwakeningCharacter* AfterAwakeningCharacter::Create(const SaveCharacter& /*character*/, engine::Object* /*parent*/) {
    return nullptr;
}

#include "battle/flow/ShadowBehaviour.h"

void ShadowBehaviour::SetWorld() { materialName_ = AnotherWorldMaterial; }

void ShadowBehaviour::Reset() {
    materialName_.clear();
    anotherWorldR_ = 0;
    anotherWorldCenter_ = {0, 0};
    anotherWorldChange_ = 0;
}

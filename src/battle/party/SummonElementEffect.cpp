#include "battle/party/SummonElementEffect.h"

#include "engine/Object.h"

void SummonElementEffect::Play(const MasterElementStone& /*stone*/) {}

std::vector<engine::Object*> SummonElementEffect::AnimationGameObjects() const {
    std::vector<engine::Object*> out;
    for (const auto& entry : animationGameObjectList)
        if (engine::Object* object = entry.Get()) out.push_back(object);
    return out;
}

void SummonElementEffect::TvUpdate() {}

void SummonElementEffect::TvDestroy() {}

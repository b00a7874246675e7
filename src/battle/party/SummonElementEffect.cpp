/*
 * Instantiates the summon template, puts the stone's picture into it and follows its animation
 * until it ends. Play adds each instance to a list of weak references, and Update polls that list,
 * destroying the finished instances and dropping their entries. The standing pictures are borrowed
 * in the component's name, so OnDestroy hands their bundles back in one call.
 */
#include "battle/party/SummonElementEffect.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterLayoutElementStone.h"
#include "content/MasterRowSearch.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// The turn of about 179.4 degrees about the vertical axis that shows the picture mirrored.
engine::Quaternion MirrorTurn() {
    // The vector (1, 180, 1, 1) has a length of about 180.008. Dividing by it gives the unit
    // quaternion a rotation needs, with one part near 1 and the others near 0.0056.
    const float length = std::sqrt(1.0f + 180.0f * 180.0f + 1.0f + 1.0f);
    return {1.0f / length, 180.0f / length, 1.0f / length, 1.0f / length};
}

}  // namespace

void SummonElementEffect::Play(const MasterElementStone& stone) {
    engine::Object* instance = AssetBundleCache::GetInstantiatedTemplate(TemplatePath, &GetObject());
    if (!instance) {
        engine::Log(engine::LogLevel::Error, std::string("SummonElementEffect: no template ") + TemplatePath);
        return;
    }
    if (engine::Object* element = instance->Find(PictureName)) {
        if (auto* image = element->GetComponent<engine::Image>())
            AssetBundleCache::SetStanding(*image, stone.GetResourceId(), *this);
        const auto layout = MasterRowSearch::Find(MasterData::layoutElementStone(), stone.id());
        if (!layout)
            engine::Log(engine::LogLevel::Warning,
                        "SummonElementEffect: stone " + std::to_string(stone.id()) + " has no layout row, shown unmirrored");
        else if (layout->summon_flip() == 1)
            element->SetLocalRotation(MirrorTurn());
    }
    // The instance is listed even when it has no picture object, so that Update still removes it
    // at the end of its animation.
    animationGameObjectList.emplace_back(*instance);
}

std::vector<engine::Object*> SummonElementEffect::AnimationGameObjects() const {
    std::vector<engine::Object*> out;
    for (const auto& entry : animationGameObjectList)
        if (engine::Object* object = entry.Get()) out.push_back(object);
    return out;
}

void SummonElementEffect::Update() {
    // The test also does the destroying; remove_if calls it exactly once per entry, so no instance
    // is destroyed twice. An entry whose object is already gone is just dropped, while an instance
    // without an animator stays listed until something else destroys it.
    auto ended = [this](const engine::Ref<engine::Object>& entry) {
        engine::Object* object = entry.Get();
        if (!object) return true;
        const auto* animator = object->GetComponent<engine::Animator>();
        if (!animator || !animator->IsName(EndState)) return false;
        GetRuntime().Destroy(*object);
        return true;
    };
    animationGameObjectList.erase(std::remove_if(animationGameObjectList.begin(), animationGameObjectList.end(), ended),
                                  animationGameObjectList.end());
}

void SummonElementEffect::OnDestroy() { AssetBundleCache::CollectAssetBundle(*this); }

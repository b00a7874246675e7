#pragma once
// The summon picture of a formation: one instance of the summon template per formation, with the
// stone's standing picture, destroyed when its animation reaches "End". Returns the bundles it
// borrowed when it goes.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

class MasterElementStone;

namespace engine {
class Object;
}

class SummonElementEffect final : public engine::Component, public IAssetBundleBorrowable {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/FormationPanel/summon_element.prefab";
    static constexpr const char* PictureName = "element";
    static constexpr const char* EndState = "End";

    /// Shows the stone's summon picture, mirrored when the stone's layout row asks for it.
    void Play(const MasterElementStone& stone);
    /// The summon pictures now playing.
    std::vector<engine::Object*> AnimationGameObjects() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Object>> animationGameObjectList;
};

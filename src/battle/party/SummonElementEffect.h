#pragma once
// The summon picture of a formation: one instance of the summon template per formation, with the
// stone's standing picture, destroyed when its animation reaches "End".

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <vector>

class MasterElementStone;

namespace engine {
class Object;
}

class SummonElementEffect final : public TvBehaviour {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/FormationPanel/summon_element.prefab";
    static constexpr const char* EndState = "End";

    /// Shows the stone's summon picture.
    void Play(const MasterElementStone& stone);
    /// The summon pictures now playing.
    std::vector<engine::Object*> AnimationGameObjects() const;

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override;

private:
    std::vector<engine::Ref<engine::Object>> animationGameObjectList;
};

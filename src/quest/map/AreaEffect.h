#pragma once
// An effect area of the world map: its child rectangles, whether the map's reference point lies in
// them, and the environment effect it shows (weather or light laid over the map).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Result.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class RectTransform;
class Sprite;
}  // namespace engine

class ContentLocal;

/// The reference point: with no route map open the screen centre in the content ("RefPosDM"), in
/// the framed route map the map character's InSymbol, in the open route map the map character.
/// Effect n comes from the bundle "Download/Prefabs/Pack_MapEnv" + n in three digits, template
/// "env" + n + ".prefab", and is shown under the scene object "EnvEffectNode".
class AreaEffect final : public engine::Component {
public:
    static constexpr const char* BundlePrefix = "Download/Prefabs/Pack_MapEnv";
    static constexpr const char* NodeName = "EnvEffectNode";
    static constexpr const char* MaskPath = "Download/UiScene/Pack_QuestMap/spot.png";

    /// 0: no effect.
    int32_t EnvNo = 0;
    bool InRect = false;
    /// Taken once on the first frame: rectangles added later are not tested.
    std::vector<engine::Ref<engine::RectTransform>> childlen;
    engine::Ref<ContentLocal> clocal;
    /// The bundle load of a running on routine; none otherwise.
    std::optional<engine::Routine> currentRoutine;
    std::shared_ptr<engine::Sprite> mask;

    /// The shown effect object; nullptr when there is none.
    engine::Object* EnvEffect() const { return envEffect_.Get(); }
    void EnvEffect(engine::Object* effect) { envEffect_ = effect; }

    /// Loads and fades in the area's effect (nothing for EnvNo 0).
    void EnvEffectOn();
    /// Waits for a running load, then fades the shown effect out.
    void EnvEffectOff();
    /// "Pack_MapEnv" + the number in three digits.
    static std::string PackName(int32_t envNo);

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine On();
    engine::Routine Off();
    std::optional<engine::Vector3> ReferencePoint() const;
    /// The mask parameters of every image of the new effect; set once.
    void SetMask(engine::Object& effect) const;

    engine::Ref<engine::Object> envEffect_;
    /// Where the load's failure goes; it outlives the load, which the component owns.
    engine::Result<void> loadOutcome_;
};

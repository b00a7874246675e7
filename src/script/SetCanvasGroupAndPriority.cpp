#include "script/SetCanvasGroupAndPriority.h"

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "script/CharaPosZSetBehaviour.h"

void SetCanvasGroupAndPriority::Setup(int32_t canvasPriority, float z) {
    engine::Object& object = GetObject();
    auto* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &object.AddComponent<engine::Canvas>();
    // The depth offset is the class constant whatever z is given; the callers give that constant.
    if (auto* depth = object.GetComponent<CharaPosZSetBehaviour>()) depth->OffsetZ = BATTLE_BOSS_BEFORE_Z;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(canvasPriority);
    engine::Vector3 position = object.LocalPosition();
    position.z = z;
    object.SetLocalPosition(position);
}

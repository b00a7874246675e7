#include "scenario/SystemCanvasOrder.h"

#include "engine/Canvas.h"
#include "engine/Object.h"

namespace {
constexpr const char* SystemCanvasName = "SystemCanvas";
}

std::optional<std::int32_t> SystemCanvasOrder(const engine::Object& object) {
    const engine::Object* system = object.Name() == SystemCanvasName ? &object : object.FindAncestor(SystemCanvasName);
    const engine::Canvas* canvas = system ? system->GetComponent<engine::Canvas>() : nullptr;
    // The base scene's system canvas sits in an adjustment canvas and draws in that one's order.
    if (!canvas) return std::nullopt;
    return canvas->EffectiveSortingOrder();
}

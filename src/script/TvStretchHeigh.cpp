/*
 * Multiplies the object's x and y scale by one and the same ratio, so its proportions stay.
 */
#include "script/TvStretchHeigh.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <cmath>

void TvStretchHeigh::Start() {
    const engine::Object* canvas = GetRuntime().Find("MainCanvas");
    const auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no \"MainCanvas\" to stretch by");
        return;
    }
    const float ratio = rect->Size().y / DesignHeight;
    // Lower canvases end here too: a height of 600 gives 0.9375 and changes nothing, while 960
    // gives 1.5 and scales.
    if (std::abs(ratio) <= 1.001f) return;
    engine::Object& object = GetObject();
    const engine::Vector3 scale = object.LocalScale();
    object.SetLocalScale({ratio * scale.x, ratio * scale.y, 1});
}

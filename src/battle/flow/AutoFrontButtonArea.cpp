/*
 * Fits its object to the main canvas in a single pass at start and then drops the component, so
 * later changes of the canvas size are not followed.
 */
#include "battle/flow/AutoFrontButtonArea.h"

#include "engine/RectTransform.h"
#include "engine/Runtime.h"

void AutoFrontButtonArea::Start() {
    engine::Object& self = GetObject();
    self.SetLocalPosition({0, 0, 0});
    self.SetLocalScale({1, 1, 1});
    if (auto* rect = self.GetComponent<engine::RectTransform>())
        if (const engine::Object* canvas = GetRuntime().Find("MainCanvas"))
            if (const auto* canvasRect = canvas->GetComponent<engine::RectTransform>()) {
                // The size itself, whatever either rectangle's anchors: the main canvas may stretch.
                const engine::Vector2 size = canvasRect->Size();
                // Axis 0 is the width and axis 1 the height: a canvas of 1000 by 600 gives 1000,
                // then 600.
                rect->SetSizeWithCurrentAnchors(0, size.x);
                rect->SetSizeWithCurrentAnchors(1, size.y);
            }
    GetRuntime().Destroy(*this);
}

#pragma once
// Keeps the design area whole on screens wider than it: sizes the canvases below a root canvas.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class CanvasScaler;
class RectTransform;
class Runtime;
}  // namespace engine

/// Sits on a root canvas object with a canvas scaler. Whether the screen is wide is decided once, at
/// creation: wide, the scaler matches the height and the child canvases get the design size; else it
/// matches the width and they get the root's size. The sizing runs again whenever the root's size
/// changes, with the first decision.
class OutSideScreenAdjustment : public engine::Component {
public:
    static constexpr float DesignWidth = 1136;
    static constexpr float DesignHeight = 640;

    /// Screen width over height in pixels, as a real quotient.
    static float ScreenAspect(engine::Runtime& runtime);
    /// Wider than the design area: the aspect above 1136 / 640 (1.775 itself is not wide).
    static bool IsWideScreen(engine::Runtime& runtime);

    /// Every direct child carrying a canvas gets the size (width, height) and the local scale 1;
    /// the other children keep theirs.
    void ScreenAdjustment(float width, float height);
    bool IsWide() const { return m_aspect > m_parentAspect; }

protected:
    void SetUp() override;
    void Update() override;

private:
    void Adjust();

    float m_width = DesignWidth;
    float m_height = DesignHeight;
    float m_aspect = 0;
    float m_parentAspect = DesignWidth / DesignHeight;
    engine::Vector2 m_awakeSizeDelta;
    engine::Ref<engine::CanvasScaler> m_ParentCanvasScaler;
    engine::Ref<engine::RectTransform> m_ParentTransfrom;
};

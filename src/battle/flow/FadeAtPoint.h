#pragma once
// Fades a flying pickup as it nears its vacuum and removes it in the forced-removal area or beyond the
// field's edge. The pickup and its target are compared in their local positions: one frame.

#include "engine/Asset.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"

namespace engine {
class Object;
}

class FadeAtPoint final : public TvBehaviour {
public:
    static constexpr const char* EraseSe = "se_btl_dropItem_erase";
    static constexpr float EdgeX = 1200;
    static constexpr float EdgeY = 800;

    engine::Object* Target() const { return m_Target.Get(); }
    void SetTarget(engine::Object* target) { m_Target = engine::Ref<engine::Object>(target); }

    /// Removed at once, silently, inside (right and top edges excluded).
    engine::Rect ForcingDeleteArea{0, 240, 640, 320};
    /// Distance at which the pickup is opaque.
    float FadeLength = 200;

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    engine::Ref<engine::Object> m_Target;
};

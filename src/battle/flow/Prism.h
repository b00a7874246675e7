#pragma once
// A prism that shoots out of a hit and flies to the prism gauge, which rises by its points when the
// prism vacuum takes it in.

#include "battle/flow/Drop.h"

namespace engine {
class Object;
}

class Prism final : public Drop {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/Drop/Prism.prefab";
    static constexpr const char* ParentPath = "CanvasUI/Drops";
    static constexpr const char* VacuumName = "PrismVacuum";

    /// A prism at the canvas position under the battle view's ParentPath, shooting up and to the
    /// right; nullptr when the template or the battle view is missing.
    static Prism* Generate(engine::Vector2 positionOnCanvas, float point);

    float Point() const { return m_Point; }

private:
    float m_Point = 0;
};

#pragma once
// The world map's sparkle spawner: fills the symbol layer with sparkles that flow between symbols.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Object;
}

/// Every frame while it has made at most MaxSparkles, six or seven more; the list never shrinks, so at
/// most MaxSparkles + 7 are made in all.
class CreateSymbolToSymbol final : public engine::Component {
public:
    static constexpr std::size_t MaxSparkles = 500;
    static constexpr const char* SparkleSprite = "Download/UiScene/Pack_WorldMap/prism.png";
    static constexpr const char* SparkleMaterial = "Download/Other/Pack_Material/DefaultUIAddMaterial.mat";

    std::vector<engine::Ref<engine::Object>> list;

protected:
    void Update() override;
};

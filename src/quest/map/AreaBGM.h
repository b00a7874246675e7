#pragma once
// A music area of the world map: its child rectangles and whether the map character stands in them.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
}

class MiniChara;

/// Tests its area every frame; the reference point is the map character's local position, or that of
/// the character's InSymbol while its CheckBGMInSymbol is set.
class AreaBGM final : public engine::Component {
public:
    int32_t BgmNo = 0;
    /// Taken once on the first frame: rectangles added later are not tested.
    std::vector<engine::Ref<engine::RectTransform>> childlen;
    bool InRect = false;
    engine::Ref<MiniChara> miniChara;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void Update() override;
};

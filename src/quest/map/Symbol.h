#pragma once
// The world symbols' root on the quest map: their ids, labels, touch areas, tap targets and the
// point where the map character stands on one of them.

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Object;
}

/// On the node "Symbol" of the map content, whose direct children are the symbols "sym" + id.
class Symbol final : public engine::Component {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* LabelTemplate = "Download/UiScene/Pack_QuestMap/MicroSymbolLabel.prefab";
    static constexpr const char* TouchTemplate = "Download/UiScene/Pack_QuestMap/MicroSymbolTouch.prefab";
    static constexpr const char* IconMaterial = "Download/Other/Pack_Material/DefaultUIMaterial.mat";
    static constexpr float TouchSize = 250;

    /// The component of the first node named "Symbol" in the scene object "QuestMap"; nullptr when
    /// either is missing.
    static Symbol* Instance();
    /// The id of a symbol named "sym" + decimal digits; none for any other name.
    static std::optional<int32_t> IdOf(std::string_view name);
    /// "sym" + the id in at least three digits.
    static std::string NameOf(int32_t id);

    /// Labels and touch areas for the active symbols that have none.
    void SetupLabels();
    void SetupLabel(engine::Object& symbol);
    void SetAllRaycast(bool flag);
    /// The map character's standing point on a world symbol or route point, in local coordinates.
    static engine::Vector3 SymbolLocalPos(const engine::Object& g);
    void SetCharaEpIcon() {}

protected:
    /// Gives every symbol's icon the map's UI material.
    void Start() override;
};

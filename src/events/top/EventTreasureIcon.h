#pragma once
// One treasure material of an event: its thumbnail, its rarity frame and the count the user owns;
// a long press opens the material's detail.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>

class ButtonExtra;
namespace engine {
class Text;
}  // namespace engine

struct EventTreasureIcon_NodeGroup {
    EventTreasureIcon_NodeGroup() = default;
    explicit EventTreasureIcon_NodeGroup(const engine::Object& root);

    engine::Ref<ButtonExtra> Icon;                  ///< "Ref_Icon": the long-press area
    /// "Ref_Icon/Ref_Icon_R", "…_SR", "…_UR", "…_LE", by rarity 1 to 4.
    std::array<engine::Ref<engine::Object>, 4> RarityFrames;
    engine::Ref<engine::Object> Thum;               ///< "Ref_Thum"
    engine::Ref<engine::Text> Count;                ///< "Ref_Count"
};

/// Main thread only. A plain view the sub panel places in its treasure holder.
class EventTreasureIcon final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventTop";
    static constexpr const char* TemplatePath = "EventTreasureIcon.prefab";
    static constexpr int32_t MATERIAL_COUNT_MAX = 9999;

    /// The icon of the material at the scene root, not shown yet; nullptr (logged) without the
    /// material's row or the template.
    static EventTreasureIcon* Create(int32_t materialId);

    /// The material's detail popup.
    void OnLongPress();

    int32_t MaterialId() const { return m_MaterialId; }
    const EventTreasureIcon_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EventTreasureIcon_NodeGroup m_NodeGroup;
    int32_t m_MaterialId = 0;
};

#pragma once
// The arrow at the screen edge that points toward the map's next icon while the icon lies off screen,
// and scrolls the map to it when tapped.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "shell/ViewBase.h"

#include <map>
#include <optional>
#include <string_view>

namespace engine {
class Object;
}

/// On the arrow button of the quest map template; its object has a canvas group and a child
/// "next_button/Ref_next_icon". The marker and anchor objects are scene objects found by name.
class MapNextButton final : public engine::Component {
public:
    enum class ArrowEdge { Up, Down, Left, Right };
    /// Which third of the upper or lower edge the icon must lie in.
    enum class ArrowThird { Left, Right, Any };
    /// One row of the placement: the first whose condition holds places the arrow.
    struct ArrowRow {
        ArrowEdge edge;
        ArrowThird third;
        std::string_view anchor;
        float angle;
        engine::Vector3 innerPosition;
        float innerAngle;
    };

    /// World positions of the marker lines: the edges of the visible area and the thirds of the
    /// upper and lower edge.
    struct Lines {
        float up, down, left, right, upDownLeft, upDownRight;
    };
    /// The first row whose condition holds for the icon at p; nullptr inside the visible area.
    /// Comparisons include equality: an icon on a line counts as outside.
    static const ArrowRow* ChooseRow(engine::Vector3 p, const Lines& lines);

    /// The move routine this arrow started last.
    ViewBase::Enumerator Move;
    engine::Ref<engine::Object> root;

protected:
    /// Finds "QuestMap" and registers the tap on the arrow's own button.
    void Start() override;
    /// Places or hides the arrow after the frame's updates.
    void LateUpdate() override;

private:
    void OnClick();
    void Hide();
    /// The world position of a marker or anchor; looked up again only while it is missing.
    std::optional<engine::Vector3> Marker(std::string_view name);
    /// None while a marker line is missing.
    std::optional<Lines> ReadLines();

    std::map<std::string_view, engine::Ref<engine::Object>> markers_;
};

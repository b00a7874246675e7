/*
 * Keeps an arrow at the edge of the map view that points towards the next icon while that icon
 * lies beyond the marker lines. Each late update reads the icon from the map and the lines from
 * marker objects, picks the first matching table row and places and turns the arrow by it; with a
 * list open, no icon or no match it hides. A tap starts the map's move to the next symbol and
 * keeps the routine to ignore taps meanwhile.
 */
#include "quest/map/MapNextButton.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/map/Map.h"

#include <array>
#include <string_view>

namespace {

using ArrowEdge = MapNextButton::ArrowEdge;
using ArrowThird = MapNextButton::ArrowThird;
using ArrowRow = MapNextButton::ArrowRow;

// The vertical edges come first: beyond a corner the arrow stands on the upper or lower edge.
constexpr std::array<ArrowRow, 8> ArrowRows = {{
    {ArrowEdge::Up, ArrowThird::Left, "LeftUp", 225, {0, 48, 0}, 180},
    {ArrowEdge::Up, ArrowThird::Right, "RightUp", 135, {0, 48, 0}, 180},
    {ArrowEdge::Up, ArrowThird::Any, "CenterUp", 180, {0, 48, 0}, 180},
    {ArrowEdge::Down, ArrowThird::Left, "LeftDown", -45, {0, 48, 0}, 0},
    {ArrowEdge::Down, ArrowThird::Right, "RightDown", 45, {0, 48, 0}, 0},
    {ArrowEdge::Down, ArrowThird::Any, "CenterDown", 0, {0, 48, 0}, 0},
    {ArrowEdge::Left, ArrowThird::Any, "LeftMiddle", -90, {0, 100, 0}, 90},
    {ArrowEdge::Right, ArrowThird::Any, "RightMiddle", 90, {0, 100, 0}, -90},
}};

}  // namespace

// The object is searched for only while the stored reference is empty or its object has gone; the
// position is read anew on every call, so moved markers are followed.
std::optional<engine::Vector3> MapNextButton::Marker(std::string_view name) {
    engine::Ref<engine::Object>& marker = markers_[name];
    if (!marker) marker = GetRuntime().Find(name);
    const engine::Object* found = marker.Get();
    return found ? std::optional(found->Position()) : std::nullopt;
}

// The first row that holds wins, so order matters. With up 500, left 100 and upDownLeft 300, an
// icon at (50, 600) gives "LeftUp", not "LeftMiddle"; at (50, 400), with down 100, it gives
// "LeftMiddle".
const MapNextButton::ArrowRow* MapNextButton::ChooseRow(engine::Vector3 p, const Lines& lines) {
    for (const ArrowRow& row : ArrowRows) {
        bool holds = false;
        switch (row.edge) {
        case ArrowEdge::Up: holds = p.y >= lines.up; break;
        case ArrowEdge::Down: holds = p.y <= lines.down; break;
        case ArrowEdge::Left: holds = p.x <= lines.left; break;
        case ArrowEdge::Right: holds = p.x >= lines.right; break;
        }
        if (row.third == ArrowThird::Left) holds = holds && p.x <= lines.upDownLeft;
        if (row.third == ArrowThird::Right) holds = holds && p.x >= lines.upDownRight;
        if (holds) return &row;
    }
    // The icon is within all four lines and needs no arrow.
    return nullptr;
}

std::optional<MapNextButton::Lines> MapNextButton::ReadLines() {
    const auto up = Marker("LineUp"), down = Marker("LineDown"), left = Marker("LineLeft"), right = Marker("LineRight"),
               upDownLeft = Marker("LineUpDownLeft"), upDownRight = Marker("LineUpDownRight");
    // All or nothing: one missing marker means no lines, and the arrow hides.
    if (!up || !down || !left || !right || !upDownLeft || !upDownRight) return std::nullopt;
    return Lines{up->y, down->y, left->x, right->x, upDownLeft->x, upDownRight->x};
}

void MapNextButton::Start() {
    root = GetRuntime().Find(Map::ObjectName);
    if (auto* button = GetObject().GetComponent<engine::Button>()) {
        // The handler holds a reference instead of this, so a click after the arrow is gone does
        // nothing.
        const engine::Ref<MapNextButton> self = this;
        button->OnClick().Add([self] {
            if (MapNextButton* arrow = self.Get()) arrow->OnClick();
        });
    }
}

void MapNextButton::OnClick() {
    engine::Object* object = root.Get();
    Map* map = object ? object->GetComponent<Map>() : nullptr;
    if (!map || !map->NextSymbol()) return;
    // A second tap must not start another move while this one runs.
    if (Move && map->IsRunningEnumerator(Move)) return;
    Move = map->MoveAndOpenNextEpisode(*map->NextSymbol(), Map::EventPopStatus::nomal, Map::EpisodeListTab::NotSelected);
}

// The object stays active and is just made transparent and untouchable, leaving it to LateUpdate
// to bring it back.
void MapNextButton::Hide() {
    if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

void MapNextButton::LateUpdate() {
    const engine::Object* object = root.Get();
    if (!object) return;
    const Map* map = object->GetComponent<Map>();
    const engine::Object* lists = object->Find("EpisodeListNode");
    const engine::Object* icon = map ? map->NextIcon() : nullptr;
    if ((lists && lists->ChildCount() > 0) || !icon) return Hide();

    auto* group = GetObject().GetComponent<engine::CanvasGroup>();
    if (group) group->SetBlocksRaycasts(true);
    const std::optional<Lines> lines = ReadLines();
    const ArrowRow* row = lines ? ChooseRow(icon->Position(), *lines) : nullptr;
    if (!row) return Hide();
    // Without its anchor the arrow keeps its place but still turns.
    if (const std::optional<engine::Vector3> anchor = Marker(row->anchor)) GetObject().SetPosition(*anchor);
    GetObject().SetLocalEulerZ(row->angle);
    if (engine::Object* inner = GetObject().Find("next_button/Ref_next_icon")) {
        // The inner turn adds to the arrow's: 180 + 180 for "CenterUp" and 90 - 90 for
        // "RightMiddle" cancel out, while corner rows keep a 45 degree tilt.
        inner->SetLocalPosition(row->innerPosition);
        inner->SetLocalEulerZ(row->innerAngle);
    }
    // Shown last, once it is placed and turned.
    if (group) group->SetAlpha(1);
}

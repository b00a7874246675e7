/*
 * Turns pointer samples into panel keys. Screen points become world points, physics reports the
 * colliders there, and each collider leads to the panel on its parent object. GetKeystrokes then
 * reads the key assigned to each panel found, and its result holds at least one key.
 */
#include "battle/party/FormationPanelKeystrokeParser.h"

#include "battle/party/FormationPanel.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"

namespace {

// The panel component is looked up on the collider's parent, not on the collider's own object.
// Colliders without a parent, or whose parent is no panel, give nullptr and are skipped.
FormationPanel* PanelOf(const engine::Collider2D* collider) {
    const engine::Object* parent = collider ? collider->GetObject().Parent() : nullptr;
    return parent ? parent->GetComponent<FormationPanel>() : nullptr;
}

// Without a main camera the board lies on an overlay canvas, whose world units are screen pixels.
engine::Vector2 ToWorld(const engine::Camera* camera, engine::Vector2 screen) {
    if (!camera) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

}  // namespace

std::vector<FormationPanel*> FormationPanelKeystrokeParser::GetTouchedFormationPanels(
    engine::Runtime& runtime, std::optional<engine::Vector2> current, std::optional<engine::Vector2> previous) {
    // A panel hit through two colliders would be listed twice, as nothing here removes duplicates.
    std::vector<FormationPanel*> panels;
    const engine::Camera* camera = engine::Camera::Main(runtime);
    // Without a current sample nothing is touched, even when a previous sample exists.
    if (!current) return panels;
    const auto& physics = runtime.Service<engine::Physics2D>();
    const engine::Vector2 now = ToWorld(camera, *current);
    if (previous) {
        // Cast from the previous point, so that the hits come in the order the pointer passed them.
        for (const engine::RaycastHit2D& hit : physics.LinecastAll(ToWorld(camera, *previous), now))
            if (FormationPanel* panel = PanelOf(hit.collider)) panels.push_back(panel);
    } else {
        // The first sample of a press has no earlier point to draw a segment from, so only the
        // point itself is tested.
        for (const engine::Collider2D* collider : physics.OverlapPoint(now))
            if (FormationPanel* panel = PanelOf(collider)) panels.push_back(panel);
    }
    return panels;
}

std::vector<FormationPanelKey> FormationPanelKeystrokeParser::GetKeystrokes(engine::Runtime& runtime,
                                                                            std::optional<engine::Vector2> current,
                                                                            std::optional<engine::Vector2> previous) {
    std::vector<FormationPanelKey> keys;
    for (const FormationPanel* panel : GetTouchedFormationPanels(runtime, current, previous))
        keys.push_back(panel->AssignedKey());
    // A frame that meets no panel still leaves an entry in the log. The trace controller waits for
    // such a None entry before it issues a path.
    if (keys.empty()) keys.push_back(FormationPanelKey::None);
    return keys;
}

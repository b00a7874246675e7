/*
 * Runs one endless routine, started in SetUp, that compares the followed object's canvas-group
 * alpha with the marker's state each frame and switches the marker's graphics when the two differ.
 */
#include "ui/NextIcom.h"

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "ui/FollowedObject.h"

#include <algorithm>

void NextIcom::SetUp() { StartRoutine(Watch()); }

engine::Routine NextIcom::Watch() {
    for (;;) {
        const auto* follower = GetComponent<FollowedObject>();
        const engine::Object* followed = follower ? follower->Following() : nullptr;
        // With no follower, followed object or canvas group, the marker keeps its last state.
        if (const auto* group = followed ? followed->GetComponent<engine::CanvasGroup>() : nullptr) {
            const bool visible = group->Alpha() > VisibleAlpha;
            if (visible != MarkerShown()) ShowMarker(visible);
        }
        co_await engine::NextFrame{};
    }
}

// The state is read from the graphics themselves, so a change made elsewhere is corrected in the
// next frame.
bool NextIcom::MarkerShown() const {
    const auto graphics = GetObject().GetComponentsInChildren<engine::Graphic>(/*includeInactive=*/true);
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const engine::Graphic* graphic) { return graphic->Enabled(); });
}

void NextIcom::ShowMarker(bool shown) {
    for (engine::Graphic* graphic : GetObject().GetComponentsInChildren<engine::Graphic>(/*includeInactive=*/true))
        graphic->SetEnabled(shown);
}

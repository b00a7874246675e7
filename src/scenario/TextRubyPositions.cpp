/*
 * Collects the midpoints of a label's drawn character quads each time its mesh is built, and keeps
 * asking for rebuilds until more than RefreshLimit of them are held.
 */
#include "scenario/TextRubyPositions.h"

#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/UiMesh.h"

#include <cmath>

bool TextRubyPositions::IsDraw(std::int32_t count) const {
    return count >= 0 && static_cast<std::size_t>(count) < Centers_.size();
}

engine::Vector2 TextRubyPositions::Pos(std::int32_t i) const { return IsDraw(i) ? Centers_[static_cast<std::size_t>(i)] : engine::Vector2{}; }

void TextRubyPositions::ModifyMesh(engine::UiMesh& mesh) {
    Centers_.clear();
    const auto& vertices = mesh.vertices;
    // Six vertices make one quad, and k and k + 3 serve as opposite corners: (10, 0) and (30, 20)
    // give the centre (20, 10).
    for (std::size_t k = 0; k + 5 < vertices.size(); k += 6) {
        const engine::Vector2 a = vertices[k].position;
        const engine::Vector2 b = vertices[k + 3].position;
        if (std::abs(b.x - a.x) > 0.1f) Centers_.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
}

void TextRubyPositions::OnEnable() {
    // The flag is not reset, so enabling again starts no second loop.
    if (!std::exchange(refreshStarted_, true)) StartRoutine(Refresh());
}

engine::Routine TextRubyPositions::Refresh() {
    // Each frame until the label draws more than the limit; later changes still rebuild it.
    while (Centers_.size() <= RefreshLimit) {
        if (auto* text = GetComponent<engine::Text>()) text->SetVerticesDirty();
        co_await engine::NextFrame{};
    }
}

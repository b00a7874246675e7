#pragma once
// The centre of every drawn character of a label, recorded from the label's geometry after each
// rebuild, so that a ruby can stand over its base text once that text is visible.

#include "engine/Math.h"
#include "engine/MeshModifier.h"

#include <cstdint>
#include <vector>

/// On a line label of the message window. Centres are in the label's local units, one per character
/// quad wider than 0.1, in text order. Main thread only.
class TextRubyPositions : public engine::MeshModifier {
public:
    /// While it holds at most this many centres, the label's geometry is rebuilt every frame.
    static constexpr std::size_t RefreshLimit = 100;

    /// Whether the character at that place among the drawn ones has been drawn.
    bool IsDraw(std::int32_t count) const;
    /// The centre of the i-th drawn character; (0, 0) for a place not drawn.
    engine::Vector2 Pos(std::int32_t i) const;
    const std::vector<engine::Vector2>& Centers() const { return Centers_; }

    void ModifyMesh(engine::UiMesh& mesh) override;

protected:
    void OnEnable() override;

private:
    engine::Routine Refresh();

    std::vector<engine::Vector2> Centers_;
    bool refreshStarted_ = false;
};

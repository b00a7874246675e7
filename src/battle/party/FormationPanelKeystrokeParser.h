#pragma once
// The formation panels between two screen samples of the pointer, in the order the pointer passed them.

#include "ui/extensions/FormationPanelKey.h"
#include "engine/Math.h"

#include <optional>
#include <vector>

namespace engine {
class Runtime;
}

class FormationPanel;

class FormationPanelKeystrokeParser {
public:
    /// Samples are read with the runtime's main camera (none: screen pixels are world units) and colliders.
    /// Both samples: the panels the segment from the previous to the current sample meets, nearest to
    /// the previous first; only the current one: the panels under it; else none.
    static std::vector<FormationPanel*> GetTouchedFormationPanels(engine::Runtime& runtime,
                                                                  std::optional<engine::Vector2> current,
                                                                  std::optional<engine::Vector2> previous);
    /// The keys of those panels, or the single key None.
    static std::vector<FormationPanelKey> GetKeystrokes(engine::Runtime& runtime,
                                                        std::optional<engine::Vector2> current,
                                                        std::optional<engine::Vector2> previous);
};

#pragma once
// The log of the panel keys the pointer passed over, one frame after another, shared by the whole battle.

#include "ui/extensions/FormationPanelKey.h"
#include "engine/Math.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class Runtime;
}

class FormationPanelKeystrokeLog {
public:
    /// An addition that leaves this many entries or more drops the oldest TrimCount at once.
    static constexpr std::size_t TrimThreshold = 10000;
    static constexpr std::size_t TrimCount = 9900;

    FormationPanelKey keystroke = FormationPanelKey::None;
    /// Set on the first entry of a frame.
    bool differantFrameFromPreviousOne = false;

    /// The keys of the panels between the two screen samples, as a new frame.
    static void Add(engine::Runtime& runtime, std::optional<engine::Vector2> current,
                    std::optional<engine::Vector2> previous);
    static void Add(const std::vector<FormationPanelKey>& keys, bool addAsNewFrame);
    /// Injected keys take the place of a newest None entry, as a new frame; otherwise they join the
    /// newest frame.
    static void AddCurrentKeystrokes(const std::vector<FormationPanelKey>& keys);
    static void Clear() { list_.clear(); }
    /// Oldest first.
    static const std::vector<FormationPanelKeystrokeLog>& List() { return list_; }

private:
    static std::vector<FormationPanelKeystrokeLog> list_;
};

// Defined after the class: a vector of the class needs it complete.
inline std::vector<FormationPanelKeystrokeLog> FormationPanelKeystrokeLog::list_;

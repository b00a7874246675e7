#pragma once
// One own member's level gauge on the results popup: it fills through every level the quest brought,
// pops a label per level and queues the member's level-up voice once.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>

namespace engine {
class Object;
}  // namespace engine
class SaveCharacter;

/// Main thread only.
class QuestResultExpGauge final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_QuestResult";
    static constexpr const char* TemplatePath = "QuestResultExpGauge.prefab";

    /// Without parent, not shown; nullptr (logged) when the template cannot be loaded.
    static QuestResultExpGauge* Create(std::shared_ptr<const SaveCharacter> before,
                                       std::shared_ptr<const SaveCharacter> after, engine::Object& member);

    /// Starts the fill in the gauge's routine list.
    void StartGaugeAnimation();
    /// Ends a running fill at the record after, with at most one more level label; nothing otherwise.
    void SkipGaugeAnimation();
};

#pragma once
// The experience and action-point gauge that the main menu's header embeds and the quest map shows on
// its own; its template carries the experience part (ExpPoint) and the action-point part (ActionPoint).

#include "shell/ViewBase.h"

/// No animations and no listener.
class ExpApGauge final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ExpApGauge";
    static constexpr const char* TemplatePath = "ExpApGauge.prefab";

    /// Under parent (the scene root when nullptr), not appeared; nullptr (logged) when the template cannot be loaded.
    static ExpApGauge* Create(engine::Object* parent = nullptr);
};

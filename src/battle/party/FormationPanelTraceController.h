#pragma once
// The trace of up to three formation panels that the pointer draws across the board, issued to the party
// as panel moves when the pointer is up; a member's face icon traces its formation pattern instead.

#include "battle/party/PanelInputOrder.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "state/session/PcMoveData.h"
#include "ui/extensions/FormationPanelKey.h"

#include <cstdint>
#include <memory>
#include <vector>

class FormationPanel;
class TemporaryBattleCharacter;

class FormationPanelTraceController final : public engine::Component {
public:
    static constexpr const char* TouchSe = "se_btl_panel_touch";
    static constexpr std::size_t MaxTracingPanels = 3;

    /// Off: the controller does nothing at all, while the keystroke log keeps filling.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool Interactable() const { return interactable_; }
    /// Panels in the last issued trace; 0 after Clear.
    int32_t LastTracingPanelCount() const { return static_cast<int32_t>(lastIssuedMoves_.size()); }
    /// The moves of the last issued trace, whether the party took them or not; none after Clear.
    const std::vector<PcMoveData>& LastIssuedMoves() const { return lastIssuedMoves_; }
    /// The member whose formation pattern the next frame traces and issues.
    void SetTouchedFaceIconCharacter(const std::shared_ptr<TemporaryBattleCharacter>& member) {
        touchedFaceIconCharacter_ = member;
    }
    /// Drops the path traced so far.
    void Clear();
    /// The traced panel numbers, oldest first.
    std::vector<int32_t> TracingPanelNumbers() const;

    int ExecutionOrder() const override { return panel_input_order::TraceController; }

protected:
    void Update() override;

private:
    void Trace(FormationPanelKey key);
    void Trace(FormationPanel& panel);
    void Issue();
    void Issue(const std::shared_ptr<TemporaryBattleCharacter>& member);
    void Issue(const std::vector<PcMoveData>& moves);
    /// Only the panels of the trace show the Tracing look.
    void UpdateTracingPanelAppearance() const;
    /// Panels answer to their trace colliders while a trace exists, to their touch colliders otherwise.
    void UpdateColliders() const;
    bool Accepts(const FormationPanel& panel) const;

    std::vector<engine::Ref<FormationPanel>> tracingPanelList_;
    std::vector<PcMoveData> lastIssuedMoves_;
    bool interactable_ = true;
    std::weak_ptr<TemporaryBattleCharacter> touchedFaceIconCharacter_;
};

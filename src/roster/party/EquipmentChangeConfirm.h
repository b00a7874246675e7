#pragma once
// The question whether a piece another member of the team wears may move to the member the picker
// edits. OK keeps the move chosen; cancel takes the choice back in the picker.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <optional>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EquipmentChangeConfirm_NodeGroup {
    EquipmentChangeConfirm_NodeGroup() = default;
    explicit EquipmentChangeConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> OkButton;      ///< "Ref_OkButton"
    engine::Ref<engine::Button> CancelButton;  ///< "Ref_CancelButton"
};

/// Main thread only.
class EquipmentChangeConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Party_EquipmentChangeConfirm.prefab";

    /// Not shown yet; nullptr (logged) when the template cannot be loaded.
    static EquipmentChangeConfirm* Create();
    /// The picker under the popup canvas takes its last choice back; nothing without one.
    void ResetEquipExec();

    const EquipmentChangeConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Shown at once unless its opener's appear sequence already runs.
    void Start() override;

private:
    EquipmentChangeConfirm_NodeGroup m_NodeGroup;
};

/// No back-key action: the move must be answered.
class EquipmentChangeConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

#pragma once
// What a storage expansion bought: the places added, and the storage and the gems before the request
// and after the answer.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EquipmentExtensionResult_NodeGroup {
    EquipmentExtensionResult_NodeGroup() = default;
    explicit EquipmentExtensionResult_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> EquipmentExtensionResultText;   ///< "<EXT_CNT>"
    engine::Ref<engine::Object> EquipmentPossessionBeforeText;  ///< "<B_ENT_CNT>"
    engine::Ref<engine::Object> EquipmentPossessionAfterText;   ///< "<A_ENT_CNT>"
    engine::Ref<engine::Object> GemBeforeText;                  ///< "<B_GEM_CNT>"
    engine::Ref<engine::Object> GemAfterText;                   ///< "<A_GEM_CNT>"
    engine::Ref<engine::Button> OkButton;
};

/// Main thread only.
class EquipmentExtensionResult final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EquipmentExtensionResult";
    static constexpr const char* TemplatePath = "EquipmentExtensionResult.prefab";

    /// Not shown yet: the steps' places, the storage and gems given as before, the storage and gems of
    /// the mirror as after; nullptr (logged) when the template cannot be loaded.
    static EquipmentExtensionResult* Create(int32_t expandNumber, int32_t oldGem, int32_t oldExpandNumber);

    const EquipmentExtensionResult_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EquipmentExtensionResult_NodeGroup m_NodeGroup;
};

/// OK, and the back key while topmost, close it.
class EquipmentExtensionResult_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

#pragma once
// The purchase of equipment storage for gems, opened from the shop scene: a number of steps, each of
// INVENTORY_EXPAND_NUMBER places for INVENTORY_EXPAND_GEM gems, chosen with a minus and a plus button
// that repeat while held, then one "user/expandInventory". Its state is fixed at creation: storage
// full (first alert, OK), gems short (second alert, Buy to the gem shop, No) or buyable (the step
// choice, No, Expand).

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
class Object;
}  // namespace engine
class ButtonExtra;
class NetworkIndicator;

struct EquipmentExtensionConfirm_NodeGroup {
    EquipmentExtensionConfirm_NodeGroup() = default;
    explicit EquipmentExtensionConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> EquipmentExtensionConfirmText;  ///< "<EXT_GEM>" and "<EXT_CNT>"
    engine::Ref<ButtonExtra> MinusButton;
    engine::Ref<ButtonExtra> PlusButton;
    engine::Ref<engine::Object> EquipmentExtnsionText;    ///< places to be added
    engine::Ref<engine::Object> EquipmentPossessionText;  ///< "<CNT>"
    engine::Ref<engine::Object> PossessionGemText;
    engine::Ref<engine::Object> UseGemText;
    engine::Ref<engine::Object> AlertText_1;  ///< storage at its maximum
    engine::Ref<engine::Object> AlertText_2;  ///< not enough gems for one step
    engine::Ref<engine::Object> AlertText_3;  ///< not enough gems for one more step
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<engine::Button> NoButton;
    engine::Ref<engine::Button> ExpandButton;
};

/// Main thread only.
class EquipmentExtensionConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EquipmentExtensionConfirm";
    static constexpr const char* TemplatePath = "EquipmentExtensionConfirm.prefab";
    static constexpr const char* ExpandApi = "user/expandInventory";
    static constexpr int32_t EXPAND_NUMBER_MIN = 1;
    /// Seconds between the repeats of a held button; the first repeat comes FirstRepeatTime after the press.
    static constexpr float BUTTON_WAIT_TIME = 0.2f;
    static constexpr float FirstRepeatTime = 0.4f;

    /// Not shown yet, in the state the storage, the gems and the game constants give; nullptr
    /// (logged) when the template cannot be loaded.
    static EquipmentExtensionConfirm* Create();

    /// The step choice of one frame: which buttons may step, the alert of the next step, the texts of
    /// the chosen steps, and a held button's repeat. Nothing unless the state is buyable.
    void Refresh();
    // Pointer down and up on the two step buttons; a press of one releases the other.
    void DownMinusButton();
    void UpMinusButton();
    void DownPlusButton();
    void UpPlusButton();
    /// Sends the steps chosen; nothing while an earlier request of this popup is under way.
    void StartEquipmentExtensionRequest();
    /// The confirmation goes, the answer is taken into the mirror, the shop screen redraws and the
    /// result shows.
    static void OnEquipmentExtensionRequestSuccess(NetworkIndicator& indicator, engine::Ref<EquipmentExtensionConfirm> popup,
                                                   int32_t expandNumber, int32_t oldGem, int32_t oldExpandNumber);
    /// Closes, then the gem shop opens for gems.
    void OnBuyButton();

    int32_t ExpandNumber() const { return m_ExpandNumber; }
    /// Whether the step choice is live (the buyable state).
    bool IsRefreshing() const { return m_Refresh; }
    bool PlusButtonActive() const { return m_PlusButtonActive; }
    bool MinusButtonActive() const { return m_MinusButtonActive; }
    bool IsRequesting() const { return m_Requesting; }
    const EquipmentExtensionConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The view's step, then Refresh.
    void Update() override;

private:
    void Setup();
    void WriteStepTexts();

    EquipmentExtensionConfirm_NodeGroup m_NodeGroup;
    int32_t m_ExpandNumber = EXPAND_NUMBER_MIN;
    bool m_Refresh = true;
    int32_t m_OldGem = 0;
    int32_t m_OldExpandNumber = 0;
    bool m_PlusButtonActive = false;
    bool m_MinusButtonActive = false;
    bool m_PlusButton = false;
    bool m_MinusButton = false;
    float m_ButtonTime = BUTTON_WAIT_TIME;
    bool m_Requesting = false;
};

/// The back key closes the popup while it is topmost.
class EquipmentExtensionConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

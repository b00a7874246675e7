#pragma once
// The popup of one piece of equipment: name, large card, level, stats, the experience to the next
// level, category and attack type, passive skill level and text and the description; for an owned
// piece also the lock switch, which locks or unlocks it on the game server and then refreshes the lock
// marks of every equipment thumbnail in the scene and the open selection pages.

#include "roster/detail/EquipmentDetail_NodeGroup.h"
#include "shell/PopupBase.h"

#include <memory>
#include <optional>

class MasterEquipment;
class NetworkIndicator;
class SaveEquipment;
class Thum320x500;

/// Main thread only.
class EquipmentDetail final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EquipmentDetail";
    static constexpr const char* TemplatePath = "EquipmentDetail.prefab";
    /// PlayerCaches: 1 once the notice after the first lock has been shown.
    static constexpr const char* EquipmentLockInitKey = "EquipmentLockInit";
    static constexpr const char* LockSwitchSe = "se_cmn_ok";

    // Each builds the popup under the popup root, not shown yet; nullptr (logged) when the template
    // cannot be loaded or the master data lacks the piece's equipment or a row the popup shows.
    /// An owned piece, or one made for display (shown at full gauge without lock switch); Attention
    /// shows the attention mark.
    static EquipmentDetail* Create(std::shared_ptr<SaveEquipment> saveEquipment, bool Attention);
    /// Master equipment at level 1, in the given card or, without one, in a card of its own.
    static EquipmentDetail* Create(std::shared_ptr<const MasterEquipment> masterEquipment, Thum320x500* card);

    /// The switch flips to the other state at once, then the request for it is sent.
    void OnLockButtonClick(bool lock);
    void StartEquipmentLockRequest();
    void StartEquipmentUnlockRequest();
    /// The answer taken into the possession, the lock marks refreshed, the switch set from the record;
    /// after the first lock of the installation the favourite notice.
    void OnEquipmentLockRequestSuccess(NetworkIndicator& indicator);
    void OnEquipmentUnlockRequestSuccess(NetworkIndicator& indicator);
    /// The lock mark of every thumbnail in the scene that shows an owned piece follows that piece's
    /// record; then every open selection page drops newly locked pieces.
    static void RefreshThums();
    /// Closes the notice.
    static void OnOkClickInFollowCheckPopup(ViewBase& view);
    /// The picture viewer on the equipment group's picture.
    void OnThumButtonClick();

    const EquipmentDetail_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The record of the owned form; nullptr for the master form.
    const std::shared_ptr<SaveEquipment>& ShownSaveEquipment() const { return m_SaveEquipment; }
    const std::shared_ptr<const MasterEquipment>& ShownMasterEquipment() const { return m_MasterEquipment; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void ShowMaster(Thum320x500* card);
    void ShowOwned(bool Attention);
    void ShowExperience(float fill, int32_t left);
    /// The switch as the record has it; no record hides it.
    void ShowLock(const SaveEquipment* record);
    void StartLockChange(bool lock);
    /// The success steps that do not need the popup, which may be gone when the answer comes.
    static void ApplyLockAnswer(NetworkIndicator& indicator, bool lock);

    EquipmentDetail_NodeGroup m_NodeGroup;
    std::shared_ptr<SaveEquipment> m_SaveEquipment;
    std::shared_ptr<const MasterEquipment> m_MasterEquipment;
};

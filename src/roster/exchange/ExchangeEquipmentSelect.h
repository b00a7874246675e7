#pragma once
// The picker of the owned pieces that pay one equipment slot of an exchange: every piece of the slot's
// equipment group, locked and equipped ones too, except those chosen for the offer's other slots. It
// closes by its decide button with exactly the slot's number of pieces, or by its close button.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine
class Thum205x115Extend;

/// Main thread only.
class ExchangeEquipmentSelect final : public PopupBase {
public:
    static constexpr const char* ClassName = "ExchangeEquipmentSelect";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ExchangeEquipmentSelect";
    static constexpr const char* TemplatePath = "ExchangeEquipmentSelect.prefab";
    static constexpr const char* FormKey = "thum205x115form(scene:exchange_equipment_select)";

    /// The picker of the group of equipmentId under the popup root, not shown; the caller subscribes to
    /// its after-disappear event and starts its appear sequence. excludedEquipmentIds (the other slots'
    /// choices) are not listed. nullptr (logged) when the template cannot be loaded.
    static ExchangeEquipmentSelect* Create(int32_t equipmentId, int32_t requiredCount,
                                           const std::vector<int32_t>& selectedEquipmentIds,
                                           const std::vector<int32_t>& excludedEquipmentIds = {});
    /// The open picker, nullptr for none.
    static ExchangeEquipmentSelect* Find();

    /// Numbers, dims, the missing-pieces text and the decide button after the selection.
    void UpdateThumAndButtonDisplays();
    /// A tap on a candidate: a locked piece nothing, a chosen one leaves, another joins while there is room.
    void OnListItemClick(Thum205x115Extend& thum);
    /// Pieces that are now locked leave the selection.
    void LockRefresh();
    /// The next stat form of the equipment forms, on every thumbnail, stored under FormKey.
    void SwitchForm();
    void OnCloseButtonClick();
    void OnDecideButtonClick();

    const std::vector<int32_t>& SelectedEquipmentIdList() const { return m_SelectedEquipmentIdList; }
    bool ClosedByCancelButton() const { return m_ClosedByCancelButton; }
    int32_t RequiredCount() const { return m_RequiredCount; }
    Thum205x115ExtendForm Form() const { return m_Thum205x115ExtendForm; }
    /// The candidates' thumbnails in list order, and the piece each shows.
    std::vector<Thum205x115Extend*> Thums() const;
    std::vector<int32_t> CandidateIds() const;
    engine::Button* DecideButton() const { return m_DecideButton.Get(); }
    engine::Button* CloseButton() const { return m_CloseButton.Get(); }
    engine::Button* DispSwitchButton() const { return m_DispSwitchButton.Get(); }
    engine::Object* NotSelectedText() const { return m_NotSelectedText.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnDestroy() override;

private:
    void Build(int32_t equipmentId, const std::vector<int32_t>& excludedEquipmentIds);

    int32_t m_RequiredCount = 0;
    std::vector<int32_t> m_SelectedEquipmentIdList;
    Thum205x115ExtendForm m_Thum205x115ExtendForm{};
    bool m_ClosedByCancelButton = false;
    engine::Ref<engine::Button> m_DispSwitchButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_DecideButton;
    engine::Ref<engine::Object> m_NotSelectedText;
    engine::Ref<engine::Object> m_ScrollContent;
    struct Candidate {
        engine::Ref<Thum205x115Extend> thum;
        int32_t id = 0;
    };
    std::vector<Candidate> m_Candidates;
};

/// The back key closes the picker like its close button while it is the topmost popup.
class ExchangeEquipmentSelect_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

#pragma once
// The confirmation of a retire from the pause menu: how many bags and boxes this battle has
// collected, yes to give the battle up, no, close or the back key to go back to the menu.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

class RetireConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_RetireConfirm";
    static constexpr const char* TemplatePath = "RetireConfirm.prefab";
    static constexpr const char* BagNumPath = "Ref_RetireConfirm/Ref_Node_DropItem/Ref_Node_Bag/Ref_BagNum";
    static constexpr const char* BoxNumPath = "Ref_RetireConfirm/Ref_Node_DropItem/Ref_Node_Box/Ref_BoxNum";
    static constexpr const char* BagNumName = "Ref_BagNum";
    static constexpr const char* BoxNumName = "Ref_BoxNum";
    static constexpr const char* CloseButtonPath = "Ref_Node_window/Ref_CloseButton";
    static constexpr const char* YesButtonPath = "Ref_RetireConfirm/Ref_YesButton";
    static constexpr const char* NoButtonPath = "Ref_RetireConfirm/Ref_NoButton";

    /// Under the popup root with the collected counts and without a back cover, not yet shown.
    /// nullptr (logged) when the template cannot be loaded.
    static RetireConfirm* Create();
    /// The battle record's collected bags and boxes, in decimal, into the two texts (either may be
    /// missing).
    static void WriteDropCounts(engine::Object* bagNum, engine::Object* boxNum);

    /// RetireConfirmInputListener.
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Finds the two count texts.
    void SetUp() override;

private:
    engine::Ref<engine::Object> bagNum_;
    engine::Ref<engine::Object> boxNum_;
};

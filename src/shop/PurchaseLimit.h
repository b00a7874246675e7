#pragma once
// The popup that explains the monthly spending limit of the player's age bracket and shows what was
// spent this month; it opens when a minor's purchase would pass that limit.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>

namespace engine {
class Button;
class Text;
}  // namespace engine

struct PurchaseLimit_NodeGroup {
    PurchaseLimit_NodeGroup() = default;
    explicit PurchaseLimit_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;        ///< "OkButton"
    engine::Ref<engine::Object> Under14Text;        ///< "Ref_Monthy_PurchaseLimit_Text/Ref_Under_14years_old"
    engine::Ref<engine::Object> Under14_17Text;     ///< ".../Ref_Under_14_17years_old"
    engine::Ref<engine::Object> Under18_19Text;     ///< ".../Ref_Under_18_19years_old"
    engine::Ref<engine::Object> Over20Text;         ///< ".../Ref_20years_and_over"
    engine::Ref<engine::Text> PurchaseAmountText;   ///< "Ref_ThisMonthy_PurchaseLimit_Text/Ref_PurchaseText"
};

/// Main thread only.
class PurchaseLimit final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GemPurchase";
    static constexpr const char* TemplatePath = "PurchaseLimit.prefab";
    /// The amount's placeholder in the label's text.
    static constexpr const char* AmountPlaceholder = "99,999";

    /// Creates, fills and shows the popup; nullptr (logged) when the template cannot be loaded.
    static PurchaseLimit* Open();
    /// The bracket of the billing manager's age (under 14 without a birth month) and this month's
    /// spending in place of the placeholder.
    void Fill();

    /// The brackets by age: 0 under 14 (also -1), 1 for 14 to 17, 2 for 18 and 19, 3 from 20 on.
    static int32_t Bracket(int32_t age);

    const PurchaseLimit_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    PurchaseLimit_NodeGroup m_NodeGroup;
};

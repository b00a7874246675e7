#pragma once
// The confirmation of a combine of ten pieces of one rarity: the pieces with each one's share of the
// passive skill the survivor carries on, warnings for grown, skill-10 and equipped pieces, the glint cost
// and the glint held. OK sends "alchemy/combine"; a success takes the answer into the possession,
// empties the selection, starts the effect sequence and removes this popup.

#include "roster/alchemy/AlchemyConfirmPopup.h"
#include "state/SaveEquipment.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace net::wire {
struct ResponseData;
}

/// Main thread only.
class AlchemyCombineSameEquipmentsConfirm final : public AlchemyConfirmPopup {
public:
    static constexpr const char* ClassName = "AlchemyCombineSameEquipmentsConfirm";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AlchemyCombineSameEquipmentsConfirm";
    static constexpr const char* TemplatePath = "AlchemyCombineSameEquipmentsConfirm.prefab";
    static constexpr const char* Path = "alchemy/combine";

    /// The popup of the current selection under the popup root, not shown; the caller starts its appear
    /// sequence. nullptr (logged) when the template cannot be loaded.
    static AlchemyCombineSameEquipmentsConfirm* Create();
    /// The open popup of this kind, nullptr for none.
    static AlchemyCombineSameEquipmentsConfirm* Find();

    /// The share in percent of the piece e: with exactly one piece at skill level 10, 100 for it and 0
    /// for the others; else its skill level squared over total (the squares of all ten).
    static float GetRate(const SaveEquipment& e, int32_t Lv10Count, int32_t total);

    /// OK: sends the chosen pieces; a second tap while the call is on its way sends nothing.
    void Combine();
    /// Applies a successful answer and removes the popup at once.
    void onSuccess(const net::wire::ResponseData& data) override;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;

private:
    /// The pieces the call was sent with, in selection order; the success applies exactly these.
    std::vector<int32_t> m_SentIds;
};

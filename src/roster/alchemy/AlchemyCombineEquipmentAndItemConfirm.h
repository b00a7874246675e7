#pragma once
// The confirmation of a transform: the one chosen piece and the auxiliary item of its rarity with the
// count it needs, warnings for a grown or equipped piece, the glint cost and the glint held. OK sends
// "alchemy/transform"; a success takes the answer into the possession, empties the selection and starts
// the effect sequence above this popup, which stays until the result closes it.

#include "roster/alchemy/AlchemyConfirmPopup.h"

#include <cstdint>
#include <optional>

namespace net::wire {
struct ResponseData;
}

/// Main thread only.
class AlchemyCombineEquipmentAndItemConfirm final : public AlchemyConfirmPopup {
public:
    static constexpr const char* ClassName = "AlchemyCombineEquipmentAndItemConfirm";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AlchemyCombineEquipmentAndItemConfirm";
    static constexpr const char* TemplatePath = "AlchemyCombineEquipmentAndItemConfirm.prefab";
    static constexpr const char* Path = "alchemy/transform";

    /// The popup of the current selection under the popup root, not shown; the caller starts its appear
    /// sequence. nullptr (logged) when the template cannot be loaded.
    static AlchemyCombineEquipmentAndItemConfirm* Create();
    /// The open popup of this kind, nullptr for none.
    static AlchemyCombineEquipmentAndItemConfirm* Find();

    /// OK: sends the chosen piece; a second tap while the call is on its way sends nothing.
    void Transform();
    /// Applies a successful answer; the popup stays, Sending() until the result closes it.
    void onSuccess(const net::wire::ResponseData& data) override;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;

private:
    int32_t m_SentId = 0;
};

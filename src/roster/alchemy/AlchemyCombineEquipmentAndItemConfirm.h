#pragma once
// The confirmation of a transform: the one chosen piece and the auxiliary item of its rarity with the
// count it needs, warnings for a grown or equipped piece, the glint cost and the glint held. OK sends
// "alchemy/transform"; a success takes the answer into the possession, empties the selection and starts
// the effect sequence above this popup, which stays until the result closes it.

#include "engine/Object.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <optional>

class NetworkIndicator;
namespace net::wire {
struct ResponseData;
}

/// Main thread only.
class AlchemyCombineEquipmentAndItemConfirm final : public PopupBase {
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
    /// Applies a successful answer; the popup stays.
    void onSuccess(const net::wire::ResponseData& data);

    /// From OK until its call failed; after a success it stays so until the result closes the popup.
    bool Sending() const { return m_Sending; }
    engine::Object* CancelButton() const { return m_CancelButton.Get(); }
    engine::Object* OkButton() const { return m_OkButton.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;

private:
    engine::Ref<engine::Object> m_CancelButton;
    engine::Ref<engine::Object> m_OkButton;
    bool m_Sending = false;
    int32_t m_SentId = 0;
};

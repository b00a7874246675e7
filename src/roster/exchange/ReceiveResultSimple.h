#pragma once
// The small popup that names one received reward: its thumbnail and a message chosen by the form,
// with an OK button.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TemporaryReward;
namespace engine {
class Button;
class Object;
}  // namespace engine

/// Which message the popup shows.
enum class ReceiveResultSimpleForm : int32_t { Exchange = 0 };

struct ReceiveResultSimple_NodeGroup {
    ReceiveResultSimple_NodeGroup() = default;
    explicit ReceiveResultSimple_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumPosition;  ///< "Ref_Item/Ref_ItemThumPosition", the thumbnail's parent
    /// One message text per form: Exchange, "Ref_Item/Ref_ExchangeItem_Text".
    std::map<ReceiveResultSimpleForm, engine::Ref<engine::Object>> ResultMessages;
    engine::Ref<engine::Button> OkButton;  ///< "Ref_button_ok"
};

/// Main thread only.
class ReceiveResultSimple final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ReceiveResultSimple";
    static constexpr const char* TemplatePath = "ReceiveResultSimple.prefab";
    /// Replaced in every message by the reward's name.
    static constexpr const char* ItemNamePlaceholder = "<item_name>";

    /// Under the popup root, not shown yet: the reward's thumbnail (its long press opens the detail) and
    /// the form's message. The caller subscribes to the after-disappear event when it goes on afterwards,
    /// and makes it appear. nullptr (logged) when the template cannot be loaded.
    static ReceiveResultSimple* Create(const TemporaryReward& reward, ReceiveResultSimpleForm form);

    /// Each message shown exactly for its form, and every message's placeholder replaced by the name; a
    /// message without the placeholder keeps its text.
    static void ShowMessages(const ReceiveResultSimple_NodeGroup& nodes, ReceiveResultSimpleForm form,
                             const std::string& itemName);

    void OnOkButtonClick();

    const ReceiveResultSimple_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ReceiveResultSimple_NodeGroup m_NodeGroup;
};

/// OK, and the back key while topmost, close it.
class ReceiveResultSimple_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

#pragma once
// The question before the results popup's retry: Yes hands the retry to the results popup.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}  // namespace engine
class QuestResult;

struct QuestResultRetryConfirm_NodeGroup {
    QuestResultRetryConfirm_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestResultRetryConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::Button> NoButton;
    engine::Ref<engine::Button> CloseButton;
};

/// Main thread only.
class QuestResultRetryConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_QuestResultRetryConfirm";
    static constexpr const char* TemplatePath = "QuestResultRetryConfirm.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static QuestResultRetryConfirm* Create(QuestResult& parentView);

    /// The parent's retry checks, then this popup goes.
    void OnYesButtonClick();
    QuestResult* ParentView() const { return m_parentView.Get(); }
    const QuestResultRetryConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    QuestResultRetryConfirm_NodeGroup m_NodeGroup;
    engine::Ref<QuestResult> m_parentView;
};

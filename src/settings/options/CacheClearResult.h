#pragma once
// The cache clear's result, or that it was refused: its OK closes it and the support menu under it.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

struct CacheClearResultNodeGroup {
    CacheClearResultNodeGroup() = default;
    explicit CacheClearResultNodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> ButtonYes;  ///< "Ref_button_ok"
};

/// Main thread only. The OK and the back key while topmost run OnOk; no sound plays.
class CacheClearResult final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_CacheClearResult";
    static constexpr const char* TemplatePath = "CacheClearResult.prefab";
    /// The message text, which a refused clear replaces.
    static constexpr const char* MessagePath = "Ref_PopUpWindowFrame/Message";
    static constexpr const char* RefusedMessage = "キャッシュを削除できませんでした。";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static CacheClearResult* Create();
    /// The same popup telling that nothing was deleted; nullptr (logged) also without its message text.
    static CacheClearResult* CreateRefused();

    /// This popup disappears, and so does the support menu found in the scene.
    void OnOk();

    const CacheClearResultNodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    CacheClearResultNodeGroup m_NodeGroup;
};

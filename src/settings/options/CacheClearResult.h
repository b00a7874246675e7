#pragma once
// The cache clear's result: its OK closes it and the support menu under it.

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

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static CacheClearResult* Create();

    /// This popup disappears, and so does the support menu found in the scene.
    void OnOk();

    const CacheClearResultNodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    CacheClearResultNodeGroup m_NodeGroup;
};

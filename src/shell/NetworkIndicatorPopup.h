#pragma once
// The blocking popup of a game-server call and of the waits that look like one: a view under the popup
// root that takes every touch while it is shown, with the node its loading icon stands on.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

class NetworkIndicatorPopup final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_NetworkIndicator";
    static constexpr const char* TemplatePath = "NetworkIndicator.prefab";
    static constexpr const char* ObjectName = "NetworkIndicator";
    static constexpr const char* IconPositionPath = "Ref_IconPosition";

    /// Under the popup root as its last child; nullptr (logged) when the template cannot be loaded.
    static NetworkIndicatorPopup* Create();

    /// "Ref_IconPosition"; nullptr when the template lacks it.
    engine::Object* IconPosition() const { return iconPosition_.Get(); }

    // Shown and closed without animation.
    std::string InAnimationFileName() const override { return {}; }
    std::string InAnimationTag() const override { return {}; }
    std::string OutAnimationFileName() const override { return {}; }
    std::string OutAnimationTag() const override { return {}; }

private:
    engine::Ref<engine::Object> iconPosition_;
};

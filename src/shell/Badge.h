#pragma once
// A short text on a marker: "!" on menu buttons, counts on lists and menus.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <string>

namespace engine {
class Text;
}

struct Badge_NodeGroup {
    Badge_NodeGroup() = default;
    explicit Badge_NodeGroup(const engine::Object& root);

    /// "Ref_Base/Ref_Text".
    engine::Ref<engine::Text> Text;
};

/// No animations and no listener: shown as soon as it exists. Callers place it under a position
/// object of their own and show or hide it through that object.
class Badge final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_Badge";
    static constexpr const char* TemplatePath = "Badge.prefab";

    /// At the scene root; nullptr (logged) when the template cannot be loaded.
    static Badge* Create(const std::string& text);
    void SetText(const std::string& text);
    Badge_NodeGroup NodeGroup() const { return nodeGroup_; }

private:
    Badge_NodeGroup nodeGroup_;
};

#pragma once
// A collapsible section: a heading button and a collapsible part holding a panel. A tap on the
// heading grows the part's preferred height to the panel's height or shrinks it to 0 in a short
// tween; while open and still, the height follows the panel so that nested sections stay shown.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Button;
class LayoutElement;
class RectTransform;
}  // namespace engine

struct Accordion_NodeGroup {
    Accordion_NodeGroup() = default;
    explicit Accordion_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> HeadingButton;      ///< "Ref_Heading/Ref_HeadingButton"
    engine::Ref<engine::LayoutElement> RefCollapse;  ///< "Ref_Collapse": its preferred height is the visible height
    engine::Ref<engine::RectTransform> RefPanel;     ///< "Ref_Collapse/Ref_Panel"
};

/// Lives in the templates of the screens that list sections; appears at once when it starts.
class Accordion final : public ViewBase {
public:
    static constexpr float TweenSeconds = 0.1f;
    static constexpr const char* TweenName = "AccordionHeight";

    /// Toggles the section; ignored while its height tween runs.
    void AccordionButtonPut();
    /// Shrinks an open (or still opening) section to 0; nothing for a closed one.
    void AllClose();
    /// Takes the panel's current height as the open height and shows it at once.
    void PreferredHeightUpdate();
    void OnUpdatePreferredHeight(float value);

    Accordion_NodeGroup NodeGroup() const { return nodeGroup_; }
    bool IsOpen() const { return open_; }
    float PreferredHeight() const { return preferredHeight_; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;
    /// Follows the panel before the view's routines run.
    void Update() override;

private:
    float CollapseHeight() const;
    float PanelHeight() const;
    void TweenHeight(float from, float to);

    Accordion_NodeGroup nodeGroup_;
    float preferredHeight_ = 0;
    bool open_ = false;
};

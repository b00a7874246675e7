/*
 * Opens and closes a section by tweening the collapsible part's preferred height between 0 and the
 * panel's height. A tap and AllClose both flip open_ first and then go through TweenHeight. Once
 * the tween has ended, Update takes over and copies the panel's height every frame while the
 * section is open.
 */
#include "shell/Accordion.h"

#include "engine/Button.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "shell/Accordion_InputListener.h"
#include "shell/ViewNodeLookup.h"

#include <algorithm>

Accordion_NodeGroup::Accordion_NodeGroup(const engine::Object& root)
    : HeadingButton(FindNodeComponent<engine::Button>(root, "Ref_Heading/Ref_HeadingButton")),
      RefCollapse(FindNodeComponent<engine::LayoutElement>(root, "Ref_Collapse")),
      RefPanel(FindNodeComponent<engine::RectTransform>(root, "Ref_Collapse/Ref_Panel")) {}

std::optional<InputListenerClass> Accordion::InputListenerType() const {
    return InputListenerClass::Of<Accordion_InputListener>();
}

void Accordion::Start() {
    ViewBase::Start();
    nodeGroup_ = Accordion_NodeGroup(GetObject());
    open_ = false;
    OnUpdatePreferredHeight(0);
    AppearImmediately();
}

void Accordion::Update() {
    // Waits for the tween to end: copying the full height in the middle of it would jump the
    // section open at once.
    if (open_ && !GetRuntime().Tweens().IsTweening(GetObject())) PreferredHeightUpdate();
    ViewBase::Update();
}

void Accordion::AccordionButtonPut() {
    if (GetRuntime().Tweens().IsTweening(GetObject())) return;
    const float from = CollapseHeight();
    float to = 0;
    // With a panel 240 high, opening runs from 0 to 240 and closing from 240 to 0.
    if (!open_) {
        preferredHeight_ = PanelHeight();
        to = preferredHeight_;
    }
    open_ = !open_;
    TweenHeight(from, to);
}

void Accordion::AllClose() {
    // open_ is already true while the opening tween runs, so a section caught at height 90 shrinks
    // from 90 to 0.
    if (!open_) return;
    open_ = false;
    TweenHeight(CollapseHeight(), 0);
}

// Does not look at open_: called on a closed section it would show the panel. Update calls it only
// while open and still.
void Accordion::PreferredHeightUpdate() {
    preferredHeight_ = PanelHeight();
    OnUpdatePreferredHeight(preferredHeight_);
}

void Accordion::OnUpdatePreferredHeight(float value) {
    if (engine::LayoutElement* collapse = nodeGroup_.RefCollapse.Get()) collapse->SetPreferredHeight(value);
}

float Accordion::CollapseHeight() const {
    const engine::LayoutElement* collapse = nodeGroup_.RefCollapse.Get();
    // An unset preferred height (below zero) shows nothing of the panel.
    return collapse ? std::max(collapse->PreferredHeight(), 0.0f) : 0;
}

float Accordion::PanelHeight() const {
    const engine::RectTransform* panel = nodeGroup_.RefPanel.Get();
    return panel ? panel->Size().y : 0;
}

void Accordion::TweenHeight(float from, float to) {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // A close during the opening tween replaces it, so that the section ends shut.
    tweens.Stop(GetObject(), TweenName);
    engine::TweenSettings settings;
    settings.duration = TweenSeconds;
    settings.name = TweenName;
    // Tested on each step, so that a height arriving after the section is gone is dropped.
    engine::Ref<Accordion> self = this;
    tweens.Value(GetObject(), from, to, settings, [self](float value) {
        if (self) self->OnUpdatePreferredHeight(value);
    });
}

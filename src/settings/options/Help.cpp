/*
 * Builds the two-level help list from the master tables and keeps it folded except around the item
 * in use. Help::Create makes a large item for each help row, and each large item makes middle
 * items from the helpSub rows of its group. Opening an item folds its siblings and hands the item
 * to the Help above it as scroll target, which Help::Update approaches once no item is tweening.
 * Large items take their open state from their Accordion, while middle items keep their own flag
 * and animate their layout height.
 */
#include "settings/options/Help.h"

#include "content/MasterData.h"
#include "content/MasterHelp.h"
#include "content/MasterHelpSub.h"
#include "engine/Button.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "settings/options/Help_InputListener.h"
#include "settings/options/OptionHub.h"
#include "shell/Accordion.h"
#include "shell/ViewNodeLookup.h"

#include <algorithm>
#include <cmath>

namespace {

/// Attached under parent at its origin with scale 1, as the list items are laid out.
void AttachItem(engine::Object& item, engine::Object* parent) {
    if (parent) item.SetParent(parent, false);
    item.SetLocalPosition({0, 0, 0});
    item.SetLocalScale({1, 1, 1});
}

// A missing node or a node without a RectTransform counts as height 0.
float RectHeight(const engine::Component* node) {
    const engine::RectTransform* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->Size().y : 0;
}

}  // namespace

Help_NodeGroup::Help_NodeGroup(const engine::Object& root)
    : Scroll(FindNodeComponent<engine::ScrollRect>(root, "Ref_Scroll")),
      Panel(root.Find("Ref_Scroll/Ref_Panel")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_PopUp_Close")) {}

Help* Help::Create() {
    Help* help = CreateView<Help>(BundlePath, TemplatePath);
    if (!help) return nullptr;
    // The node group has to be filled before the loop, because its Panel is the parent of the
    // large items.
    help->m_NodeGroup = Help_NodeGroup(help->GetObject());
    for (const auto& row : MasterData::help()) {
        if (!row) continue;
        HelpLargeClass* item = HelpLargeClass::Create(row->id(), help->m_NodeGroup.Panel.Get());
        // A row whose item cannot be built is left out and the rest of the list is still made.
        if (!item) continue;
        item->SetHeading(row->large_classification());
        item->Appear();
    }
    return help;
}

void Help::OnCloseButton() {
    Disappear();
    ReturnToOptionHub();
}

std::optional<InputListenerClass> Help::InputListenerType() const {
    return InputListenerClass::Of<Help_InputListener>();
}

void Help::Update() {
    PopupBase::Update();
    ScrollToTarget();
}

// Both levels are searched because a large item and a middle item each animate on their own
// object. The check takes no tween name, so a tween of another name on an item also counts.
bool Help::AnyHeightAnimation() const {
    const engine::TweenRunner& tweens = GetRuntime().Tweens();
    for (const HelpLargeClass* large : GetObject().GetComponentsInChildren<HelpLargeClass>(true))
        if (tweens.IsTweening(large->GetObject())) return true;
    for (const HelpMiddleClass* middle : GetObject().GetComponentsInChildren<HelpMiddleClass>(true))
        if (tweens.IsTweening(middle->GetObject())) return true;
    return false;
}

// Dereferences the scroll view and the target unchecked, so ScrollToTarget tests both first. The
// result is positive while the target lies below the scroll view's position and negative while it
// lies above.
float Help::DistanceToTarget() const {
    const engine::ScrollRect* scroll = m_NodeGroup.Scroll.Get();
    const engine::Object* target = m_ScrollTarget.Get();
    return scroll->GetObject().Position().y - target->Position().y;
}

void Help::ScrollToTarget() {
    engine::ScrollRect* scroll = m_NodeGroup.Scroll.Get();
    // While heights are animating the target's position is still shifting, so the scroll waits and
    // the target is kept for a later frame.
    if (!m_ScrollTarget.Get() || !scroll || AnyHeightAnimation()) return;
    const float before = DistanceToTarget();
    // The step is in normalized scroll units: a target 200 below gives 200 * 0.0005 = 0.1, which
    // moves a position of 0.8 to 0.7, toward the bottom at 0. A target above gives a negative step
    // and raises the position.
    m_LastScrollStep = before * ScrollSpeed;
    // Within one unit the target counts as reached and the list is not moved again.
    if (std::abs(before) <= 1) {
        m_ScrollTarget = nullptr;
        return;
    }
    const float position = std::clamp(scroll->VerticalNormalizedPosition() - m_LastScrollStep, 0.0f, 1.0f);
    scroll->SetVerticalNormalizedPosition(position);
    const float after = DistanceToTarget();
    // The distance is measured again after the move; a change of sign means the step went past the
    // target, as from 40 to -3, and without this stop the list could swing back and forth.
    const bool passed = (before < 0 && after >= 0) || (before > 0 && after <= 0);
    // At either end the list cannot go further, so an item too close to the end to be aligned
    // still releases the scroll.
    if (passed || position >= 1 || position <= 0) m_ScrollTarget = nullptr;
}

HelpLargeClass_NodeGroup::HelpLargeClass_NodeGroup(const engine::Object& root)
    : HeadingButton(FindNodeComponent<engine::Button>(root, "Ref_Heading/Ref_HeadingButton")),
      HeadingText(FindNodeComponent<engine::Text>(root, "Ref_Heading/Ref_HeadingButton/Ref_Text")),
      IconDown(root.Find("Ref_Heading/Ref_HeadingButton/Ref_Icon_Down")),
      IconUp(root.Find("Ref_Heading/Ref_HeadingButton/Ref_Icon_Up")),
      Panel(root.Find("Ref_Collapse/Ref_Panel")) {}

// The node group is read before the middle items are made because they hang below its Panel. The
// heading text is not set here; Help::Create supplies it from the same row whose id becomes
// groupId.
HelpLargeClass* HelpLargeClass::Create(int32_t groupId, engine::Object* parent) {
    HelpLargeClass* large = CreateView<HelpLargeClass>(Help::BundlePath, TemplatePath, parent);
    if (!large) return nullptr;
    AttachItem(large->GetObject(), parent);
    large->m_NodeGroup = HelpLargeClass_NodeGroup(large->GetObject());
    large->m_Accordion = large->GetComponent<Accordion>();
    large->m_GroupId = groupId;
    engine::Object* panel = large->m_NodeGroup.Panel.Get();
    for (const auto& row : MasterData::helpSub()) {
        // The whole helpSub table is scanned for each group, so the middle items follow table
        // order and the rows of a group need not be adjacent.
        if (!row || row->group_id() != groupId) continue;
        HelpMiddleClass* middle = HelpMiddleClass::Create(panel);
        if (!middle) continue;
        middle->SetTexts(row->middle_classification(), row->description());
        middle->Appear();
    }
    large->ShowIcons(false);
    return large;
}

bool HelpLargeClass::IsOpen() const {
    const Accordion* accordion = m_Accordion.Get();
    return accordion && accordion->IsOpen();
}

void HelpLargeClass::SetHeading(const std::string& text) {
    if (engine::Text* heading = m_NodeGroup.HeadingText.Get()) heading->SetText(text);
}

// Handles only what goes along with the fold: icons, middle items, siblings and scroll target. The
// Accordion toggles itself, so IsOpen() being true here means that this tap is folding the item.
void HelpLargeClass::OnButtonPut() {
    // The accordion ignores a tap during its own animation; so do the icons.
    if (GetRuntime().Tweens().IsTweening(GetObject())) return;
    if (IsOpen()) {
        ShowIcons(false);
        CloseMiddleItems();
        return;
    }
    ShowIcons(true);
    SetScrollPos();
    // Large items that are already folded return at once from AllClose, so just the unfolded one
    // reacts.
    if (engine::Object* parent = GetObject().Parent())
        for (engine::Object* sibling : parent->Children())
            if (HelpLargeClass* other = sibling->GetComponent<HelpLargeClass>(); other && other != this) other->AllClose();
}

// The IsOpen check also guarantees that m_Accordion is set before it is used. No tap reaches this
// item, so the icons have to be switched here.
void HelpLargeClass::AllClose() {
    if (!IsOpen()) return;
    m_Accordion->AllClose();
    ShowIcons(false);
    CloseMiddleItems();
}

void HelpLargeClass::SetScrollPos() {
    if (Help* help = GetObject().GetComponentInParent<Help>()) help->SetScrollTarget(&GetObject());
}

void HelpLargeClass::ShowIcons(bool open) {
    if (engine::Object* down = m_NodeGroup.IconDown.Get()) down->SetActive(!open);
    if (engine::Object* up = m_NodeGroup.IconUp.Get()) up->SetActive(open);
}

// Middle items are folded along with their large item, so it shows only titles when it is unfolded
// again.
void HelpLargeClass::CloseMiddleItems() {
    if (engine::Object* panel = m_NodeGroup.Panel.Get())
        for (engine::Object* child : panel->Children())
            if (HelpMiddleClass* middle = child->GetComponent<HelpMiddleClass>()) middle->AllClose();
}

std::optional<InputListenerClass> HelpLargeClass::InputListenerType() const {
    return InputListenerClass::Of<HelpLargeClass_InputListener>();
}

HelpMiddleClass_NodeGroup::HelpMiddleClass_NodeGroup(const engine::Object& root)
    : HeadingButton(FindNodeComponent<engine::Button>(root, "Ref_HeadingButton")),
      TitleText(FindNodeComponent<engine::Text>(root, "Ref_HeadingButton/Ref_Title")),
      DescriptionText(FindNodeComponent<engine::Text>(root, "Ref_HeadingButton/Ref_Text")),
      Layout(root.GetComponent<engine::LayoutElement>()) {}

HelpMiddleClass* HelpMiddleClass::Create(engine::Object* parent) {
    HelpMiddleClass* middle = CreateView<HelpMiddleClass>(Help::BundlePath, TemplatePath, parent);
    if (!middle) return nullptr;
    AttachItem(middle->GetObject(), parent);
    middle->m_NodeGroup = HelpMiddleClass_NodeGroup(middle->GetObject());
    // The height is stored in the LayoutElement; without one, setting it would do nothing and
    // PreferredHeight() would stay 0, so a template lacking it gets one here.
    if (!middle->m_NodeGroup.Layout.Get()) middle->m_NodeGroup.Layout = &middle->GetObject().AddComponent<engine::LayoutElement>();
    // Starts the item at its folded height, matching m_IsOpen being false.
    middle->OnUpdatePreferredHeight(middle->TitleHeight());
    return middle;
}

// An empty text counts as 1 line, "a\nb" as 2, and a trailing line feed adds one more.
int32_t HelpMiddleClass::LineCount(const std::string& text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void HelpMiddleClass::SetTexts(const std::string& title, const std::string& description) {
    if (engine::Text* titleText = m_NodeGroup.TitleText.Get()) titleText->SetText(title);
    engine::Text* text = m_NodeGroup.DescriptionText.Get();
    if (!text) return;
    text->SetText(description);
    // Three lines at font size 24 give (3 + 2) * 24 = 120. OnButtonPut later reads this height
    // through DescriptionHeight(), so the texts have to be set before the item is opened.
    if (engine::RectTransform* rect = text->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, static_cast<float>((LineCount(description) + 2) * text->FontSize())});
}

float HelpMiddleClass::PreferredHeight() const {
    const engine::LayoutElement* layout = m_NodeGroup.Layout.Get();
    return layout ? layout->PreferredHeight() : 0;
}

float HelpMiddleClass::TitleHeight() const { return RectHeight(m_NodeGroup.TitleText.Get()); }

float HelpMiddleClass::DescriptionHeight() const { return RectHeight(m_NodeGroup.DescriptionText.Get()); }

// With a title of 60 and a description of 120, opening animates from 60 to 180 and folding from
// 180 back to 60. The flag changes at once, before the animation has run.
void HelpMiddleClass::OnButtonPut() {
    if (GetRuntime().Tweens().IsTweening(GetObject())) return;
    const float from = PreferredHeight();
    float to = TitleHeight();
    if (m_IsOpen) {
        m_IsOpen = false;
    } else {
        to = from + DescriptionHeight();
        m_IsOpen = true;
    }
    TweenHeight(from, to, true);
    if (!m_IsOpen) return;
    // Siblings fold without notifying the accordions above; the opened item's own steps, over the
    // same duration, already do that.
    if (engine::Object* parent = GetObject().Parent())
        for (engine::Object* sibling : parent->Children())
            if (HelpMiddleClass* other = sibling->GetComponent<HelpMiddleClass>(); other && other != this) other->AllClose();
    SetScrollPos();
}

// Unlike a tap, this is not refused during an animation: it starts from the current height, and
// TweenHeight stops the running tween.
void HelpMiddleClass::AllClose() {
    if (!m_IsOpen) return;
    m_IsOpen = false;
    TweenHeight(PreferredHeight(), TitleHeight(), false);
}

void HelpMiddleClass::SetScrollPos() {
    if (Help* help = GetObject().GetComponentInParent<Help>()) help->SetScrollTarget(&GetObject());
}

// The item's own height is set before the accordions are told, so they can take it into account.
// The walk goes up to the root and updates each Accordion it meets, not just the nearest.
void HelpMiddleClass::OnUpdateParentPreferredHeight(float value) {
    OnUpdatePreferredHeight(value);
    for (engine::Object* node = GetObject().Parent(); node; node = node->Parent())
        if (Accordion* accordion = node->GetComponent<Accordion>()) accordion->PreferredHeightUpdate();
}

void HelpMiddleClass::OnUpdatePreferredHeight(float value) {
    if (engine::LayoutElement* layout = m_NodeGroup.Layout.Get()) layout->SetPreferredHeight(value);
}

void HelpMiddleClass::TweenHeight(float from, float to, bool parents) {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // Ends a height tween still running on this item, so that two tweens never write the same
    // height in turn.
    tweens.Stop(GetObject(), TweenName);
    engine::TweenSettings settings;
    settings.duration = TweenSeconds;
    settings.name = TweenName;
    // The reference is tested on each step because the item may be gone before the tween ends.
    engine::Ref<HelpMiddleClass> self = this;
    tweens.Value(GetObject(), from, to, settings, [self, parents](float value) {
        if (!self) return;
        if (parents)
            self->OnUpdateParentPreferredHeight(value);
        else
            self->OnUpdatePreferredHeight(value);
    });
}

std::optional<InputListenerClass> HelpMiddleClass::InputListenerType() const {
    return InputListenerClass::Of<HelpMiddleClass_InputListener>();
}

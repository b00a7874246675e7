#pragma once
// The help popup: the help topics of the master tables as a two-level folding list, large headings
// ("help.csv") each unfolding into its middle headings ("help_sub.csv" rows of its group), each of
// which unfolds into its description. The list scrolls smoothly to the item just opened; closing the
// popup returns to the options hub.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class Accordion;

struct Help_NodeGroup {
    Help_NodeGroup() = default;
    explicit Help_NodeGroup(const engine::Object& root);

    engine::Ref<engine::ScrollRect> Scroll;  ///< "Ref_Scroll"
    engine::Ref<engine::Object> Panel;       ///< "Ref_Scroll/Ref_Panel": the large items
    engine::Ref<engine::Button> CloseButton; ///< "Ref_PopUp_Close"
};

/// Main thread only.
class Help final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Option";
    static constexpr const char* TemplatePath = "Help/Help.prefab";
    /// The share of the remaining distance scrolled each frame, per unit.
    static constexpr float ScrollSpeed = 0.0005f;

    /// Under the popup root with one large item per help row, in table order, not shown yet; nullptr
    /// (logged) when the template cannot be loaded.
    static Help* Create();

    /// The popup disappears and the options hub opens again.
    void OnCloseButton();
    /// The item the list scrolls to once no height animation runs; nullptr stops the scroll.
    void SetScrollTarget(engine::Object* target) { m_ScrollTarget = target; }
    engine::Object* ScrollTarget() const { return m_ScrollTarget.Get(); }
    float LastScrollStep() const { return m_LastScrollStep; }

    const Help_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The scroll toward the target follows the view's routines.
    void Update() override;

private:
    void ScrollToTarget();
    bool AnyHeightAnimation() const;
    /// The scroll view's world height above the target's.
    float DistanceToTarget() const;

    Help_NodeGroup m_NodeGroup;
    engine::Ref<engine::Object> m_ScrollTarget;
    float m_LastScrollStep = 0;
};

struct HelpLargeClass_NodeGroup {
    HelpLargeClass_NodeGroup() = default;
    explicit HelpLargeClass_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> HeadingButton;  ///< "Ref_Heading/Ref_HeadingButton"
    engine::Ref<engine::Text> HeadingText;      ///< "Ref_Heading/Ref_HeadingButton/Ref_Text"
    engine::Ref<engine::Object> IconDown;       ///< "Ref_Heading/Ref_HeadingButton/Ref_Icon_Down": shown while folded
    engine::Ref<engine::Object> IconUp;         ///< "Ref_Heading/Ref_HeadingButton/Ref_Icon_Up": shown while unfolded
    engine::Ref<engine::Object> Panel;          ///< "Ref_Collapse/Ref_Panel": the middle items
};

/// One large heading; the Accordion on the same object folds it, and its open flag is the item's.
class HelpLargeClass final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "Help/HelpLargeClass.prefab";

    /// Under parent with the middle items of the group, folded; nullptr (logged) when the template
    /// cannot be loaded.
    static HelpLargeClass* Create(int32_t groupId, engine::Object* parent = nullptr);

    /// Runs before the Accordion's own toggle, so it reads the state before the tap.
    void OnButtonPut();
    /// Folds the item and its middle items when it is unfolded.
    void AllClose();
    /// The item becomes the scroll target of the help popup above it.
    void SetScrollPos();
    void SetHeading(const std::string& text);
    bool IsOpen() const;

    int32_t GroupId() const { return m_GroupId; }
    Accordion* GetAccordion() const { return m_Accordion.Get(); }
    const HelpLargeClass_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void ShowIcons(bool open);
    void CloseMiddleItems();

    HelpLargeClass_NodeGroup m_NodeGroup;
    engine::Ref<Accordion> m_Accordion;
    int32_t m_GroupId = 0;
};

struct HelpMiddleClass_NodeGroup {
    HelpMiddleClass_NodeGroup() = default;
    explicit HelpMiddleClass_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> HeadingButton;   ///< "Ref_HeadingButton"
    engine::Ref<engine::Text> TitleText;         ///< "Ref_HeadingButton/Ref_Title"
    engine::Ref<engine::Text> DescriptionText;   ///< "Ref_HeadingButton/Ref_Text"
    engine::Ref<engine::LayoutElement> Layout;   ///< on the root: the item's height
};

/// One middle heading with its description; folded it is as high as its title.
class HelpMiddleClass final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "Help/HelpMiddleClass.prefab";
    static constexpr float TweenSeconds = 0.1f;
    static constexpr const char* TweenName = "HelpMiddleHeight";

    /// Under parent, folded; nullptr (logged) when the template cannot be loaded.
    static HelpMiddleClass* Create(engine::Object* parent = nullptr);
    /// The pieces text splits into at line feeds.
    static int32_t LineCount(const std::string& text);

    /// Title and description; the description's height becomes (lines + 2) times its font size.
    void SetTexts(const std::string& title, const std::string& description);
    /// Ignored while its height animation runs; an opened item folds its siblings and becomes the
    /// scroll target.
    void OnButtonPut();
    /// Folds the item when it is unfolded.
    void AllClose();
    void SetScrollPos();
    /// A step of the tap's animation: the item's height, and the folding sections above it follow.
    void OnUpdateParentPreferredHeight(float value);
    /// A step of the fold's animation: the item's height only.
    void OnUpdatePreferredHeight(float value);

    bool IsOpen() const { return m_IsOpen; }
    float PreferredHeight() const;
    float TitleHeight() const;
    float DescriptionHeight() const;
    const HelpMiddleClass_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void TweenHeight(float from, float to, bool parents);

    HelpMiddleClass_NodeGroup m_NodeGroup;
    bool m_IsOpen = false;
};

#pragma once
// A category icon of the challenge list: the picture of its category, a highlight for the shown one,
// the NEW label and the count of rewards waiting.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "net/WireEnums.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class Button;
}  // namespace engine
class Badge;
class NewLabel;

struct ListCategoryIcon_NodeGroup {
    ListCategoryIcon_NodeGroup() = default;
    explicit ListCategoryIcon_NodeGroup(const engine::Object& root);

    /// "Ref_Icons/Ref_QuestListButton" ... "Ref_Icons/Ref_BeginnerListButton", Quest to Beginner.
    std::array<engine::Ref<engine::Object>, 6> Icons;
    engine::Ref<engine::Object> LightAnimation;     ///< "Ref_LightAnimation"
    engine::Ref<engine::Object> NewLabelPosition;   ///< "Ref_NewLabelPosition"
    engine::Ref<engine::Object> BadgePosition;      ///< "Ref_BadgePosition"
    engine::Ref<engine::Button> ButtonArea;         ///< "Ref_ButtonArea"
};

/// Main thread only. A tap on the tap area raises the click event with the icon.
class ListCategoryIcon final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ListCategoryIcon";
    static constexpr const char* TemplatePath = "ListCategoryIcon.prefab";

    /// At the scene root with only its category's picture, the NEW label and the highlight hidden and
    /// a badge of count 0; nullptr (logged) when the template cannot be loaded.
    static ListCategoryIcon* Create(net::wire::ListCategory category);

    void SetNewLabelActive(bool active);
    /// The count as the badge's text; the badge shows only above 0.
    void SetBadgeCount(int32_t count);
    void SetLightAnimationActive(bool active);
    void AddClickAction(std::function<void(ListCategoryIcon&)> action);
    void OnClick();

    net::wire::ListCategory Category() const { return m_Category; }
    const ListCategoryIcon_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    NewLabel* NewLabelView() const { return m_NewLabel.Get(); }
    Badge* BadgeView() const { return m_Badge.Get(); }
    bool NewLabelActive() const;
    bool LightAnimationActive() const;
    /// Whether the badge is shown.
    bool BadgeShown() const;

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ListCategoryIcon_NodeGroup m_NodeGroup;
    net::wire::ListCategory m_Category{};
    engine::Event<ListCategoryIcon&> m_ClickEvent;
    engine::Ref<NewLabel> m_NewLabel;
    engine::Ref<Badge> m_Badge;
};

/*
 * Builds one category icon and keeps its picture, highlight, NEW label and badge in step with what
 * the challenge list sets. Create assembles the parts and puts them in their resting state; the
 * setters then switch single parts. A tap reaches OnClick through the input listener and goes on
 * to the actions added with AddClickAction.
 */
#include "events/challengelist/ListCategoryIcon.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "events/challengelist/ListCategoryIcon_InputListener.h"
#include "home/MainMenuNodes.h"
#include "shell/Badge.h"
#include "shell/NewLabel.h"
#include "shell/ViewNodeLookup.h"

#include <string>

using net::wire::ListCategory;

namespace {

// The order is the order of the category values: index 0 is the picture of category 1. Create
// relies on this, so both must change together.
constexpr std::array<const char*, 6> ListCategoryIconPictures{
    "Ref_Icons/Ref_QuestListButton",  "Ref_Icons/Ref_EventListButton",  "Ref_Icons/Ref_FavorListButton",
    "Ref_Icons/Ref_DailyListButton",  "Ref_Icons/Ref_BusterListButton", "Ref_Icons/Ref_BeginnerListButton"};

// Reads the node's own active flag, so a hidden parent does not make this false.
bool ListCategoryIconShown(const engine::Object* node) { return node && node->ActiveSelf(); }

}  // namespace

ListCategoryIcon_NodeGroup::ListCategoryIcon_NodeGroup(const engine::Object& root)
    : LightAnimation(root.Find("Ref_LightAnimation")),
      NewLabelPosition(root.Find("Ref_NewLabelPosition")),
      BadgePosition(root.Find("Ref_BadgePosition")),
      ButtonArea(FindNodeComponent<engine::Button>(root, "Ref_ButtonArea")) {
    for (std::size_t i = 0; i < Icons.size(); ++i) Icons[i] = root.Find(ListCategoryIconPictures[i]);
}

ListCategoryIcon* ListCategoryIcon::Create(ListCategory category) {
    ListCategoryIcon* icon = CreateView<ListCategoryIcon>(BundlePath, TemplatePath);
    if (!icon) return nullptr;
    icon->m_NodeGroup = ListCategoryIcon_NodeGroup(icon->GetObject());
    icon->m_Category = category;
    const int32_t shown = static_cast<int32_t>(category);
    // Exactly one picture stays active for a value from 1 to 6: value 4 activates index 3, the
    // daily one. Any other value would hide them all.
    for (std::size_t i = 0; i < icon->m_NodeGroup.Icons.size(); ++i)
        SetNodeActive(icon->m_NodeGroup.Icons[i], static_cast<int32_t>(i) + 1 == shown);
    NewLabel* label = NewLabel::Create();
    PlaceUnder(label, icon->m_NodeGroup.NewLabelPosition.Get());
    // Stored before the call below, since SetNewLabelActive reaches the label only through this
    // member.
    icon->m_NewLabel = label;
    icon->SetNewLabelActive(false);
    Badge* badge = Badge::Create("");
    PlaceUnder(badge, icon->m_NodeGroup.BadgePosition.Get());
    icon->m_Badge = badge;
    icon->SetBadgeCount(0);
    icon->SetLightAnimationActive(false);
    return icon;
}

void ListCategoryIcon::SetNewLabelActive(bool active) {
    if (NewLabel* label = m_NewLabel.Get()) label->GetObject().SetActive(active);
}

void ListCategoryIcon::SetBadgeCount(int32_t count) {
    Badge* badge = m_Badge.Get();
    if (!badge) return;
    // The text is written even when the badge gets hidden, so a count of 0 leaves "0" as its text.
    badge->SetText(std::to_string(count));
    badge->GetObject().SetActive(count > 0);
}

void ListCategoryIcon::SetLightAnimationActive(bool active) { SetNodeActive(m_NodeGroup.LightAnimation, active); }

void ListCategoryIcon::AddClickAction(std::function<void(ListCategoryIcon&)> action) {
    m_ClickEvent.Add(std::move(action));
}

// The icon passes itself along, so one action can serve several icons and tell them apart by
// Category.
void ListCategoryIcon::OnClick() { m_ClickEvent.Raise(*this); }

// An icon whose label could not be made, or whose label is gone, reports false.
bool ListCategoryIcon::NewLabelActive() const {
    const NewLabel* label = m_NewLabel.Get();
    return label && ListCategoryIconShown(&label->GetObject());
}

bool ListCategoryIcon::LightAnimationActive() const { return ListCategoryIconShown(m_NodeGroup.LightAnimation.Get()); }

bool ListCategoryIcon::BadgeShown() const {
    const Badge* badge = m_Badge.Get();
    return badge && ListCategoryIconShown(&badge->GetObject());
}

std::optional<InputListenerClass> ListCategoryIcon::InputListenerType() const {
    return InputListenerClass::Of<ListCategoryIcon_InputListener>();
}

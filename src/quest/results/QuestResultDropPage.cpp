/*
 * Sorts the battle's rewards into three groups and fills a grid of thumbnails for each. Create
 * takes the nodes from the template, passes once over the rewards, fills the groups and then sets
 * the separators and the empty text from the same three lists. The lists hold plain pointers into
 * the caller's rewards and do not outlive the call.
 */
#include "quest/results/QuestResultDropPage.h"

#include "battle/flow/Battle.h"
#include "engine/Object.h"
#include "net/WireEnums.h"
#include "state/session/TemporaryReward.h"
#include "ui/GridCellFit.h"
#include "ui/Thum205x115.h"

#include <string>

namespace {

constexpr int32_t DropPageGlintItemId = 3;
constexpr const char* DropPageContent = "Ref_Scroll View/Ref_Viewport/Ref_Content/";

QuestResultDropPage_DropGroup DropPageGroup(const engine::Object& root, const std::string& name) {
    const std::string path = DropPageContent + name;
    return {root.Find(path), root.Find(path + "/Ref_Thums")};
}

// The id counts only together with the item type; a reward of another type with the same id is not
// glint.
bool DropPageIsGlint(const TemporaryReward& reward) {
    return reward.RewardType() == net::wire::PresentType::Item && reward.RewardId() == DropPageGlintItemId;
}

/// The group shows the rewards in cells of its grid, or hides when it has none.
void DropPageFill(const QuestResultDropPage_DropGroup& group, const std::vector<const TemporaryReward*>& rewards) {
    if (rewards.empty()) {
        if (engine::Object* root = group.Root.Get()) root->SetActive(false);
        return;
    }
    engine::Object* grid = group.ThumGridLayoutGroup.Get();
    for (const TemporaryReward* reward : rewards) {
        Thum205x115* thumbnail = Thum205x115::Create(*reward);
        // A thumbnail that cannot be created costs only its own cell; the rest of the group is
        // still filled.
        if (!thumbnail) continue;
        if (grid) FitToGridCell(thumbnail->GetObject(), *grid);
        thumbnail->GetObject().SetParent(grid, false);
        thumbnail->Appear();
    }
}

void DropPageShow(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

}  // namespace

QuestResultDropPage_NodeGroup::QuestResultDropPage_NodeGroup(const engine::Object& root)
    : FirstClearDropGroup(DropPageGroup(root, "Ref_FirstClearDrops")),
      TreasureBoxDropGroup(DropPageGroup(root, "Ref_TreasureBoxDrops")),
      BagDropGroup(DropPageGroup(root, "Ref_BagDrops")),
      FirstClearDropsSeparator(root.Find(std::string(DropPageContent) + "Ref_FirstClearDropsSeparator")),
      TreasureBoxDropGroupSeparator(root.Find(std::string(DropPageContent) + "Ref_TreasureBoxDropsSeparator")),
      EmptyText(root.Find("Ref_EmptyText")) {}

QuestResultDropPage* QuestResultDropPage::Create() {
    const Battle* battle = Battle::Instance();
    return Create(battle ? battle->RewardList() : Rewards{});
}

QuestResultDropPage* QuestResultDropPage::Create(const Rewards& rewards) {
    auto* page = CreateView<QuestResultDropPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = QuestResultDropPage_NodeGroup(page->GetObject());
    const QuestResultDropPage_NodeGroup& nodes = page->m_NodeGroup;
    std::vector<const TemporaryReward*> firstClear, box, bag;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // The first match wins, so a first-clear reward that also came from a box is listed only
        // under first clear. Glint from a box fails the second test and is listed only if it also
        // counts as a bag drop. A reward that matches no test is left out.
        if (reward->IsFirstClearReward()) firstClear.push_back(reward.get());
        else if (reward->IsDroppedBox() && !DropPageIsGlint(*reward)) box.push_back(reward.get());
        else if (reward->IsDroppedBag()) bag.push_back(reward.get());
    }
    DropPageFill(nodes.FirstClearDropGroup, firstClear);
    DropPageFill(nodes.TreasureBoxDropGroup, box);
    DropPageFill(nodes.BagDropGroup, bag);
    // A separator needs something on both sides. With 2 first-clear, 0 box and 3 bag rewards this
    // one shows and the next hides; with first-clear rewards alone both hide.
    DropPageShow(nodes.FirstClearDropsSeparator, !firstClear.empty() && (!box.empty() || !bag.empty()));
    DropPageShow(nodes.TreasureBoxDropGroupSeparator, !box.empty() && !bag.empty());
    // Judged by the sorted lists, so the text also shows when there were rewards but none fitted a
    // group.
    DropPageShow(nodes.EmptyText, firstClear.empty() && box.empty() && bag.empty());
    return page;
}

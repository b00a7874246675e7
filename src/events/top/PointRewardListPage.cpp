/*
 * Lays out one page of thresholds in a template with a fixed number of slots. Create walks the
 * slots, not the thresholds: a slot with a threshold gets its number and a row per reward, and the
 * others are switched off. The rows are not stored; ListItems finds them again among the slot's
 * children.
 */
#include "events/top/PointRewardListPage.h"

#include "content/MasterPointReward.h"
#include "content/MasterPointRewardItem.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/top/PointReward.h"
#include "events/top/PointRewardListItem.h"
#include "shell/ViewNodeLookup.h"

#include <string>

namespace {

// Ends with a slash because the node names are appended to it directly.
constexpr const char* ContentPath = "Ref_Scroll View/Ref_Viewport/Ref_Content/Ref_Content_PointRewardThreshold/";

}  // namespace

PointRewardListPage_NodeGroup::PointRewardListPage_NodeGroup(const engine::Object& root) {
    for (std::size_t i = 0; i < RewardGroups.size(); ++i) {
        // Node names count from 1: slot 0 uses "Ref_PointRewardThreshold_1" and
        // "Ref_Node_PointRewardListItem_1".
        const std::string n = std::to_string(i + 1);
        PointRewardListPage_Slot& slot = RewardGroups[i];
        slot.ThresholdRoot = root.Find(std::string(ContentPath) + "Ref_PointRewardThreshold_" + n);
        if (engine::Object* threshold = slot.ThresholdRoot.Get())
            slot.ThresholdNumber = FindNodeComponent<engine::Text>(*threshold, "Ref_text_point");
        slot.ListItemGroupRoot = root.Find(std::string(ContentPath) + "Ref_Node_PointRewardListItem_" + n);
    }
}

// Each ASCII digit becomes three UTF-8 bytes, so 120 yields nine bytes; a minus sign is kept as it
// is.
std::string PointRewardListPage::FullWidthDigits(int64_t number) {
    std::string shown;
    for (const char c : std::to_string(number)) {
        if (c >= '0' && c <= '9') {
            // U+FF10 + digit: EF BC 90 to EF BC 99.
            shown += "\xEF\xBC";
            // Adds the last byte: '7' gives 0x90 + 7 = 0x97, completing U+FF17.
            shown += static_cast<char>(0x90 + (c - '0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

PointRewardListPage* PointRewardListPage::Create(std::span<const std::shared_ptr<const MasterPointReward>> rewardGroups,
                                                 engine::Object* parent) {
    auto* page = CreateView<PointRewardListPage>(PointReward::BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->m_NodeGroup = PointRewardListPage_NodeGroup(page->GetObject());
    for (std::size_t i = 0; i < SlotCount; ++i) {
        PointRewardListPage_Slot& slot = page->m_NodeGroup.RewardGroups[i];
        // Slots past the end of the span and null entries are treated alike. With 2 thresholds,
        // slots 0 and 1 are filled and 2 to 4 hidden; entries beyond the slot count are not read.
        const MasterPointReward* group = i < rewardGroups.size() ? rewardGroups[i].get() : nullptr;
        if (!group) {
            if (engine::Object* root = slot.ThresholdRoot.Get()) root->SetActive(false);
            if (engine::Object* root = slot.ListItemGroupRoot.Get()) root->SetActive(false);
            continue;
        }
        // Keeps shared ownership of the shown thresholds, so the page does not depend on the
        // caller's span after Create returns.
        page->m_RewardGroups.push_back(rewardGroups[i]);
        if (engine::Text* number = slot.ThresholdNumber.Get()) number->SetText(FullWidthDigits(group->point_num()));
        // Rows are parented as they are created, which gives ListItems its order; a reward that
        // yields no row is skipped.
        for (const auto& reward : group->GetRewards())
            if (reward) PointRewardListItem::Create(*reward, slot.ListItemGroupRoot.Get());
    }
    return page;
}

std::vector<PointRewardListItem*> PointRewardListPage::ListItems(std::size_t slot) const {
    std::vector<PointRewardListItem*> items;
    // An out-of-range slot gives an empty list, the same as a slot without rows.
    if (slot >= m_NodeGroup.RewardGroups.size()) return items;
    if (const engine::Object* root = m_NodeGroup.RewardGroups[slot].ListItemGroupRoot.Get())
        for (engine::Object* child : root->Children())
            if (auto* item = child->GetComponent<PointRewardListItem>()) items.push_back(item);
    return items;
}

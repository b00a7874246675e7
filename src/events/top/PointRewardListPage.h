#pragma once
// A page of the point reward popup: up to five thresholds, each with its points in full-width digits
// and one row per reward; the slots without a threshold are hidden.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class MasterPointReward;
class PointRewardListItem;
namespace engine {
class Object;
class Text;
}  // namespace engine

struct PointRewardListPage_Slot {
    /// ".../Ref_Content_PointRewardThreshold/Ref_PointRewardThreshold_<n>"
    engine::Ref<engine::Object> ThresholdRoot;
    /// The threshold root + "/Ref_text_point"
    engine::Ref<engine::Text> ThresholdNumber;
    /// ".../Ref_Content_PointRewardThreshold/Ref_Node_PointRewardListItem_<n>"
    engine::Ref<engine::Object> ListItemGroupRoot;
};

struct PointRewardListPage_NodeGroup {
    PointRewardListPage_NodeGroup() = default;
    explicit PointRewardListPage_NodeGroup(const engine::Object& root);

    /// Slot n − 1, under "Ref_Scroll View/Ref_Viewport/Ref_Content".
    std::array<PointRewardListPage_Slot, 5> RewardGroups;
};

/// Main thread only.
class PointRewardListPage final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "PointRewardListPage.prefab";
    static constexpr std::size_t SlotCount = 5;

    /// The page of the thresholds (the first five of them), under parent and not shown yet; nullptr
    /// (logged) when the template cannot be loaded.
    static PointRewardListPage* Create(std::span<const std::shared_ptr<const MasterPointReward>> rewardGroups,
                                       engine::Object* parent = nullptr);

    /// The decimal digits of the number as the full-width digits U+FF10 to U+FF19.
    static std::string FullWidthDigits(int64_t number);

    const std::vector<std::shared_ptr<const MasterPointReward>>& RewardGroups() const { return m_RewardGroups; }
    /// The rows of the slot (0 to 4), in reward order.
    std::vector<PointRewardListItem*> ListItems(std::size_t slot) const;
    const PointRewardListPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::string InAnimationFileName() const override { return "CommonPopupIn"; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return "CommonPopupOut"; }
    std::string OutAnimationTag() const override { return "OUT"; }

private:
    PointRewardListPage_NodeGroup m_NodeGroup;
    std::vector<std::shared_ptr<const MasterPointReward>> m_RewardGroups;
};

#pragma once
// One reward of a point threshold: its name, count and thumbnail, and whether the player's points of
// the event have reached the threshold.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

class MasterPointRewardItem;
class Thum205x115;
namespace engine {
class Object;
class Text;
}  // namespace engine

struct PointRewardListItem_NodeGroup {
    PointRewardListItem_NodeGroup() = default;
    explicit PointRewardListItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Text> NameText;           ///< "Ref_PresentNameText/Ref_Name"
    engine::Ref<engine::Text> NumberText;         ///< "Ref_PresentNameText/Ref_Num"
    engine::Ref<engine::Object> ThumPosition;     ///< "Ref_ThumPosition"
    engine::Ref<engine::Object> NotAcquiredIcon;  ///< "Ref_NotAchieved"
    engine::Ref<engine::Object> AcquiredIcon;     ///< "Ref_Acquired"
};

/// Main thread only.
class PointRewardListItem final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "PointRewardListItem.prefab";

    /// The row of the reward under parent; nullptr (logged) when the template cannot be loaded or the
    /// reward's group is not paid at exactly one threshold.
    static PointRewardListItem* Create(const MasterPointRewardItem& reward, engine::Object* parent = nullptr);

    bool Reached() const { return m_Reached; }
    Thum205x115* Thum() const { return m_Thum.Get(); }
    const PointRewardListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    PointRewardListItem_NodeGroup m_NodeGroup;
    engine::Ref<Thum205x115> m_Thum;
    bool m_Reached = false;
};

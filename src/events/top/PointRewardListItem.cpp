/*
 * Creates one reward row. The reward's threshold is resolved first, because it decides between the
 * two state icons; then the template is filled with name, count and thumbnail. The reached state
 * is computed once from the stored points and does not follow later changes.
 */
#include "events/top/PointRewardListItem.h"

#include "content/MasterPointReward.h"
#include "content/MasterPointRewardItem.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/top/PointReward.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <stdexcept>
#include <string>

PointRewardListItem_NodeGroup::PointRewardListItem_NodeGroup(const engine::Object& root)
    : NameText(FindNodeComponent<engine::Text>(root, "Ref_PresentNameText/Ref_Name")),
      NumberText(FindNodeComponent<engine::Text>(root, "Ref_PresentNameText/Ref_Num")),
      ThumPosition(root.Find("Ref_ThumPosition")),
      NotAcquiredIcon(root.Find("Ref_NotAchieved")),
      AcquiredIcon(root.Find("Ref_Acquired")) {}

// The caller may ignore a null result: the reward then simply has no row.
PointRewardListItem* PointRewardListItem::Create(const MasterPointRewardItem& reward, engine::Object* parent) {
    int32_t periodId = 0;
    int32_t threshold = 0;
    try {
        // Throws when the reward's group does not lead to exactly one threshold. Doing this before
        // CreateView means a rejected reward leaves no empty row under the parent.
        const MasterPointReward& group = reward.MasterPointReward();
        periodId = group.quest_event_period_id();
        threshold = group.point_num();
    } catch (const std::runtime_error& fault) {
        // A reward group paid at no threshold, or at several, cannot say whether it was reached.
        engine::Log(engine::LogLevel::Error, "point reward: reward " + std::to_string(reward.id()) +
                                                 " is left out: " + fault.what());
        return nullptr;
    }
    auto* item = CreateView<PointRewardListItem>(PointReward::BundlePath, TemplatePath, parent);
    if (!item) return nullptr;
    item->m_NodeGroup = PointRewardListItem_NodeGroup(item->GetObject());
    const PointRewardListItem_NodeGroup& nodes = item->m_NodeGroup;
    if (engine::Text* name = nodes.NameText.Get())
        name->SetText(TemporaryReward::GetNameFromTypeAndId(reward.reward_type(), reward.reward_id()));
    if (engine::Text* number = nodes.NumberText.Get()) number->SetText(std::to_string(reward.number()));
    // The count stays off the thumbnail: the row shows it beside the name.
    if (Thum205x115* thum = Thum205x115::Create(reward.reward_type(), reward.reward_id(), 1, nodes.ThumPosition.Get())) {
        item->m_Thum = thum;
        thum->Appear();
    }
    // Meeting the threshold exactly is enough: 100 points reach a threshold of 100, 99 do not.
    item->m_Reached = SaveData::GetQuestPoint(periodId) >= threshold;
    // The two icons get opposite states, so a row never shows both or neither when the template
    // has both.
    if (engine::Object* icon = nodes.NotAcquiredIcon.Get()) icon->SetActive(!item->m_Reached);
    if (engine::Object* icon = nodes.AcquiredIcon.Get()) icon->SetActive(item->m_Reached);
    return item;
}

/*
 * Fills the event points popup from the answer's point texts and runs its OK button. Create looks
 * up the event period through the quest just played, loads that period's board and writes the
 * texts. OnAfterAppear asks for the reward cut-in, and OnOkButtonClick starts the routine that
 * either closes the popup or first shows the character who joined. The battle data must still name
 * the played quest both in Create and when OK is pressed, as each looks up the episode anew.
 */
#include "events/top/EventQuestResult.h"

#include "content/AssetBundleCache.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterRewardCharacter.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/top/EventQuestResult_InputListener.h"
#include "roster/growth/CharaExtend.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/CutinInfoManager.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

constexpr const char* PointPath = "Ref_Offset/Ref_Point/";

// Climbs from the battle's quest to its group and on to the group's episode. The parent links are
// weak, so each is locked and tested; a quest missing from the list or a parent that is gone gives
// nullptr.
std::shared_ptr<SaveQuestEpisode> BattleEpisode() {
    auto& quests = SaveData::QuestList();
    const auto found = quests.find(TemporaryData::BattleData().QuestId());
    if (found == quests.end() || !found->second) return nullptr;
    const auto group = found->second->parent.lock();
    return group ? group->parent.lock() : nullptr;
}

// A value absent from the answer empties the text, so the template's own placeholder does not stay
// visible.
void SetText(const engine::Ref<engine::Text>& text, const net::wire::Text& value) {
    if (engine::Text* target = text.Get()) target->SetText(value.value_or(""));
}

engine::Text* PointText(const engine::Object& root, const char* group) {
    return FindNodeComponent<engine::Text>(root, std::string(PointPath) + group + "/Ref_Text_Point");
}

}  // namespace

EventQuestResult_NodeGroup::EventQuestResult_NodeGroup(const engine::Object& root)
    : BoardRoot(root.Find("Ref_Offset/Ref_Board_Group/Ref_Board")),
      QuestClearPoint(PointText(root, "Ref_Point_QuestClear")),
      BonusGroup(root.Find(std::string(PointPath) + "Ref_Point_QuestClear/Ref_Bonus_Group")),
      BonusRate(FindNodeComponent<engine::Text>(root, std::string(PointPath) + "Ref_Point_QuestClear/Ref_Bonus_Group/Ref_Text_Rate")),
      MaxDamagePoint(PointText(root, "Ref_Point_DamageMax")),
      GetPoint(PointText(root, "Ref_Point_Get")),
      TotalPoint(PointText(root, "Ref_Point_Total")),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_Offset/Ref_Button_OK")) {}

std::optional<int32_t> EventQuestResult::BattleEventPeriodId() {
    const auto episode = BattleEpisode();
    const auto period = episode ? episode->GetQuestEventPeriod() : nullptr;
    if (!period) return std::nullopt;
    return period->id();
}

EventQuestResult* EventQuestResult::Create(const net::wire::EventPoint& eventPoint, bool admissionFlag,
                                           int32_t pointRewardListCount) {
    auto* popup = CreateView<EventQuestResult>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_AdmissionFlag = admissionFlag;
    popup->m_PointRewardListCount = pointRewardListCount;
    popup->m_NodeGroup = EventQuestResult_NodeGroup(popup->GetObject());
    const EventQuestResult_NodeGroup& nodes = popup->m_NodeGroup;

    if (const auto periodId = BattleEventPeriodId()) {
        // The id is padded to five digits: period 12 gives "Download/Event/Pack_ev00012".
        const std::string bundle = fmt::format("Download/Event/Pack_ev{:05d}", *periodId);
        // The bundle has to be lent to the popup before its template can be instantiated. A
        // failure of either step is only logged, and the popup goes on without a board, since the
        // points matter more than the picture.
        if (auto lent = AssetBundleCache::LendAssetBundle(bundle, *popup); !lent) {
            engine::Log(engine::LogLevel::Warning, "event quest result: no board: " + lent.Error());
        } else if (!AssetBundleCache::GetInstantiatedTemplate(bundle + "/" + BoardTemplate, nodes.BoardRoot.Get())) {
            engine::Log(engine::LogLevel::Warning, "event quest result: " + bundle + " has no " + BoardTemplate);
        }
    } else {
        engine::Log(engine::LogLevel::Warning, "event quest result: the quest's episode has no event period, no board");
    }

    SetText(nodes.BonusRate, eventPoint.Bonus);
    SetText(nodes.QuestClearPoint, eventPoint.QuestClear);
    SetText(nodes.MaxDamagePoint, eventPoint.MaxDamage);
    SetText(nodes.GetPoint, eventPoint.Point);
    SetText(nodes.TotalPoint, eventPoint.TotalPoint);
    // An answer without a bonus rate has no bonus either.
    if (engine::Object* bonus = nodes.BonusGroup.Get()) bonus->SetActive(eventPoint.Bonus && *eventPoint.Bonus != "1");
    return popup;
}

std::optional<InputListenerClass> EventQuestResult::InputListenerType() const {
    return InputListenerClass::Of<EventQuestResult_InputListener>();
}

void EventQuestResult::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    // Without point rewards there is nothing to announce. The request waits until the popup has
    // appeared.
    if (m_PointRewardListCount <= 0) return;
    if (CutinInfoManager* cutins = CutinInfoManager::Instance()) cutins->RequestCutin(CutinInfoNode::EventRewardGet);
}

bool EventQuestResult::IsRunningOkRoutine() const {
    // The handle is empty until OK is first pressed, so it is tested before the enumerator is
    // asked about.
    return m_OnOkButtonClickEnumerator && IsRunningEnumerator(m_OnOkButtonClickEnumerator);
}

void EventQuestResult::OnOkButtonClick() {
    // A second press while the character view is still up would otherwise create another view.
    if (IsRunningOkRoutine()) return;
    m_OnOkButtonClickEnumerator = StartEnumerator(OnOkButtonClickEnumerator());
}

// Without a joined character the popup simply disappears. With one, the character view is put
// under the popup root and shown, the popup turns invisible one frame later, and it closes once
// the view is gone.
engine::Routine EventQuestResult::OnOkButtonClickEnumerator() {
    if (!m_AdmissionFlag) {
        Disappear();
        co_return;
    }
    const auto episode = BattleEpisode();
    // The reward character is asked for only when the episode has an event period; each missing
    // link leads to the plain close below.
    const auto rewardCharacter = episode && episode->GetQuestEventPeriod() ? episode->GetRewardCharacter() : nullptr;
    CharaExtend* view = rewardCharacter ? CharaExtend::Create(rewardCharacter->chara_id()) : nullptr;
    if (!view) {
        // Nothing to present: the popup closes as it does without a character joining.
        engine::Log(engine::LogLevel::Warning, "event quest result: no reward character to present");
        Disappear();
        co_return;
    }
    view->GetObject().SetParent(PopupBase::ParentNode(), false);
    // The label is set before Appear so that it is in place when the view starts.
    view->PlayLabel = JoinPlayLabel;
    view->Appear();
    m_JoinView = view;
    // The popup stays visible for one more frame, so the view is already up when the popup
    // vanishes.
    co_await engine::NextFrame{};

    engine::CanvasGroup* group = GetObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &GetObject().AddComponent<engine::CanvasGroup>();
    // Alpha hides the popup but keeps it alive, as this routine still has to wait and then close
    // it.
    group->SetAlpha(0);

    const engine::Ref<CharaExtend>& shown = m_JoinView;
    // The Ref turns empty when the view is destroyed, which ends the wait.
    co_await engine::WaitUntil{[&shown] { return !shown; }};
    // The popup is already invisible, so a closing animation would only cause a delay.
    DisappearImmediately();
}

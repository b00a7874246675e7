/*
 * Runs the episode reward popup: the treasure box opens, thumbnails appear one by one, new
 * characters get their full reveal, and the OK button comes last. Create hides the button, and
 * AppearEnumerator shows it only after every animation has ended and the long-press actions are
 * back in place. The routine spans many frames, so objects that can vanish in between are held as
 * refs and tested again after a wait. The opening effect reports to the routine through
 * idleEffect_.
 */
#include "quest/routes/EpisodeClear.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/routes/CharacterReveal.h"
#include "quest/routes/EpisodeClear_InputListener.h"
#include "script/TvActionScript.h"
#include "shell/NewLabel.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <memory>

namespace {

constexpr const char* SystemCanvasName = "SystemCanvas";

/// The episode rewards that were taken in, in order, at most the popup's maximum.
std::vector<std::shared_ptr<TemporaryReward>> ShownRewards() {
    std::vector<std::shared_ptr<TemporaryReward>> shown;
    for (const auto& reward : TemporaryData::BattleData().AfterProcess().EpisodeRewards()) {
        // Counts only accepted rewards, so empty entries and those not received take up no place
        // in the limit.
        if (shown.size() == EpisodeClear::MaxRewards) break;
        if (reward && reward->ReceiveResult() != RewardReceiveResult::Nothing) shown.push_back(reward);
    }
    return shown;
}

/// The reveal draws above the popup layer: every canvas in it goes up by the order the system canvas
/// draws at (its root's, when it does not sort on its own).
void RaiseAbovePopups(engine::Object& reveal) {
    const engine::Object* system = reveal.GetRuntime().Find(SystemCanvasName);
    const auto* canvas = system ? system->GetComponent<engine::Canvas>() : nullptr;
    // Without a system canvas the reveal keeps its own orders.
    if (!canvas) return;
    const int32_t raise = canvas->EffectiveSortingOrder();
    for (engine::Canvas* inside : reveal.GetComponentsInChildren<engine::Canvas>(true))
        inside->SetSortingOrder(inside->SortingOrder() + raise);
}

/// Scales the thumbnail to the grid's cell and puts it in the grid.
void PlaceInGrid(Thum205x115& thumbnail, engine::Object& group) {
    engine::Object& object = thumbnail.GetObject();
    // Transparent instead of inactive: the thumbnail already sits in the grid and is made visible
    // when its turn comes.
    object.GetOrAddComponent<engine::CanvasGroup>().SetAlpha(0);
    const auto* grid = group.GetComponent<engine::GridLayoutGroup>();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (grid && rect && rect->SizeDelta().x > 0 && rect->SizeDelta().y > 0) {
        const engine::Vector2 cell = grid->CellSize();
        // Width and height scale separately, so a 200 by 100 thumbnail in a 100 by 80 cell gets
        // 0.5 and 0.8. The size test above avoids a division by zero.
        object.SetLocalScale({cell.x / rect->SizeDelta().x, cell.y / rect->SizeDelta().y, 1});
    }
    object.SetParent(&group, false);
}

void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

}  // namespace

EpisodeClear_NodeGroup::EpisodeClear_NodeGroup(const engine::Object& root)
    : TreasureBoxAnimationNode(root.Find("Ref_TreasureBoxAnimationNode")),
      ThumGroup(root.Find("Ref_ThumGroup")),
      OkButton(root.Find("Ref_Button_OK")) {}

EpisodeClear* EpisodeClear::Create() {
    EpisodeClear* popup = CreateView<EpisodeClear>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = EpisodeClear_NodeGroup(popup->GetObject());
    // Hidden before the popup is returned, so OK cannot be pressed while the rewards are still
    // appearing.
    SetActive(popup->m_NodeGroup.OkButton, false);
    return popup;
}

std::optional<InputListenerClass> EpisodeClear::InputListenerType() const {
    return InputListenerClass::Of<EpisodeClear_InputListener>();
}

void EpisodeClear::StartIdleEffect() {
    engine::Object* box = m_NodeGroup.TreasureBoxAnimationNode.Get();
    engine::Object* idle = TvActionScript::CreatePlayObject(ActionScript, EffectLoopTag, {}, box);
    if (idle && box) idle->SetParent(box, false);
    // Stored even when nothing was created; AppearEnumerator then sees an empty ref and logs it.
    idleEffect_ = idle;
}

engine::Routine EpisodeClear::AppearEnumerator() {
    // The opening effect turns into the idling loop when it ends.
    const engine::Ref<EpisodeClear> self = this;
    const engine::Ref<engine::Object> opening = TvActionScript::PlayAndEndDelete(
        ActionScript, EffectInTag,
        [self] {
            // The effect may end after the popup is gone, hence the ref instead of a plain this.
            if (self) self->StartIdleEffect();
        },
        m_NodeGroup.TreasureBoxAnimationNode.Get());

    // The time step is taken off before the test, so an opening time no longer than one step
    // continues without waiting.
    for (float countdown = OpeningTime; (countdown -= TimeUtil::AnimationTimestep()) > 0;) co_await engine::NextFrame{};

    // The reward of each thumbnail, in the same order.
    std::vector<std::shared_ptr<TemporaryReward>> rewards;
    for (const auto& reward : ShownRewards()) {
        Thum205x115* thumbnail = Thum205x115::Create(*reward);
        // A thumbnail that cannot be made drops out of both lists, which keeps thumbnails_[i] and
        // rewards[i] a pair for the loop below.
        if (!thumbnail) continue;
        // An empty action leaves the long press without effect during the sequence; the detail
        // popup is attached at the end.
        thumbnail->OverwriteLongPressAction({});
        thumbnails_.emplace_back(thumbnail);
        rewards.push_back(reward);
        thumbnail->Appear();
    }
    engine::Object* group = m_NodeGroup.ThumGroup.Get();
    // With fewer thumbnails than GridColumns the grid keeps the constraint of its template.
    if (auto* grid = group ? group->GetComponent<engine::GridLayoutGroup>() : nullptr; grid && thumbnails_.size() >= GridColumns) {
        grid->SetConstraint(engine::GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(static_cast<int32_t>(GridColumns));
    }
    // No frame passes between creating the thumbnails and this loop, so the refs are used without
    // a test.
    if (group)
        for (const auto& thumbnail : thumbnails_) PlaceInGrid(*thumbnail, *group);

    for (size_t i = 0; i < thumbnails_.size(); ++i) {
        // A copy of the ref, tested here and again after the entrance, since the thumbnail can be
        // destroyed while the routine waits.
        const engine::Ref<Thum205x115> thumbnail = thumbnails_[i];
        if (!thumbnail) continue;
        thumbnail->GetObject().GetOrAddComponent<engine::CanvasGroup>().SetAlpha(1);
        SetActive(thumbnail->NodeGroup().EpisodeClearShine, true);
        // The played object deletes itself at its end, which empties the ref and lets the loop
        // below go on to this thumbnail's reveal.
        const engine::Ref<engine::Object> entrance =
            TvActionScript::PlayAndEndDelete(Thum205x115::BlinkScript, ThumbnailInTag, {}, &thumbnail->GetObject());
        while (entrance) co_await engine::NextFrame{};
        if (!thumbnail) continue;
        const TemporaryReward& reward = *rewards[i];
        // Both must hold: the thumbnail carries a new label, and the reward was really added as a
        // character.
        const bool newCharacter = thumbnail->GetObject().GetComponentInChildren<NewLabel>(true) &&
                                  reward.ReceiveResult() == RewardReceiveResult::AddPossessionCharacter;
        if (!newCharacter) continue;
        // The next thumbnail waits until the reveal is gone. When none opens the ref is empty and
        // the sequence continues in the same frame.
        const engine::Ref<engine::Object> reveal = GetCharacterReveal().Create(reward, GetObject());
        if (reveal) RaiseAbovePopups(*reveal);
        while (reveal) co_await engine::NextFrame{};
    }

    while (!idleEffect_ && opening) co_await engine::NextFrame{};
    // The wait above ends when the idling loop exists or the opening effect is gone, so a missing
    // loop is only logged and the button still appears.
    if (!idleEffect_) engine::Log(engine::LogLevel::Warning, "episode clear: the treasure box's opening effect left no idling loop");

    for (const auto& thumbnail : thumbnails_) {
        if (!thumbnail) continue;
        const engine::Ref<Thum205x115> target = thumbnail;
        // The action holds a ref, not a pointer, so a press after the thumbnail is destroyed does
        // nothing.
        thumbnail->OverwriteLongPressAction([target] {
            if (target) target->OpenDetailPopup();
        });
    }
    SetActive(m_NodeGroup.OkButton, true);
}

/*
 * Takes a boss from its walk onto the screen into a repeating chain of actions. Setup must come
 * before TvStart, since it stores the status and fills the slot lists TvStart reads. TvStart
 * starts StartWait, which hands over to Encount, and that to AttackCoroutine; afterwards
 * AttackCoroutine follows itself directly or by way of AttackInterval, passing on the label of a
 * forced next action. These routines share m_Status, CurrentAction and PrevAction. The lane
 * objects in partsDamages exist only once Encount has built them, so lane lookups find nothing
 * before that.
 */
#include "battle/enemies/BossActionNormal.h"

#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/Battle.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/hud/BattleHeaderRightUI.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PanelDisable.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "content/EffectType.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "battle/rules/TimeAutoRecover.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/BuiltinTemplate.h"
#include "script/CharaPosZSetBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TvActionScript.h"
#include "shell/TalvaneDebug.h"
#include "shell/TimeUtil.h"
#include "state/SaturatedInt.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using engine::Log;
using engine::LogLevel;

constexpr std::string_view BossWaitTag = "boss wait";
constexpr std::string_view EncountTag = "encount";
constexpr std::string_view AttackTag = "attack";
constexpr std::string_view NoNameTag = "NoName";
constexpr const char* EncountSection = "ENCOUNT";
constexpr const char* WaitSection = "WAIT";
constexpr const char* GaugeScript = "BossUI";
constexpr const char* GaugePlayerName = "BossUIAction";
constexpr const char* GaugeInSection = "IN";
constexpr const char* GaugeShakeRoot = "ShakeRoot";
constexpr const char* PrismTouchAreaName = "PrismGaugeTouchArea";
constexpr const char* DeathPreventionLabel = "DeathPrevention";
constexpr float BreakSwitchFadeTime = 0.3f;
constexpr float ForegroundFadeTime = 1.5f;
// Also the answer given when there is no panel condition, or no boss left, to ask.
constexpr int32_t PanelTotal = 9;
constexpr engine::Vector3 LaneHitPoint{0, 100, 0};
constexpr engine::Vector3 RecoverEffectScale{2.5f, 2.5f, 1};
constexpr engine::Vector3 RecoverEffectOffset{0, 100, 0};
constexpr float HitPosDepthOffset = -50;

// The slot-follow keys and the names each takes: containing the first text, none of the others.
struct BossSlotGroup {
    const char* key;
    const char* contains;
    std::array<const char*, 2> excludes;
};
// The short names are contained in the long ones, so without the exclusions a "hit_null_line1"
// slot would also be followed under "hit_null". A slot "hit_null_line2" contains "hit_null" and
// neither excluded text, so it belongs to "hit_null".
constexpr std::array<BossSlotGroup, 6> BossSlotGroups = {{
    {"hit_null_line1", "hit_null_line1", {nullptr, nullptr}},
    {"hit_null", "hit_null", {"hit_null_line1", "hit_null_line3"}},
    {"hit_null_line3", "hit_null_line3", {nullptr, nullptr}},
    {"head_null_line1", "head_null_line1", {nullptr, nullptr}},
    {"head_null", "head_null", {"head_null_line1", "head_null_line3"}},
    {"head_null_line3", "head_null_line3", {nullptr, nullptr}},
}};

bool BossSlotIn(const BossSlotGroup& group, const std::string& name) {
    if (name.find(group.contains) == std::string::npos) return false;
    // Unused exclusion places are null and are passed over; searching for a null text would be
    // undefined.
    return std::none_of(group.excludes.begin(), group.excludes.end(),
                        [&](const char* text) { return text && name.find(text) != std::string::npos; });
}

bool HasEffect(const MasterData::List<MasterBossOriginalSkillActive>& rows, EffectType type) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return row && row->effect_type() == static_cast<int32_t>(type); });
}

// With several rows of the type the first in list order wins; the result points into rows and must
// not outlive them.
const MasterBossOriginalSkillActive* FirstEffect(const MasterData::List<MasterBossOriginalSkillActive>& rows,
                                                 EffectType type) {
    for (const auto& row : rows)
        if (row && row->effect_type() == static_cast<int32_t>(type)) return row.get();
    return nullptr;
}

/// The lanes a regeneration row of the action heals, in order.
std::vector<int32_t> RecoverLanes(int32_t targetCharacter) {
    // Any other target gives no lanes, so StartTimedRecoveries adds nothing for it.
    switch (targetCharacter) {
    case 9: return {2};
    case 10: return {1, 3};
    case 11: return {1, 2, 3};
    default: return {};
    }
}

/// Doubles the rate and halves the wait of the object's "ShakeRoot" gauge; nullptr without one.
GaugeBehaviour* QuickGauge(engine::Object* ui) {
    engine::Object* root = ui ? ui->Find(GaugeShakeRoot) : nullptr;
    auto* gauge = root ? root->GetComponent<GaugeBehaviour>() : nullptr;
    if (!gauge) return nullptr;
    // Both changes are relative to the present values, so a gauge must come through here once
    // only: a second call would leave it at four times its rate.
    gauge->Rate *= 2;
    gauge->DefaultWaitTime /= 2;
    return gauge;
}

}  // namespace

bool BossActionNormal::DebugEnd = false;
BossActionNormal::MarkerFactory BossActionNormal::CollMarkerFactory;
BossActionNormal::MarkerFactory BossActionNormal::NullMarkerFactory;

// These values are static and outlast any single boss, so they stay as set until they are put back
// here: the attack chain enabled and no marker factories.
void BossActionNormal::Reset() {
    DebugEnd = false;
    CollMarkerFactory = {};
    NullMarkerFactory = {};
}

void BossActionNormal::Setup(std::shared_ptr<TemporaryBattleBoss> status) {
    m_Status = std::move(status);
    if (auto* script = GetComponent<TvActionScript>()) {
        // The script keeps this callback, so it holds a reference that can turn empty rather than
        // a bare this; damage reported after the boss has gone is then dropped.
        engine::Ref<BossActionNormal> self(this);
        script->OnAttackDamage = [self](const std::string& label, int32_t no, int32_t max) {
            if (BossActionNormal* boss = self.Get()) boss->OnAttackDamage(label, no, max);
        };
    }
    SetupBossSlot();
}

// Sorts the body's slots by name into follow keys and break lists. Without a skeleton the name
// list is empty, so no slot is followed or collected.
void BossActionNormal::SetupBossSlot() {
    const auto* body = GetComponent<CharacterBodySkeleton>();
    const std::vector<std::string> names = body ? body->GetAllSlotNames() : std::vector<std::string>{};
    if (auto* follow = GetComponent<SkeletonSlotFollow>()) {
        for (const BossSlotGroup& group : BossSlotGroups)
            for (const std::string& name : names)
                if (BossSlotIn(group, name)) follow->SetFollow(group.key, name);
    } else {
        Log(LogLevel::Warning, "boss: " + GetObject().Name() + " has no slot-follow table");
    }
    setupBreak(1, names);
    setupBreak(3, names);
}

void BossActionNormal::setupBreak(int32_t line, const std::vector<std::string>& slotNames) {
    const auto& bosses = TemporaryData::BattleData().BossList();
    TemporaryBattleBossParts* part = bosses.empty() || !bosses.front() ? nullptr : bosses.front()->GetPartsInLine(line);
    if (!part) return;
    const std::string lane = "line" + std::to_string(line);
    std::vector<std::string> hidden;
    for (const std::string& name : slotNames) {
        if (name.find(lane + "_off") != std::string::npos) hidden.push_back(name);
        if (name.find(lane + "_on") != std::string::npos) part->BreakSwitchPartsSlotDic.push_back(name);
    }
    // The names are copied here before the next step moves them away; the other order would add
    // nothing.
    part->DamageColorSlotList.insert(part->DamageColorSlotList.end(), hidden.begin(), hidden.end());
    part->BreakPartsSlotList = std::move(hidden);
}

void BossActionNormal::TvStart() {
    engine::Object& boss = GetObject();
    engine::Vector3 position = boss.LocalPosition();
    // The boss begins StartOffset to the right of its placed position; StartWait takes the same
    // amount off again to find where to stop.
    position.x += StartOffset;
    boss.SetLocalPosition(position);
    if (m_Status) {
        engine::Ref<BossActionNormal> self(this);
        // The status may call this after the boss object has gone, in which case every panel
        // counts as active.
        m_Status->ActivePanelCount = [self] { return self ? self->ActivePanelCount() : PanelTotal; };
    }
    SetupSlot();
    StartRootEnumerator(StartWait(), std::string(BossWaitTag));
}

void BossActionNormal::TvUpdate() {
    const Battle* battle = Battle::Instance();
    // The status's time counts advance only in the Battle state, so they stand still during the
    // entrance or a failed battle.
    if (m_Status && battle && battle->State() == Battle::Status::Battle) m_Status->UpdateTimeCount();
}

// Takes the smaller of two counts, not their difference. With 7 panels free and 3 PanelDisable
// components on the boss, the result is min(7, 9 - 3) = 6. Each such component counts as one
// panel.
int32_t BossActionNormal::ActivePanelCount() const {
    const FormationPanelCondition* condition = FormationPanelCondition::Instance();
    const int32_t free = condition ? condition->PanelNotAttackedConditionCount() : PanelTotal;
    const auto freezes = static_cast<int32_t>(GetObject().GetComponents<PanelDisable>().size());
    return std::min(free, PanelTotal - freezes);
}

void BossActionNormal::SetupSlot() {
    if (!m_Status) return;
    auto* alpha = GetComponent<SkeletonSlotAlphaAnimation>();
    for (const auto& part : m_Status->GetPartsList()) {
        if (!part) continue;
        for (const std::string& slot : part->BreakSwitchPartsSlotDic) {
            // The animation component is added at the first slot that needs it, so a boss without
            // switch slots gets none.
            if (!alpha) alpha = &GetObject().AddComponent<SkeletonSlotAlphaAnimation>();
            alpha->setData(slot, 0, BreakSwitchFadeTime);
        }
    }
}

// Turns the player's panel tracing, the prism button and buff updating on or off together.
// StartWait switches them off and only the end of Encount switches them on again, so an entrance
// cut short in between leaves them off.
void BossActionNormal::SetInputs(bool on) const {
    engine::Runtime& runtime = GetRuntime();
    if (auto* trace = runtime.FindObjectOfType<FormationPanelTraceController>()) {
        trace->SetInteractable(on);
        if (!on) trace->Clear();
    }
    const engine::Object* area = runtime.Find(PrismTouchAreaName);
    if (auto* button = area ? area->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
    CharacterBuffStatus::SetBuffUpdatable(on);
}

engine::Routine BossActionNormal::StartWait() {
    co_await engine::NextFrame{};
    engine::Object& boss = GetObject();
    // Read a frame after TvStart moved the boss. With a placed x of 300 and a StartOffset of 500,
    // the boss now stands at 800 and the target is 300 again.
    const float target = boss.LocalPosition().x - StartOffset;
    SetInputs(false);
    if (Battle* battle = Battle::Instance()) battle->UIOutBoss();
    engine::Runtime& runtime = GetRuntime();
    const engine::Object* canvasFg = runtime.Find("CanvasFg");
    if (engine::Object* fg = canvasFg ? canvasFg->Find("fg") : nullptr) {
        engine::TweenSettings settings;
        settings.duration = ForegroundFadeTime;
        // The fades are not waited for; they run alongside the walk.
        for (engine::Object* child : fg->Children()) runtime.Tweens().Fade(*child, 1, 0, settings);
    }
    for (;;) {
        engine::Vector3 position = boss.LocalPosition();
        const float next = position.x - ScrollBgManager::DefaultGroundScrollSpeed * TimeUtil::AnimationTimestep();
        // Tested before the step is taken, so the boss never passes the target and may stop less
        // than one step short of it. At x 305 with a step of 10 and a target of 300, the next x
        // would be 295, so it stays at 305.
        if (next < target) {
            StartRootEnumerator(Encount(), std::string(EncountTag));
            ScrollBgManager::SetGroundScrollSpeed(0);
            if (auto* front = runtime.FindObjectOfType<FrontLineCollider>()) front->SetEnabled(false);
            co_return;
        }
        position.x = next;
        boss.SetLocalPosition(position);
        co_await engine::NextFrame{};
    }
}

// Plays the entrance, brings in the gauges and headers, then builds the lanes and starts the
// attack chain. The order matters: the lanes and the first action come only after the entrance
// section and the interface slide are over.
engine::Routine BossActionNormal::Encount() {
    // Held across the waits: the player may go before the encounter ends.
    const engine::Ref<TvActionScript> own(GetComponent<TvActionScript>());
    if (own) own->LoadAction(EncountSection);
    co_await engine::NextFrame{};
    engine::Runtime& runtime = GetRuntime();
    if (EnemyWaveCreator* creator = EnemyWaveCreator::GetInstance()) creator->InvokeSwitchBgmAction();
    // The gauge comes in while the entrance section is playing, so together they take as long as
    // the longer of the two.
    co_await GaugeIn();

    while (own && !own->IsEnd()) co_await engine::NextFrame{};
    if (own) own->LoadAction(WaitSection);
    // Moves a header relative to where it is now; the left and right headers get equal and
    // opposite shifts.
    const auto slide = [](engine::Component* header, float dx) {
        if (!header) return;
        engine::Vector3 position = header->GetObject().LocalPosition();
        position.x += dx;
        header->GetObject().SetLocalPosition(position);
    };
    slide(runtime.FindObjectOfType<BattleHeaderUI>(), HeaderOffset);
    slide(runtime.FindObjectOfType<BattleHeaderRightUI>(), -HeaderOffset);
    // The wait below asks for the battle afresh on each pass, so it ends if the battle goes during
    // the slide.
    if (Battle* battle = Battle::Instance()) battle->SlideInUI(false);
    while (Battle::Instance() && Battle::Instance()->IsSlidingUI()) co_await engine::NextFrame{};

    for (const int32_t line : {1, 3}) {
        if (!m_Status || !m_Status->GetPartsInLine(line)) continue;
        engine::Object* ui = SetupBossPartsUI(line);
        if (line == 1) m_BossPartsUI1 = ui;
        else m_BossPartsUI2 = ui;
        if (GaugeBehaviour* partGauge = QuickGauge(ui)) {
            partGauge->SetInStartWait();
            partGauge->FadeIn();
            partGauge->SetInAnimation();
        }
    }
    // There is no wait from here to the end, so input, lane objects, statuses and the first attack
    // are all set up in the same frame.
    SetInputs(true);
    SetupDamageCollision();
    GetObject().AddComponent<DisableStunTimeCondition>().EndTime = EncountNoStunTime;
    GetObject().AddComponent<CharacterBuffStatus>().AttachReferenceDataObject(m_Status);
    IsStart = true;
    if (m_Status) {
        // Asks for the first action with the same arguments ChooseAction will use, as there is no
        // previous action yet, only to look at its skill ahead of time.
        const ActionRow first = m_Status->GetNextActionTag(nullptr, true);
        // Skill 0 is an action without skill.
        const bool hasSkill = first && first->skill_active_id() > 0;
        const auto rows = hasSkill ? TemporaryBattleBoss::SkillRows(first->skill_active_id())
                                   : MasterData::List<MasterBossOriginalSkillActive>{};
        const auto* hold = FirstEffect(rows, EffectType::DEATH_PREVENTION);
        const auto* mode = FirstEffect(rows, EffectType::MODE_CHANGE);
        // Both effects must be in the same skill: one supplies the hold value and the other the
        // mode value, and either alone sets up nothing.
        if (hold && mode)
            GetObject().AddComponent<DeathPrevention>().Setup(m_Status, SaturatedInt::Truncated(hold->effect_value()),
                                                             SaturatedInt::Truncated(mode->effect_value()));
    }
    // The flag is read only here. Set later, it does not stop a chain that is already running.
    if (!DebugEnd) StartRootEnumerator(AttackCoroutine(std::string()), std::string(AttackTag));
}

// Builds the boss gauge and waits for its entrance section. Without a gauge object no player is
// made and the routine ends with no wait.
engine::Routine BossActionNormal::GaugeIn() {
    engine::Runtime& runtime = GetRuntime();
    m_BossUI = SetupBossUI();
    GaugeBehaviour* gauge = QuickGauge(m_BossUI.Get());
    if (gauge) gauge->SetInStartWait();
    engine::Ref<TvActionScript> gaugePlayer;
    if (m_BossUI) {
        auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath,
                                                                         GaugeScript);
        // This player sits on its own object and not on the boss, so the gauge section and the
        // boss's entrance section can play at once.
        player.GetObject().SetName(GaugePlayerName);
        player.GetObject().SetParent(runtime.Find(TvActionScript::PlayersRootName), false);
        player.Setup(GaugeScript, m_BossUI.Get());
        player.LoadAction(GaugeInSection);
        gaugePlayer = &player;
    }
    while (gaugePlayer && !gaugePlayer->IsEnd()) co_await engine::NextFrame{};
    // The gauge is a plain pointer held across the waits, so the reference to the object carrying
    // it is tested before it is used.
    if (gauge && m_BossUI) gauge->SetInAnimation();
}

// An empty text asks the status for the next action in its normal way, and the DeathPrevention
// label makes the same request with the flag off. Any other text names an action directly. Null
// means no action, which AttackCoroutine answers with a wait.
BossActionNormal::ActionRow BossActionNormal::ChooseAction(const std::string& action) {
    if (!m_Status) return nullptr;
    if (action == DeathPreventionLabel) return m_Status->GetNextActionTag(PrevAction.get(), false);
    if (action.empty()) return m_Status->GetNextActionTag(PrevAction.get(), true);
    return m_Status->GetActionByLabel(action);
}

bool BossActionNormal::IsFailed() const {
    const Battle* battle = Battle::Instance();
    return battle && battle->State() == Battle::Status::Failed;
}

// Performs one action from choice to follow-up: choose, mark panels, play the script, apply the
// after-effects, then start the next turn. It ends after starting its successor, so every path out
// has to start one or the boss stops acting.
engine::Routine BossActionNormal::AttackCoroutine(std::string action) {
    // Must come before the choice, which reads PrevAction. A turn without an action leaves it
    // alone: after action A and then an empty turn, the third turn still chooses with A as the
    // previous one.
    if (CurrentAction) PrevAction = CurrentAction;
    CurrentAction = ChooseAction(action);
    if (m_Status) m_Status->SetCullentAction(CurrentAction);
    if (!CurrentAction) {
        StartRootEnumerator(AttackInterval(NoActionWait, std::string()), std::string(NoNameTag));
        co_return;
    }
    // An action was found, so m_Status is set, because ChooseAction returns null without one; the
    // uses below rely on that. The local copy keeps this turn's row even if CurrentAction changes
    // during the waits.
    const ActionRow current = CurrentAction;
    TalvaneDebug::Log(current->label(), TalvaneDebug::LogTarget::Standard);
    const auto& bosses = TemporaryData::BattleData().BossList();
    TemporaryBattleBoss* first = bosses.empty() ? nullptr : bosses.front().get();
    if (first) {
        first->SelectPanel(*current);
        // An action that blows panels away gets one more pick if the first found no panel. It is
        // not repeated, so the list may still be empty afterwards.
        if (first->TargetPanelIdList().empty() && HasEffect(m_Status->BuffParamList(), EffectType::PANEL_BLOW))
            first->SelectPanel(*current);
    }
    // Kept for StartTimedRecoveries, which runs after the script has ended.
    skillActiveId_ = current->skill_active_id();
    m_Status->ModeResetDamage();
    if (first) PanelGroup::AddDangerPanel(GetObject(), first->TargetPanelIdList());
    if (auto* banner = m_BossUI ? m_BossUI->GetComponent<BossActionView>() : nullptr) banner->StartVeiw();
    engine::Ref<TvActionScript> script(GetComponent<TvActionScript>());
    if (script) script->LoadAction(current->script_id());
    // This wait is unconditional, so each turn takes at least one frame even without a script.
    // Otherwise actions with no interval could follow one another endlessly within a single frame.
    co_await engine::NextFrame{};
    while (script && !script->IsEnd()) co_await engine::NextFrame{};

    // Only the status lets go of the action here. CurrentAction stays, because
    // StartTimedRecoveries reads its target and the next turn makes it PrevAction.
    m_Status->SetCullentAction(nullptr);
    ActivateBuff();
    PanelGroup::RemoveDangerAtAllPanel(GetObject());
    m_Status->ModeCountUp(*current);
    StartTimedRecoveries();

    const TemporaryMonsterBase& row = m_Status->Data();
    // A negative bound falls back to the boss's own, each by itself: an action with -1 and 5 on a
    // boss whose minimum is 2 waits between 2 and 5.
    const float min = current->interval_min() < 0 ? row.interval_min : current->interval_min();
    const float max = current->interval_max() < 0 ? row.interval_max : current->interval_max();
    // The slow factor is fixed at this moment; buffs that start or end during the interval do not
    // change it. A pick of 4 with a factor of 1.5 gives 6.
    const float wait = BattleRandom::Range(min, max) * GetSlowProb();
    while (IsFailed()) co_await engine::NextFrame{};
    bool modeChanged = false;
    if (m_Status->IsNextMode(*current)) {
        m_Status->NextModeChange(*current);
        modeChanged = true;
    }
    std::string next;
    // A mode change's own action comes first, but only on the turn the mode changes. If it is
    // empty the action's sequence follow-up is used, and with neither the text stays empty for a
    // normal choice.
    if (modeChanged && !current->mode_action().empty()) next = current->mode_action();
    else if (!current->act_sequence_action().empty()) next = current->act_sequence_action();
    if (wait > 0) StartRootEnumerator(AttackInterval(wait, next), std::string(NoNameTag));
    else {
        // Read before next is moved from, since the order in which the call's arguments are
        // evaluated is not fixed.
        const bool plain = next.empty();
        StartRootEnumerator(AttackCoroutine(std::move(next)), std::string(plain ? AttackTag : NoNameTag));
    }
}

// The lanes come from the action, the amounts from its skill rows. Target 11 with two regeneration
// rows makes six SetTimeRecover calls, one for each row and lane.
void BossActionNormal::StartTimedRecoveries() {
    if (skillActiveId_ < 1 || !CurrentAction) return;
    const std::vector<int32_t> lanes = RecoverLanes(CurrentAction->target_character());
    for (const auto& skill : TemporaryBattleBoss::SkillRows(skillActiveId_)) {
        if (!skill || skill->effect_type() != static_cast<int32_t>(EffectType::REGENE)) continue;
        for (const int32_t lane : lanes) SetTimeRecover(lane, *skill);
    }
}

// Waits out the time between two actions with the wait section playing, then starts the next one.
// Time is counted in animation frames, so it can be held without being used up.
engine::Routine BossActionNormal::AttackInterval(float time, std::string action) {
    // The rest of a frame is dropped: 1.1 seconds at a step of 0.25 gives 4 frames. Less than one
    // step gives none, and the next action starts at once.
    const int32_t frames = SaturatedInt::Truncated(time / TimeUtil::AnimationTimestep());
    if (auto* script = GetComponent<TvActionScript>()) script->LoadAction(WaitSection);
    // Frames spent failed or stunned do not raise the count, so a stun of 10 frames makes the
    // interval 10 frames longer.
    for (int32_t count = 0; count < frames; ++count) {
        while (IsFailed()) co_await engine::NextFrame{};
        while (m_Status && m_Status->IsStun()) co_await engine::NextFrame{};
        // A certain action cuts the wait short only when no follow-up was passed in, so a forced
        // action keeps its full interval.
        if (action.empty() && m_Status && m_Status->IsCertainAction()) break;
        co_await engine::NextFrame{};
    }
    StartRootEnumerator(AttackCoroutine(std::move(action)), std::string(NoNameTag));
}

// Adds up the shares of the boss's buffs and those of its parts on a base of 1, so two buffs of
// 0.25 give 1.5, not 1.5625. Without a status the interval is unchanged.
float BossActionNormal::GetSlowProb() const {
    float factor = 1;
    if (!m_Status) return factor;
    for (const TemporaryBattleBuff& buff : m_Status->BuffList()) factor += buff.GetSlowProb();
    for (const auto& part : m_Status->GetPartsList())
        if (part)
            for (const TemporaryBattleBuff& buff : part->BuffList()) factor += buff.GetSlowProb();
    return factor;
}

BossDamage* BossActionNormal::MainDamage() const {
    // Position 1 is lane 2, because SetupDamageCollision adds the lanes in the order 1, 2, 3.
    return partsDamages.size() > 1 ? partsDamages[1].Get() : nullptr;
}

// Matches the lane's own number rather than its position, and skips lane objects that have gone.
BossDamage* BossActionNormal::DamageInLine(int32_t line) const {
    for (const auto& damage : partsDamages)
        if (damage && static_cast<int32_t>(damage->LineNo()) == line) return damage.Get();
    return nullptr;
}

void BossActionNormal::SetTimeRecover(int32_t line, const MasterBossOriginalSkillActive& skill) {
    BossDamage* damage = DamageInLine(line);
    if (!damage) {
        Log(LogLevel::Warning, "boss: no lane object " + std::to_string(line) + " for a timed recovery");
        return;
    }
    // The component sits on the boss, while its status and BossDamage point to the lane being
    // healed.
    auto& recover = GetObject().AddComponent<TimeAutoRecover>();
    // Turns a fraction into a whole percentage: 0.25 becomes 25.
    recover.Rate = SaturatedInt::Truncated(skill.effect_value() * 100);
    recover.StartTime = RecoverInterval;
    // A time of zero or less leaves the component's own ActiveTime in place.
    if (skill.continuous_time() > 0) recover.ActiveTime = skill.continuous_time();
    recover.Scale = RecoverEffectScale;
    recover.Offset = RecoverEffectOffset;
    const auto* data = damage->GetComponent<BossData>();
    // A lane with a part heals that part; any other lane heals the boss itself.
    if (data && data->partsData) recover.status = data->partsData;
    else if (data) recover.status = data->mainData;
    recover.BossDamage = damage;
}

void BossActionNormal::SetCollision(bool flag) {
    for (const auto& damage : partsDamages)
        if (auto* data = damage ? damage->GetComponent<EnemyData>() : nullptr) data->SetIsEnableTarget(flag);
}

void BossActionNormal::SetDamageSwitch(bool flag, int32_t line) {
    const BossDamage* damage = DamageInLine(line);
    // The stored switch is the reverse of the flag: true clears it and false sets it. A lane
    // without a part status is left alone.
    if (damage && damage->BossPartsStatus()) damage->BossPartsStatus()->IsDamageSwitch = !flag;
}

// The status hands out a plain pointer for a line, but the lane objects need to share ownership,
// so the owning entry is looked up in the parts list.
std::shared_ptr<TemporaryBattleBossParts> BossActionNormal::PartInLine(int32_t line) const {
    const TemporaryBattleBossParts* part = m_Status ? m_Status->GetPartsInLine(line) : nullptr;
    if (!part) return nullptr;
    for (const auto& owned : m_Status->GetPartsList())
        if (owned.get() == part) return owned;
    return nullptr;
}

// Builds three unseen lane objects that take hits for the boss. Each gets the shared boss status,
// and a lane with a part gets that part too, so the lane's CharacterStatus refers to the part
// instead of the whole boss.
void BossActionNormal::SetupDamageCollision() {
    // Positions must start again from lane 1, as MainDamage relies on them.
    partsDamages.clear();
    engine::Runtime& runtime = GetRuntime();
    for (const int32_t line : {1, 2, 3}) {
        engine::Object& object =
            BuiltinTemplate::Instantiate(runtime, CharacterManager::CharacterTemplatePath, "boss lane");
        object.SetParent(runtime.Find("BossGroup"), false);
        auto& damage = object.AddComponent<BossDamage>();
        partsDamages.emplace_back(&damage);
        object.AddComponent<EnemyData>().IsAutoAttackTarget = true;
        damage.SetBossObject(&GetObject());
        damage.SetLineNo(static_cast<BossDamage::Line>(line));
        damage.SetBossStatus(m_Status);
        if (auto* image = object.GetComponent<CharacterBodyImage>()) image->SetHitLocalPosition(LaneHitPoint);
        auto& status = object.AddComponent<CharacterStatus>();
        auto& data = object.AddComponent<BossData>();
        data.mainData = m_Status;
        if (std::shared_ptr<TemporaryBattleBossParts> part = PartInLine(line)) {
            damage.SetBossPartsLabel(part->GetMasterData().label());
            data.partsData = part;
            // The last use of part, so it can be moved; the copy in BossData was taken just
            // before.
            status.AttachReferenceDataObject(std::move(part));
        } else {
            status.AttachReferenceDataObject(m_Status);
        }
        // Multiplying by zero in every channel, alpha included, makes the lane's own picture
        // invisible; the boss body is what the player sees.
        SceneObjectExtentions::SetMultiplicativeColor(object, engine::Color{0, 0, 0, 0});
        if (auto* depth = object.GetComponent<CharaPosZSetBehaviour>()) runtime.DestroyImmediate(*depth);
        object.AddComponent<PauseBehaviour>();
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance()) registry->AddEnemy(object);
        object.AddComponent<BossVoiceBehaviour>();
    }
}

// Makes a new pick for the current action and marks it, whereas ViewSelectPanel(true) marks the
// panels already picked. CurrentAction remains set through the following interval, so a call then
// still works on the finished action.
void BossActionNormal::SelectPanel() {
    if (!CurrentAction) return;
    const auto& bosses = TemporaryData::BattleData().BossList();
    if (bosses.empty() || !bosses.front()) return;
    bosses.front()->SelectPanel(*CurrentAction);
    PanelGroup::AddDangerPanel(GetObject(), bosses.front()->TargetPanelIdList());
}

void BossActionNormal::ViewSelectPanel(bool flag) {
    if (!CurrentAction) return;
    if (!flag) {
        // Only the marks are removed; the picked list stays, so a later call with true can show
        // them again.
        PanelGroup::RemoveDangerAtAllPanel(GetObject());
        return;
    }
    const auto& bosses = TemporaryData::BattleData().BossList();
    if (!bosses.empty() && bosses.front()) PanelGroup::AddDangerPanel(GetObject(), bosses.front()->TargetPanelIdList());
}

// One locked lane is enough; before the lanes are built the answer is false.
bool BossActionNormal::IsLockDied() const {
    return std::any_of(partsDamages.begin(), partsDamages.end(),
                       [](const auto& damage) { return damage && damage->LockDied(); });
}

// Finds the aim point through the scene object "dm", which is moved to convert between world and
// local positions. The call therefore has a side effect on that object although the method is
// const.
engine::Vector3 BossActionNormal::MainHitWorldPos() const {
    engine::Object& boss = GetObject();
    const auto* follow = GetComponent<SkeletonSlotFollow>();
    const auto* body = GetComponent<CharacterBodySkeleton>();
    const auto entry = follow ? follow->GetAliveSlotFirst("hit_null", boss.Tag(), true) : std::nullopt;
    if (!entry || !body) {
        Log(LogLevel::Warning, "boss: " + boss.Name() + " shows no hit_null slot; aimed at its own position");
        return boss.Position();
    }
    engine::Runtime& runtime = GetRuntime();
    engine::Object* scratch = runtime.Find("dm");
    // Without the helper object the bare slot position is returned, with neither the slot's offset
    // nor the depth shift.
    if (!scratch) return body->GetSlotWorldPosition(entry->SlotName, false);
    const engine::Vector3 slot = body->GetSlotWorldPosition(entry->SlotName, false);
    const engine::Object* canvas = runtime.Find("CanvasBeforeUI");
    scratch->SetPosition({slot.x, slot.y, canvas ? canvas->Position().z : slot.z});
    engine::Vector3 local = scratch->LocalPosition();
    // The offset is applied in the space of the helper's parent: an x offset of 20 under an
    // unrotated parent scaled by 0.5 moves the aim point 10 in the world. Only x is taken from the
    // entry.
    local.x += entry->Offset.x;
    local.z += HitPosDepthOffset;
    scratch->SetLocalPosition(local);
    return scratch->Position();
}

// The flag is stored even when no factory is set, in which case nothing is drawn.
void BossActionNormal::DebugCollDummyDraw(bool flag) {
    DebugCollDraw = flag;
    if (CollMarkerFactory) CollMarkerFactory(GetObject(), flag);
}

void BossActionNormal::DebugNullDummyDraw(bool flag) {
    DebugNullDraw = flag;
    if (NullMarkerFactory) NullMarkerFactory(GetObject(), flag);
}

/*
 * Carries a treasure box through battle, from standing shut on the field to being opened or
 * turning into an enemy. TvStart holds the body still, binds the gauge and starts CheckHp, which
 * polls the hit points each frame. Once they run out, CheckHp pauses the battle and hands over to
 * OpenBox or, for a mimic, to CreateEnemy. Both end by resuming the battle and destroying the box,
 * so an early exit added to either must do the same.
 */
#include "battle/enemies/TreasureBox.h"

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/MasterQuestReward.h"
#include "content/SoundManager.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"

#include <algorithm>

namespace {

constexpr const char* TreasureOpenSe = "se_btl_gimmickTreasure_open";
constexpr const char* TreasureMimicSe = "se_btl_gimmickTreasure_open_mimic";
constexpr const char* TreasureDropSe = "se_btl_dropItem_move";
constexpr const char* TreasureShoutSe = "se_btl_m00051_shout_00";
constexpr const char* TreasureFrontLineName = "FlontLine";
// Stands in as the maximum once the enemy data is gone; with the value then 0, the gauge reads 0
// of 100 and its maximum stays above zero.
constexpr float TreasureMaxHpGone = 100;

void TreasurePlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

void TreasureFade(engine::Object& target, float to, float time) {
    engine::TweenSettings settings;
    settings.duration = time;
    settings.ease = engine::Ease::linear;
    target.GetRuntime().Tweens().Fade(target, 1, to, settings);
}

/// The body is playing the motion and has not reached its end.
bool TreasureInMotion(const engine::Object* object, const char* motion) {
    const auto* body = object ? object->GetComponent<CharacterBodyBehaviour>() : nullptr;
    return body && body->getMotionName() == motion && !body->IsMotionEnd();
}

}  // namespace

engine::Object* TreasureBox::HpGauge() const {
    GaugeBehaviour* bar = gauge.Get();
    return bar ? &bar->GetObject() : nullptr;
}

// Counts drops whether or not they are collected yet: with RewrdGroupId 5 and drops of groups 5, 5
// and 8, the result is 2. A mimic reports 0.
int32_t TreasureBox::GetDropCount() const {
    if (IsMimmick) return 0;
    const auto& drops = TemporaryData::BattleData().DropItemList;
    return static_cast<int32_t>(
        std::count_if(drops.begin(), drops.end(), [this](const auto& drop) { return drop && drop->RewardGroupNo() == RewrdGroupId; }));
}

TemporaryBattleMonster* TreasureBox::Record() const {
    const auto* data = GetComponent<EnemyData>();
    return data ? data->Data.get() : nullptr;
}

void TreasureBox::TvStart() {
    engine::Object& box = GetObject();
    if (engine::Object* layer = GetRuntime().Find(LayerName)) {
        // The local scale is read before the change of parent and written back after it, so the
        // box keeps its size values under the new layer.
        const engine::Vector3 scale = box.LocalScale();
        box.SetParent(layer, true);
        box.SetLocalScale(scale);
    }
    if (auto* action = GetComponent<EnemyActionNormal>()) action->FirstWait = false;
    auto* body = GetComponent<CharacterBodyBehaviour>();
    if (body) {
        body->SetMotion("wait", 0);
        body->SetMotionSpeed(0);
    }
    if (auto* collider = GetComponent<EnemyCollider>()) {
        collider->SetCheckFront(false);
        collider->IsHitFront = false;
        collider->IsHitFrontDelete = true;
        // Holds a Ref because the collider may call this after the box has gone. A box leaving
        // this way is removed with its gauge, without opening or marking any drops.
        collider->OnOutofEndLine = [self = engine::Ref<TreasureBox>(*this)] {
            TreasureBox* box = self.Get();
            if (!box) return;
            box->DestroyGauge();
            box->GetRuntime().Destroy(box->GetObject());
        };
    }
    // The gauge hangs below the body's shadow object; if any link is missing, gauge stays null and
    // the box works without a bar.
    engine::Object* shadow = body ? body->ShadowObject() : nullptr;
    engine::Object* node = shadow ? shadow->FindDescendant("Node_HP") : nullptr;
    gauge = node ? node->GetComponent<GaugeBehaviour>() : nullptr;
    if (GaugeBehaviour* bar = gauge.Get()) {
        const engine::Ref<EnemyData> data(GetComponent<EnemyData>());
        bar->SetValueMaxFunc([data]() -> float {
            const EnemyData* box = data.Get();
            return box && box->Data ? static_cast<float>(box->Data->BaseMaxHp()) : TreasureMaxHpGone;
        });
        bar->SetValueFunc([data]() -> float {
            const EnemyData* box = data.Get();
            return box && box->Data ? static_cast<float>(box->Data->Hp()) : 0.0f;
        });
    }
    // Started after the gauge is bound, because a box already at 0 hit points goes straight on to
    // use it.
    StartRootEnumerator(CheckHp(), "NoName");
}

// A missing record ends the loop just as 0 or negative hit points do. The loop is left only once,
// so one box takes exactly one of the two endings.
engine::Routine TreasureBox::CheckHp() {
    for (;;) {
        const TemporaryBattleMonster* record = Record();
        if (!record || record->Hp() <= 0) break;
        co_await engine::NextFrame{};
    }
    PauseManager::PauseForTreasureOpenStart(&GetObject(), HpGauge());
    if (IsMimmick)
        StartRootEnumerator(CreateEnemy(HpGauge()), "NoName");
    else
        StartRootEnumerator(OpenBox(), "NoName");
}

// Without a script this finishes at once, so the sequences below still run to their end.
engine::Routine TreasureBox::WaitScript() const {
    const engine::Ref<TvActionScript> script(GetComponent<TvActionScript>());
    while (script && !script->IsEnd()) co_await engine::NextFrame{};
}

void TreasureBox::FadeGauge(float time) const {
    if (engine::Object* bar = HpGauge()) TreasureFade(*bar, 0, time);
}

void TreasureBox::DestroyGauge() const {
    if (engine::Object* bar = HpGauge()) GetRuntime().Destroy(*bar);
}

// Works in two steps: at least one drop must have a reward row of this box's group, then every
// drop carrying that group number is marked. With group 5 and drops 5, 5 and 8, both fives are
// marked, or none if no row of group 5 is found.
void TreasureBox::CollectDrops() const {
    auto& drops = TemporaryData::BattleData().DropItemList;
    const auto ofGroup = [this](const std::shared_ptr<TemporaryDropItem>& drop) {
        return drop && drop->RewardGroupNo() == RewrdGroupId;
    };
    const bool rowOfGroup = std::any_of(drops.begin(), drops.end(), [this](const auto& drop) {
        const auto row = drop ? drop->ContentsReward() : nullptr;
        return row && row->reward_group_no() == RewrdGroupId;
    });
    if (!rowOfGroup) return;
    for (const auto& drop : drops)
        if (ofGroup(drop)) drop->SetIsGet(true);
}

engine::Routine TreasureBox::OpenBox() {
    auto* body = GetComponent<CharacterBodyBehaviour>();
    auto* script = GetComponent<TvActionScript>();
    if (body) body->SetMaterial("DefaultUIMaterial");
    if (script) script->ChangeAllCanvas();
    PauseManager::PauseForTreasureOpenStart(&GetObject(), HpGauge());
    FadeGauge(0.3f);
    // Lets the action already running finish before DEATH_MOVE is loaded. The gauge goes when this
    // wait ends, even if its fade is still under way.
    co_await StartChildEnumerator(WaitScript(), "NoName");
    DestroyGauge();
    TreasurePlaySe(TreasureOpenSe);
    if (script) script->LoadAction("DEATH_MOVE");
    co_await StartChildEnumerator(WaitScript(), "NoName");
    if (script) script->LoadAction("DEATH2");
    co_await StartChildEnumerator(WaitScript(), "NoName");
    if (TimeEventController* scheduler = TimeEventController::getInstance()) {
        // Left to the scheduler because the box is destroyed before the 0.1 seconds are up; the
        // callback captures nothing of the box.
        auto event = std::make_shared<TimeEvent>();
        event->SetDelay(0.1f).SetEvent([] { TreasurePlaySe(TreasureDropSe); });
        scheduler->Request(std::move(event));
    }
    CollectDrops();
    PauseManager::ResumeForTreasureOpenEnd();
    GetRuntime().Destroy(GetObject());
}

// Fills a wave entry by hand so that the mimic is built by the same CreateEnemy as released
// enemies. Returns nullptr, logged, when there is no creator or the enemy cannot be made.
engine::Object* TreasureBox::CreateMimic() const {
    EnemyWaveCreator* creator = EnemyWaveCreator::GetInstance();
    EnemyWaveCreator::MonsterWave wave;
    StagePlacements& placement = wave.m_Data;
    placement.id = PlacementId;
    placement.creation_type = static_cast<int32_t>(StagePlacements::CreationType::Enemy);
    placement.label = MimicLabel;
    placement.line_y = PanelGroup::GetLineNo(GetObject());
    // Action 2 is not a standing action, so GetWaveSpeed gives -100 for this entry.
    placement.move_speed = 100;
    placement.action_id = 2;
    placement.line_change_interval = "0";
    engine::Object* mimic = creator ? creator->CreateEnemy(wave, false) : nullptr;
    if (!mimic) engine::Log(engine::LogLevel::Warning, "TreasureBox: the mimic of placement " + std::to_string(PlacementId) + " could not be made");
    return mimic;
}

engine::Routine TreasureBox::CreateEnemy(engine::Object* /*gauge*/) {
    engine::Object& box = GetObject();
    engine::Runtime& runtime = GetRuntime();
    auto* script = GetComponent<TvActionScript>();
    auto* body = GetComponent<CharacterBodyBehaviour>();
    FadeGauge(0.15f);
    if (script) script->ChangeAllCanvas();
    co_await Wait(1);
    TreasurePlaySe(TreasureMimicSe);
    if (script) script->AllEffectFadeOut();
    if (engine::Object* shadow = body ? body->ShadowObject() : nullptr) TreasureFade(*shadow, 0, 0.13f);
    // The box is only made invisible here: its position, script and this routine are needed until
    // the end.
    if (body) body->SetMaterialColor(engine::Color::Clear());
    engine::Object* made = CreateMimic();
    // The raw pointer is used only before the next wait; afterwards the mimic may have been
    // destroyed, so later steps go through the Ref.
    const engine::Ref<engine::Object> mimic(made);
    if (made) {
        auto* action = made->GetComponent<EnemyActionNormal>();
        if (EnemyUI* ui = action ? action->EnemyUi() : nullptr) {
            auto* group = ui->GetObject().GetComponent<engine::CanvasGroup>();
            (group ? *group : ui->GetObject().AddComponent<engine::CanvasGroup>()).SetAlpha(0);
        }
        made->SetLocalPosition(box.LocalPosition());
        // Keeps the mimic from acting during its entrance; this flag, the hidden UI, the extra
        // canvas and the material are all undone in the last block.
        if (action) action->IsActionWait = true;
        if (auto* data = made->GetComponent<EnemyData>()) data->IsAutoAttackTarget = true;
        auto& canvas = made->AddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(OpenCanvasOrder);
        if (auto* mimicBody = made->GetComponent<CharacterBodyBehaviour>()) mimicBody->SetMaterial("DefaultUIMaterial");
        if (auto* mimicScript = made->GetComponent<TvActionScript>()) mimicScript->LoadAction("POPUP");
    }
    // Waits for the box's own script, not for the mimic's POPUP.
    co_await StartChildEnumerator(WaitScript(), "NoName");
    DestroyGauge();
    co_await Wait(0.5f);
    TreasurePlaySe(TreasureShoutSe);
    co_await Wait(0.1f);
    while (TreasureInMotion(mimic.Get(), "jump")) co_await engine::NextFrame{};
    // The mimic hops only if the box stands close to the front line. With the line at -300 and a
    // margin of 100, a box at -250 qualifies and one at -150 does not.
    const engine::Object* front = runtime.Find(TreasureFrontLineName);
    if (mimic && front && box.LocalPosition().x < front->LocalPosition().x + HopNearFront) {
        Land(*mimic);
        if (auto* mimicBody = mimic->GetComponent<CharacterBodyBehaviour>()) mimicBody->SetMotion("atk", 0);
        auto& hop = mimic->AddComponent<JumpMoveBehaviour>();
        hop.Rate = HopRate;
        const engine::Vector3 at = mimic->Position();
        // Only x changes, so the mimic stays at its height. The loop below takes the disappearance
        // of the hop component as the sign of arrival.
        hop.SetTarget({front->Position().x + HopBeyondFront, at.y, at.z}, HopSpeed, false);
        while (mimic && mimic->GetComponent<JumpMoveBehaviour>()) co_await engine::NextFrame{};
        if (mimic) Land(*mimic);
    }
    while (TreasureInMotion(mimic.Get(), "atk")) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (engine::Object* joined = mimic.Get()) {
        auto* action = joined->GetComponent<EnemyActionNormal>();
        if (action) action->IsActionWait = false;
        if (EnemyUI* ui = action ? action->EnemyUi() : nullptr)
            if (auto* group = ui->GetObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
        if (auto* canvas = joined->GetComponent<engine::Canvas>()) runtime.Destroy(*canvas);
        if (auto* mimicBody = joined->GetComponent<CharacterBodyBehaviour>()) mimicBody->SetMaterial("DefaultCharaMaterial");
    }
    // Reached even when no mimic was made or it vanished on the way, so the battle does not stay
    // paused.
    PauseManager::ResumeForTreasureOpenEnd();
    runtime.Destroy(box);
}

// Plays the landing effect on the object, once before the hop and once after it; without a player
// there is nothing to rename.
void TreasureBox::Land(engine::Object& obj) {
    if (engine::Object* player = TvActionScript::PlayAndEndDelete("PcLand", "LAND", {}, &obj)) player->SetName("Land");
}

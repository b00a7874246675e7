/*
 * Runs the tap wait of a story scene by setting flags on the shared scenario hub and moving a
 * cursor up and down with a named tween. DoAction starts the wait and StopKeyAnim ends the
 * animation. In between, Update compares the bob's current width and time with the values last
 * applied and restarts the tween when they differ. The rest height in m_YPos_ is the fixed base to
 * which the cursor returns before each start.
 */
#include "scenario/KeyWaitAction.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "scenario/MessageAction.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/SceneFieldRefs.h"
#include "ui/AlphaUtility.h"

void KeyWaitAction::DoAction(const std::string& /*cmdMessage*/) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.IsKeyWaitOn = true;
    hub.IsMessageOn = false;
    if (engine::Object* cursor = m_KeyWaitImage_.Get()) {
        cursor->SetActive(true);
        const engine::Vector3 at = cursor->LocalPosition();
        // An earlier bob may have been stopped at any height. StartWave takes the current position
        // as its base, so without this reset the cursor would drift from wait to wait.
        cursor->SetLocalPosition({at.x, m_YPos_, at.z});
        AlphaUtility::AlphaObj(cursor, 1);
        StartWave();
    }
    MessageAction* message = hub.MsgAction.Get();
    if (message) message->SetNextStep(true);
    SetLogButtonInteractable(true);
    m_IsAction_ = true;
    if (message) message->SetIsRetCmd(true);
}

void KeyWaitAction::StopKeyAnim() {
    m_IsAction_ = false;
    SetLogButtonInteractable(false);
    if (engine::Object* cursor = m_KeyWaitImage_.Get()) {
        GetRuntime().Tweens().Stop(*cursor, WaveTweenName);
        cursor->SetActive(false);
    }
}

// Replaces the height read from the fields when there is a cursor; otherwise the read value stays.
void KeyWaitAction::Start() {
    if (const engine::Object* cursor = m_KeyWaitImage_.Get()) m_YPos_ = cursor->LocalPosition().y;
}

void KeyWaitAction::Update() {
    // Exact float comparison works here because StartWave stores plain copies of the values it
    // applied.
    if (!m_IsAction_ || (m_KeyWaveWidth_ == m_KeyWaveWidthOrg_ && m_WaveTime_ == m_WaveTimeOrg_)) return;
    engine::Object* cursor = m_KeyWaitImage_.Get();
    if (!cursor) return;
    // The running tween has to go before the height is reset, or it would keep moving the cursor
    // alongside the new one.
    GetRuntime().Tweens().Stop(*cursor, WaveTweenName);
    const engine::Vector3 at = cursor->LocalPosition();
    cursor->SetLocalPosition({at.x, m_YPos_, at.z});
    StartWave();
}

// Needs a live cursor, which both callers check, already set to its rest height. With height -265
// and width 10 the bob runs between -265 and -255.
void KeyWaitAction::StartWave() {
    engine::Object& cursor = *m_KeyWaitImage_;
    // Marks the current values as applied; otherwise Update would restart the bob on every frame.
    m_KeyWaveWidthOrg_ = m_KeyWaveWidth_;
    m_WaveTimeOrg_ = m_WaveTime_;
    engine::TweenSettings settings;
    settings.duration = m_WaveTime_;
    settings.loop = engine::TweenLoop::PingPong;
    settings.ease = engine::Ease::easeInOutSine;
    settings.name = WaveTweenName;
    const engine::Vector3 from = cursor.LocalPosition();
    // The tween callback holds a reference that can turn null, so a cursor destroyed during the
    // bob is not touched.
    engine::Ref<engine::Object> moved(cursor);
    GetRuntime().Tweens().Value(cursor, from, {from.x, from.y + m_KeyWaveWidth_, from.z}, settings,
                                [moved](engine::Vector3 value) {
                                    if (moved) moved->SetLocalPosition(value);
                                });
}

void KeyWaitAction::SetLogButtonInteractable(bool interactable) {
    if (engine::Button* button = m_LogButton_.Get()) button->SetInteractable(interactable);
}

void KeyWaitAction::ReadFields(const engine::FieldReader& fields) {
    scenario_fields::ReadNode(fields, "m_KeyWaitImage", m_KeyWaitImage_);
    scenario_fields::ReadNode(fields, "m_LogButton", m_LogButton_);
    fields.Read("m_KeyWaveWidth", m_KeyWaveWidth_);
    fields.Read("m_WaveTime", m_WaveTime_);
    // Loaded values count as already applied, so they alone do not make Update restart the bob.
    m_KeyWaveWidthOrg_ = m_KeyWaveWidth_;
    m_WaveTimeOrg_ = m_WaveTime_;
    fields.Read("m_YPos", m_YPos_);
}

// The applied copies and the running flag are not written: reading derives the copies again from
// the width and time.
void KeyWaitAction::WriteFields(engine::FieldWriter& fields) const {
    scenario_fields::WriteNode(fields, "m_KeyWaitImage", m_KeyWaitImage_);
    scenario_fields::WriteNode(fields, "m_LogButton", m_LogButton_);
    fields.Write("m_KeyWaveWidth", m_KeyWaveWidth_);
    fields.Write("m_WaveTime", m_WaveTime_);
    fields.Write("m_YPos", m_YPos_);
}

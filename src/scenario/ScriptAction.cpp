/*
 * Drives a story scene from the flags of the shared hub: a frame step either holds, consumes a
 * tap, tears the scene down or hands the next script entries to their handlers. The flags are
 * tested in a fixed order, with the end of the scene before the move lock, the lock before a tap,
 * and a tap before typing and pauses. Taps and the auto timer merely set a flag that a later step
 * acts on, so they never change the page themselves.
 */
#include "scenario/ScriptAction.h"

#include "content/SoundManager.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "scenario/KeyWaitAction.h"
#include "scenario/MessageAction.h"
#include "scenario/MsgWinAction.h"
#include "scenario/NameAction.h"
#include "scenario/SceneFieldRefs.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAnalyze.h"
#include "scenario/UnitAction.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/CharacterAction.h"
#include "scenario/view/Avg.h"
#include "sdk/storage/SceneHost.h"
#include "shell/TalvaneDebug.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryScriptData.h"

using CommandType = ScenarioUtility::CommandType;

// A leftover auto flag would keep Update from starting the timer at the first tap wait.
void ScriptAction::DoScript() {
    m_IsActive_ = true;
    m_IsAutoKeyWait_ = false;
}

void ScriptAction::Update() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    if (!hub.MWinAction || !m_IsActive_) return;
    // Counts down ahead of the holds below, so taps are accepted again on the third step after the
    // last one (3 to 2, 2 to 1, 1 to 0) even while a move or a pause is running.
    if (!m_IsKeyEnamble_ && --keyCounter_ <= 0) m_IsKeyEnamble_ = true;
    if (hub.IsExit) return DestroyAll();
    if (hub.IsCommandWaitLock > 0) return;
    // A tap made during a move stays set in the hub until the lock falls to 0, and is then handled
    // here before typing or a pause can hold the step.
    if (hub.IsOneSectionMessage) return OneSectionMessagePlay();
    if (hub.IsMessageOn || hub.IsWaitOn) return;
    if (hub.IsKeyWaitOn) {
        if (hub.IsAutoButtonOn && !m_IsAutoKeyWait_) {
            // Set before the timer starts, so that later steps of the same tap wait do not start a
            // second one.
            m_IsAutoKeyWait_ = true;
            autoWait_ = StartRoutine(AutoActionWait());
        }
        return;
    }
    RunCommands();
    if (MsgWinAction* window = hub.MWinAction.Get()) window->FadeIn(MsgWinAction::FirstFadeInTime);
}

void ScriptAction::RunCommands() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    ScriptAnalyze* analyze = hub.ScAnalyze.Get();
    if (!analyze) return;
    for (;;) {
        const auto entry = analyze->ReadLine();
        if (!entry) {
            // Acted on by the next step, not here, so teardown never runs in the middle of a
            // chain.
            hub.IsExit = true;
            return;
        }
        // A character command pulls the next entry into the same step, whatever its type.
        bool chain = entry->CommandType == CommandType::Char;
        if (entry->CommandType == CommandType::Bg) {
            // ReadLine has already moved on, so this peeks at the entry after the background. For
            // Bg, Bg with bgTime, Message, both backgrounds run in this step and the message waits
            // for a later one.
            const auto next = analyze->ReadLineNoMove();
            chain = next && (next->CommandType == CommandType::Effect ||
                             (next->CommandType == CommandType::Bg && next->Message.find("bgTime") != std::string::npos));
        }
        if (entry->callback) entry->callback(entry->Message);
        if (!chain) return;
    }
}

void ScriptAction::OneSectionMessageDisplay() {
    if (!m_IsKeyEnamble_ || !ScenarioUtility::Instance().MsgAction) return;
    ScenarioUtility::Instance().IsOneSectionMessage = true;
    keyCounter_ = KeyDebounceSteps;
    m_IsKeyEnamble_ = false;
}

void ScriptAction::KillAutoAction() {
    // Identifier 0 means that no timer is pending. Clearing the flag as well lets the next step of
    // a tap wait start a full new timer if auto mode is on.
    if (autoWait_ != 0) StopRoutine(autoWait_);
    autoWait_ = 0;
    m_IsAutoKeyWait_ = false;
}

engine::Routine ScriptAction::AutoActionWait() {
    co_await engine::WaitSeconds(m_AutoKeyWaitTimer_);
    // The routine is about to finish, so KillAutoAction must not try to stop it through a stale
    // identifier.
    autoWait_ = 0;
    // With the backlog open the wait only ends; the next frame step starts a fresh one.
    if (!ScenarioUtility::Instance().IsLog) OneSectionMessageDisplay();
    m_IsAutoKeyWait_ = false;
}

void ScriptAction::OneSectionMessagePlay() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // Consumed first, so a tap that meets a plain pause, with neither typing nor a tap wait, is
    // dropped rather than kept for later.
    hub.IsOneSectionMessage = false;
    MessageAction* message = hub.MsgAction.Get();
    if (hub.IsMessageOn) {
        hub.IsMessageOn = false;
        // Of the pieces up to the next tap wait or end, the last message completes the page and the
        // commands between run at once.
        std::string text;
        if (ScriptAnalyze* analyze = hub.ScAnalyze.Get()) {
            // nextLine halts in front of the tap wait or end, which a following step then runs as
            // usual. With Message A, Se, Message B, Key still unread, the sound runs at once, only
            // B is passed on and Key stays the next entry. With no message among the pieces the
            // text is empty.
            while (const auto entry = analyze->nextLine()) {
                if (entry->CommandType == CommandType::Message) text = entry->Message;
                else if (entry->callback) entry->callback(entry->Message);
            }
        }
        // Looked up again because the commands above ran in between and may have changed the
        // handle.
        if ((message = hub.MsgAction.Get())) message->SkipMessage(text);
        return;
    }
    if (!hub.IsKeyWaitOn) return;
    hub.IsKeyWaitOn = false;
    if (!TemporaryData::ScriptData().OverButtonHideFlag())
        if (engine::Object* button = m_BackLogButton_.Get()) button->SetActive(true);
    if (message) message->ClearMessage();
    if (KeyWaitAction* key = hub.KeyAction.Get()) key->StopKeyAnim();
}

// The parts are told to destroy themselves while the hub still points to them, and only then are
// the handles dropped. The empty window handle alone already makes Update return early.
void ScriptAction::DestroyAll() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    if (NameAction* name = hub.NameLabelAction.Get()) name->NameWindowDestroy();
    if (MsgWinAction* window = hub.MWinAction.Get()) window->MsgWindowDestroy();
    if (ScenarioScript::BgAction* background = hub.BackgraoundAction.Get()) background->BgDestroy();
    if (ScenarioScript::CharacterAction* chara = hub.CharaAction.Get()) chara->CharaDestroy();
    if (UnitAction* unit = hub.UnitAcceAction.Get()) unit->UnitDestroy();
    hub.BackgraoundAction = nullptr;
    hub.CharaAction = nullptr;
    hub.UnitAcceAction = nullptr;
    hub.NameLabelAction = nullptr;
    hub.MWinAction = nullptr;
    hub.MsgAction = nullptr;
    if (SoundManager* sound = SoundManager::Instance()) sound->SetScenarioScriptBgmVolume(1);
    TalvaneDebug::Log("command exit end", TalvaneDebug::LogTarget::Standard);
    // The runner is inactive before the end callback runs, and the view disappears only after it.
    m_IsActive_ = false;
    TemporaryScriptData& data = TemporaryData::ScriptData();
    data.SetOverButtonHideFlag(false);
    if (const auto callback = data.CallbackFunc()) {
        callback();
        data.SetCallbackFunc(nullptr);
    }
    // In debug mode, a view that is missing or carries no script text leads to loading the MyPage
    // scene.
    Avg* view = GetComponent<Avg>();
    if (data.ScenarioMode() == TemporaryScriptData::ScenarioStartMode::Debug && (!view || !view->ScenarioScriptText()))
        Tessera::SceneHost::Current().LoadScene("MyPage");
    if (view) view->Disappear();
}

// The keys must match those in WriteFields, or a saved component would lose its button and wait
// time when read back.
void ScriptAction::ReadFields(const engine::FieldReader& fields) {
    scenario_fields::ReadNode(fields, "m_BackLogButton", m_BackLogButton_);
    fields.Read("m_AutoKeyWaitTimer", m_AutoKeyWaitTimer_);
}

void ScriptAction::WriteFields(engine::FieldWriter& fields) const {
    scenario_fields::WriteNode(fields, "m_BackLogButton", m_BackLogButton_);
    fields.Write("m_AutoKeyWaitTimer", m_AutoKeyWaitTimer_);
}

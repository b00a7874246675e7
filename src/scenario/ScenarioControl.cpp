/*
 * Brings a scenario view into operation and takes it out of the hub again. Start resets the hub,
 * fills it with the view's handlers, nodes and command table, and hands the script text to Init,
 * which starts the fades and the analysis. Two routines then run one after the other, the first
 * leading through the window fade and the second waiting for the analysis, before the runner
 * starts. While the scene runs, the button clicks and Update change the auto-mode state, which is
 * spread over the hub, the scenario record and this component. OnDestroy clears a set of hub
 * references, each only if it still leads into this view.
 */
#include "scenario/ScenarioControl.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "scenario/GameUtility.h"
#include "scenario/KeyWaitAction.h"
#include "scenario/LogControl.h"
#include "scenario/MessageAction.h"
#include "scenario/MsgWinAction.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/SceneFieldRefs.h"
#include "scenario/ScriptAction.h"
#include "scenario/ScriptAnalyze.h"
#include "scenario/SoundAction.h"
#include "scenario/SystemCanvasOrder.h"
#include "scenario/UnitAction.h"
#include "scenario/UnitNameControl.h"
#include "scenario/WaitAction.h"
#include "scenario/WipeAction.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/CharaNameTableControl.h"
#include "scenario/actions/CharacterAction.h"
#include "scenario/actions/ClearAction.h"
#include "scenario/actions/EffectAction.h"
#include "scenario/actions/EndAction.h"
#include "scenario/actions/FilterAction.h"
#include "scenario/actions/FlashAction.h"
#include "scenario/view/Avg.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryScriptData.h"
#include "ui/AlphaUtility.h"
#include "ui/TweenExtra.h"

using CommandType = ScenarioUtility::CommandType;

namespace {

// Gives an empty handler when the view has no such component; FillCommandTable tests for that and
// puts a logging handler in its place.
template <typename T>
ScenarioUtility::Handler Bound(const engine::Ref<T>& handler, void (T::*operation)(const std::string&)) {
    return handler ? ScenarioUtility::BindHandler(*handler, operation) : ScenarioUtility::Handler{};
}

/// The pieces of a command whose handler the view lacks only leave a line in the log.
ScenarioUtility::Handler Missing(std::string_view prefix) {
    // The prefix is captured as a string of its own, because a captured string_view would depend
    // on the caller's characters for as long as the handler lives.
    return [prefix = std::string(prefix)](const std::string& piece) {
        engine::Log(engine::LogLevel::Warning, "scenario: no handler for " + prefix + " in this view: " + piece);
    };
}

// The auto button is held as its image, for swapping the sprite, while the hub and the button
// loops work on objects.
engine::Object* ObjectOf(const engine::Ref<engine::Image>& image) { return image ? &image->GetObject() : nullptr; }

// Expects the group at alpha 0, as Init leaves it, and raises it linearly to 1. An empty
// onComplete is allowed: the button group passes one, since nothing waits for its fade.
void FadeGroup(engine::Object& group, std::function<void()> onComplete) {
    TweenExtra::FadeTo(group, 1, ScenarioControl::GroupFadeTime, 0, engine::TweenLoop::None, engine::Ease::linear,
                       std::move(onComplete));
}

}  // namespace

// With this and the replacement in TakeHandlers, analyze_ is never null, so the other methods use
// it without a test.
ScenarioControl::ScenarioControl() : analyze_(std::make_unique<ScriptAnalyze>()) {}

// Defined here because the header only forward-declares ScriptAnalyze, and the unique_ptr needs
// the complete type to delete it.
ScenarioControl::~ScenarioControl() = default;

void ScenarioControl::SetUp() {
    // The click callbacks hold this reference instead of a bare this and test it before use, so a
    // click that arrives after the component is gone does nothing.
    const engine::Ref<ScenarioControl> self(this);
    const auto bind = [&](engine::Object* object, void (ScenarioControl::*operation)()) {
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            button->OnClick().Add([self, operation] {
                if (self) (self.Get()->*operation)();
            });
    };
    // A node that is unset or has no button component is passed over by bind, so a view may leave
    // out any of these buttons.
    bind(m_SkipButton_.Get(), &ScenarioControl::OnSkipButton);
    bind(ObjectOf(m_AutoButton_), &ScenarioControl::OnAutoButton);
    bind(m_LogButton_.Get(), &ScenarioControl::OnLogButton);
    if (engine::Button* tapArea = m_TapArea_.Get())
        tapArea->OnClick().Add([self] {
            // The runner is looked up at each tap, so set-up does not depend on it being there
            // already, and taps on a view without one do nothing.
            if (ScriptAction* runner = self ? self->GetComponent<ScriptAction>() : nullptr) runner->OneSectionMessageDisplay();
        });
}

// The order matters. Init clears the hub, so it comes before everything that fills it;
// TakeHandlers comes before FillCommandTable, which binds the handlers it finds in the hub; the
// script is analysed last, when handlers, nodes and table are in place.
void ScenarioControl::Start() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.Init();
    TemporaryScriptData& data = TemporaryData::ScriptData();
    hub.ResourcePath = data.ScriptName();
    TakeHandlers();
    FillCommandTable();

    hub.ParentBgBack = m_ParentBgBack_;
    hub.ParentBgFront = m_ParentBgFront_;
    hub.ParentChar = m_ParentChar_;
    hub.ParentUnit = m_ParentUnit_;
    hub.ParentAnim = m_ParentAnim_;
    hub.m_Line = {m_MessageLine1_, m_MessageLine2_};
    hub.MessageWindow = m_MessageWindow_;
    if (auto* group = m_MessageWindow_ ? m_MessageWindow_->GetComponent<engine::CanvasGroup>() : nullptr)
        group->SetAlpha(0);
    hub.m_Name = m_NameLabel_;
    hub.NameWindow = m_NameWindow_;
    hub.SkipButton = m_SkipButton_;
    hub.AutoButton = ObjectOf(m_AutoButton_);
    hub.LogButton = m_LogButton_;
    hub.CurSorButton = m_NextCursor_;

    // These two nodes may have canvases with a sorting order of their own, which is shifted by the
    // order found for the view: 2 with a view order of 100 becomes 102. The shift adds to the
    // current value, so a second run would shift them twice.
    if (const auto order = SystemCanvasOrder(GetObject()))
        for (const auto& object : {m_LogButton_, m_NextCursor_})
            if (auto* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr)
                canvas->SetSortingOrder(canvas->SortingOrder() + *order);

    // TakeHandlers has just made the table, so the pointer is set here.
    hub.NameTableControl->LoadTable();
    // The click handlers of these three buttons test the same flag and return at once while it is
    // set.
    if (data.OverButtonHideFlag())
        for (engine::Object* button : {m_SkipButton_.Get(), m_LogButton_.Get(), ObjectOf(m_AutoButton_)})
            if (button) button->SetActive(false);

    // Without an Avg component or script text the scene goes no further: the groups are not faded
    // in and the runner is not started.
    const Avg* view = GetComponent<Avg>();
    if (view && view->ScenarioScriptText()) Init(*view->ScenarioScriptText());
}

// A component the view lacks leaves a null reference in the hub, so users of these members have to
// test them.
void ScenarioControl::TakeHandlers() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.MWinAction = GetComponent<MsgWinAction>();
    hub.EdAction = GetComponent<EndAction>();
    hub.KeyAction = GetComponent<KeyWaitAction>();
    hub.MsgAction = GetComponent<MessageAction>();
    hub.NameLabelAction = GetComponent<NameAction>();
    hub.WAction = GetComponent<WaitAction>();
    hub.BackgraoundAction = GetComponent<ScenarioScript::BgAction>();
    hub.CharaAction = GetComponent<ScenarioScript::CharacterAction>();
    hub.EffAction = GetComponent<ScenarioScript::EffectAction>();
    hub.ClAction = GetComponent<ClearAction>();
    hub.FilAction = GetComponent<FilterAction>();
    hub.FlAction = GetComponent<FlashAction>();
    hub.UnitAcceAction = GetComponent<UnitAction>();
    hub.SndAction = GetComponent<SoundAction>();
    hub.WipeWinAction = GetComponent<WipeAction>();
    // The hub shares ownership of the label table, while this view keeps only a weak pointer,
    // enough for OnDestroy to tell its own table from one that a later view has put in.
    hub.UNameControl = std::make_shared<UnitNameControl>();
    unitNames_ = hub.UNameControl;
    // A new analyzer replaces the one from the constructor. Ownership stays with this component
    // and the hub only gets a reference, which OnDestroy takes back.
    analyze_ = std::make_unique<ScriptAnalyze>();
    hub.ScAnalyze = analyze_.get();
    hub.NameTableControl = std::make_shared<CharaNameTableControl>();
}

// Builds one entry for each prefix, in the order of CommandPrefixes. Every entry ends up with a
// callable handler, real or logging, so the code that runs a command need not test for an empty
// one.
void ScenarioControl::FillCommandTable() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.CmdComvertPack.clear();
    for (const auto& prefix : ScenarioUtility::CommandPrefixes) {
        ScenarioUtility::Handler handler;
        switch (prefix.cmdType) {
            case CommandType::Name: handler = Bound(hub.NameLabelAction, &NameAction::DoAction); break;
            case CommandType::Bg: handler = Bound(hub.BackgraoundAction, &ScenarioScript::BgAction::DoAction); break;
            case CommandType::Char:
                handler = Bound(hub.CharaAction, &ScenarioScript::CharacterAction::DoAction);
                break;
            case CommandType::Unit: handler = Bound(hub.UnitAcceAction, &UnitAction::DoAction); break;
            // The four sound prefixes share one component and differ only in the method they are
            // bound to.
            case CommandType::Bgm: handler = Bound(hub.SndAction, &SoundAction::DoActionBgm); break;
            case CommandType::Se: handler = Bound(hub.SndAction, &SoundAction::DoActionSe); break;
            case CommandType::Cv: handler = Bound(hub.SndAction, &SoundAction::DoActionCv); break;
            case CommandType::Jingle: handler = Bound(hub.SndAction, &SoundAction::DoActionJingle); break;
            case CommandType::Wipe: handler = Bound(hub.WipeWinAction, &WipeAction::DoAction); break;
            case CommandType::nameLabel:
                // Captured weakly so that the command table does not keep the label table alive.
                // Once its owners have dropped it, the command does nothing, without a log line.
                handler = [labels = std::weak_ptr<UnitNameControl>(hub.UNameControl)](const std::string& piece) {
                    if (const auto table = labels.lock()) table->DoAction(piece);
                };
                break;
            case CommandType::Window: handler = Bound(hub.MWinAction, &MsgWinAction::DoAction); break;
            case CommandType::Key: handler = Bound(hub.KeyAction, &KeyWaitAction::DoAction); break;
            case CommandType::Effect:
                handler = Bound(hub.EffAction, &ScenarioScript::EffectAction::DoAction);
                break;
            case CommandType::End: handler = Bound(hub.EdAction, &EndAction::DoAction); break;
            case CommandType::Clear: handler = Bound(hub.ClAction, &ClearAction::DoAction); break;
            case CommandType::Filter: handler = Bound(hub.FilAction, &FilterAction::DoAction); break;
            case CommandType::Flash: handler = Bound(hub.FlAction, &FlashAction::DoAction); break;
            case CommandType::Wait: handler = Bound(hub.WAction, &WaitAction::DoAction); break;
            // A command type without a case keeps the empty handler and so gets the logging one
            // below.
            default: break;
        }
        if (!handler) handler = Missing(prefix.cmdName);
        hub.CmdComvertPack.emplace_back(std::string(prefix.cmdName), prefix.cmdType, std::move(handler));
    }
}

// Both groups are made active at alpha 0, so they do not show before their fades. The analysis
// starts in this same call, while the windows still wait for their delay, and may end before or
// after the fade; WaitAnalyzeEnd copes with both.
void ScenarioControl::Init(const std::string& text) {
    for (engine::Object* group : {m_ButtonSet_.Get(), m_WindowSet_.Get()}) {
        if (!group) continue;
        group->SetActive(true);
        AlphaUtility::AlphaObj(group, 0);
    }
    if (engine::Object* buttons = m_ButtonSet_.Get()) FadeGroup(*buttons, {});
    StartRoutine(WindowFade());
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // Set before the analysis, so that code reached from it already finds the controller in the
    // hub.
    hub.ScControl = this;
    analyze_->Analyze(text);
}

// With the default delay of 1 second and the fade of 0.6, InitEnd runs about 1.6 seconds after
// Init, and the button group is fully in before the windows begin.
engine::Routine ScenarioControl::WindowFade() {
    co_await engine::WaitSeconds(delayTime_);
    // Fetched after the wait, since the group may have gone in the meantime. Without a group there
    // is no fade to wait for, but InitEnd still has to be called or the script would not start.
    engine::Object* windows = m_WindowSet_.Get();
    if (!windows) {
        InitEnd();
        co_return;
    }
    // The tween runs on the group and could end after this component is gone, hence the tested
    // reference in the callback.
    FadeGroup(*windows, [self = engine::Ref<ScenarioControl>(this)] {
        if (self) self->InitEnd();
    });
}

// Each call starts a wait of its own that ends in DoScript, so it belongs exactly once after each
// Init.
void ScenarioControl::InitEnd() { StartRoutine(WaitAnalyzeEnd()); }

// The loop waits for one end of frame even if the analysis is already done, then looks again once
// a frame.
engine::Routine ScenarioControl::WaitAnalyzeEnd() {
    do co_await engine::WaitForEndOfFrame{};
    while (!analyze_->IsAnalyzeEnd);
    if (ScriptAction* runner = GetComponent<ScriptAction>()) runner->DoScript();
}

// The hub's copy of the flag holds the state last applied, so the button is switched only in a
// frame where the record differs from it, not in every frame.
void ScenarioControl::Update() {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    const bool hide = TemporaryData::ScriptData().AutoButtonHideFlag();
    if (hide == hub.IsAutoButtonHide) return;
    hub.IsAutoButtonHide = hide;
    if (engine::Object* button = ObjectOf(m_AutoButton_)) button->SetActive(!hide);
}

void ScenarioControl::OnDestroy() {
    // A story view made meanwhile may already hold the hub: only what points into this view goes.
    ScenarioUtility& hub = ScenarioUtility::Instance();
    engine::Object& view = GetObject();
    // The view's root and everything below it count as part of the view; a null object does not.
    const auto inView = [&view](const engine::Object* object) {
        return object && (object == &view || object->IsChildOf(view));
    };
    // The object that the held component sits on decides, so a handler from another view stays in
    // the hub.
    const auto forget = [&inView](auto& handler) {
        if (const auto* held = handler.Get(); held && inView(&held->GetObject())) handler = nullptr;
    };
    // The analyzer belongs to this component and sits on no object of the view, so it is
    // recognised by its address.
    if (hub.ScAnalyze.Get() == analyze_.get()) hub.ScAnalyze = nullptr;
    forget(hub.ScControl);
    forget(hub.BackgraoundAction);
    forget(hub.CharaAction);
    forget(hub.UnitAcceAction);
    forget(hub.SndAction);
    forget(hub.EffAction);
    forget(hub.ClAction);
    forget(hub.FilAction);
    forget(hub.FlAction);
    forget(hub.EdAction);
    forget(hub.KeyAction);
    for (engine::Ref<engine::Object>* object :
         {&hub.ParentBgBack, &hub.ParentBgFront, &hub.ParentChar, &hub.ParentUnit, &hub.ParentAnim, &hub.NameWindow})
        if (inView(object->Get())) *object = nullptr;
    // The label table sits on no object either. It goes only if it is the very one this view made;
    // a table set by a later view stays.
    if (hub.UNameControl && hub.UNameControl == unitNames_.lock()) hub.UNameControl = nullptr;
}

// The other methods here switch auto mode only through this one, so that the hub's flag and the
// button's sprite change together. Switching off also calls the runner's KillAutoAction; switching
// on starts nothing here.
void ScenarioControl::SetAutoMode(bool on) {
    ScenarioUtility::Instance().IsAutoButtonOn = on;
    if (!on)
        if (ScriptAction* runner = GetComponent<ScriptAction>()) runner->KillAutoAction();
    if (engine::Image* image = m_AutoButton_.Get())
        GameUtility::SetResourceImage(*image, ScenarioUtility::TexturePathBase, on ? AutoOnSprite : AutoOffSprite);
}

// m_IsAutoActive_ records that auto mode was on, for ResumeAutoMode. When auto mode is already off
// the record is left as it is, so a second suspension before the resume does not lose the first.
void ScenarioControl::SuspendAutoMode() {
    if (!ScenarioUtility::Instance().IsAutoButtonOn) return;
    SetAutoMode(false);
    m_IsAutoActive_ = true;
}

void ScenarioControl::OnAutoButton() {
    TemporaryScriptData& data = TemporaryData::ScriptData();
    if (data.OverButtonHideFlag()) return;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // Both copies of the hide flag are cleared together, which leaves Update no difference to act
    // on.
    hub.IsAutoButtonHide = false;
    data.SetAutoButtonHideFlag(false);
    SetAutoMode(!hub.IsAutoButtonOn);
}

// Only raises the exit flag in the hub; leaving the scene is up to the code that reads it. Auto
// mode is suspended rather than just switched off, so that ResumeAutoMode can bring it back.
void ScenarioControl::OnSkipButton() {
    if (TemporaryData::ScriptData().OverButtonHideFlag()) return;
    SuspendAutoMode();
    ScenarioUtility::Instance().IsExit = true;
}

void ScenarioControl::OnLogButton() {
    if (TemporaryData::ScriptData().OverButtonHideFlag()) return;
    SuspendAutoMode();
    MessageAction* message = ScenarioUtility::Instance().MsgAction.Get();
    if (message) message->RubySet();
    GameUtility* builder = GameUtility::Instance();
    // Each link may be missing: the GameUtility, the popup's content or the LogControl on it. All
    // three cases lead to the one warning below.
    engine::Object* content = builder ? builder->OpenPopupWindow(LogControl::PopupName,
                                                                 std::string(ScenarioUtility::PrefabPath) + LogWindowName,
                                                                 LogWindowName)
                                      : nullptr;
    LogControl* log = content ? content->GetComponent<LogControl>() : nullptr;
    if (!log) {
        engine::Log(engine::LogLevel::Warning, "scenario: the backlog could not be opened");
        return;
    }
    // Without a message handler the backlog opens with an empty list.
    log->Init(message ? message->StockMessages() : std::vector<std::string>{});
}

// The exchange clears the record as it reads it, so a second call cannot turn auto mode back on
// after the player has switched it off. Without an earlier suspension the call does nothing.
void ScenarioControl::ResumeAutoMode() {
    if (!std::exchange(m_IsAutoActive_, false)) return;
    SetAutoMode(true);
}

// The keys are the member names without the trailing underscore and have to match those in
// WriteFields. A new node needs a line in both methods, or it will not survive writing and reading
// back.
void ScenarioControl::ReadFields(const engine::FieldReader& fields) {
    using scenario_fields::ReadNode;
    ReadNode(fields, "m_ButtonSet", m_ButtonSet_);
    ReadNode(fields, "m_WindowSet", m_WindowSet_);
    ReadNode(fields, "m_MessageWindow", m_MessageWindow_);
    ReadNode(fields, "m_NameWindow", m_NameWindow_);
    ReadNode(fields, "m_NextCursor", m_NextCursor_);
    ReadNode(fields, "m_LogButton", m_LogButton_);
    ReadNode(fields, "m_AutoButton", m_AutoButton_);
    ReadNode(fields, "m_SkipButton", m_SkipButton_);
    ReadNode(fields, "m_ParentBgBack", m_ParentBgBack_);
    ReadNode(fields, "m_ParentBgFront", m_ParentBgFront_);
    ReadNode(fields, "m_ParentChar", m_ParentChar_);
    ReadNode(fields, "m_ParentUnit", m_ParentUnit_);
    ReadNode(fields, "m_ParentAnim", m_ParentAnim_);
    ReadNode(fields, "m_MessageLine1", m_MessageLine1_);
    ReadNode(fields, "m_MessageLine2", m_MessageLine2_);
    ReadNode(fields, "m_NameLabel", m_NameLabel_);
    ReadNode(fields, "m_TapArea", m_TapArea_);
    // A plain number and no node reference, so it is read without ReadNode.
    fields.Read("delayTime", delayTime_);
}

// Mirrors ReadFields key by key; a key changed on one side only would no longer be found on
// reading.
void ScenarioControl::WriteFields(engine::FieldWriter& fields) const {
    using scenario_fields::WriteNode;
    WriteNode(fields, "m_ButtonSet", m_ButtonSet_);
    WriteNode(fields, "m_WindowSet", m_WindowSet_);
    WriteNode(fields, "m_MessageWindow", m_MessageWindow_);
    WriteNode(fields, "m_NameWindow", m_NameWindow_);
    WriteNode(fields, "m_NextCursor", m_NextCursor_);
    WriteNode(fields, "m_LogButton", m_LogButton_);
    WriteNode(fields, "m_AutoButton", m_AutoButton_);
    WriteNode(fields, "m_SkipButton", m_SkipButton_);
    WriteNode(fields, "m_ParentBgBack", m_ParentBgBack_);
    WriteNode(fields, "m_ParentBgFront", m_ParentBgFront_);
    WriteNode(fields, "m_ParentChar", m_ParentChar_);
    WriteNode(fields, "m_ParentUnit", m_ParentUnit_);
    WriteNode(fields, "m_ParentAnim", m_ParentAnim_);
    WriteNode(fields, "m_MessageLine1", m_MessageLine1_);
    WriteNode(fields, "m_MessageLine2", m_MessageLine2_);
    WriteNode(fields, "m_NameLabel", m_NameLabel_);
    WriteNode(fields, "m_TapArea", m_TapArea_);
    fields.Write("delayTime", delayTime_);
}

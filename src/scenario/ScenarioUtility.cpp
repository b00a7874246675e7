/*
 * Keeps the one hub object that the parts of a scene share, splits command text into parameters
 * and computes an alpha value that swings between 0 and 1. The hub is made on first use and stays
 * until Reset; Init clears scene state in place, so references to the hub remain valid across it.
 * InitFlipFlop sets the speed and direction of the swing, and AlphaFlipFlop then advances it by
 * one frame's time at each call.
 */
#include "scenario/ScenarioUtility.h"

#include "engine/Runtime.h"
#include "scenario/MessageAction.h"
#include "scenario/actions/CharaNameTableControl.h"

#include <limits>
#include <utility>

namespace {

std::unique_ptr<ScenarioUtility>& Hub() {
    static std::unique_ptr<ScenarioUtility> hub;
    return hub;
}

/// A command piece is never trimmed, so that its failures show exactly what the script holds.
engine::Failure ParamFailure(std::string_view piece, std::string_view what) {
    return engine::Fail("scenario command \"" + std::string(piece) + "\": " + std::string(what));
}

}  // namespace

// After a Reset the next call makes a new hub, so a reference must not be kept across a Reset.
ScenarioUtility& ScenarioUtility::Instance() {
    auto& hub = Hub();
    if (!hub) hub = std::make_unique<ScenarioUtility>();
    return *hub;
}

void ScenarioUtility::Reset() { Hub().reset(); }

ScenarioUtility::~ScenarioUtility() { DropNameTable(); }

// The member is emptied before Dispose runs, so code reached from there no longer finds the table
// in the hub, and a second call does nothing.
void ScenarioUtility::DropNameTable() {
    if (auto table = std::exchange(NameTableControl, nullptr)) table->Dispose();
}

void ScenarioUtility::Init() {
    IsLog = IsAutoButtonOn = IsKeyWaitOn = IsMessageOn = IsExit = false;
    IsCommandWaitLock = 0;
    ScControl = nullptr;
    ScAnalyze = nullptr;
    WAction = nullptr;
    FilAction = nullptr;
    ClAction = nullptr;
    BackgraoundAction = nullptr;
    CharaAction = nullptr;
    UnitAcceAction = nullptr;
    SndAction = nullptr;
    EffAction = nullptr;
    EdAction = nullptr;
    KeyAction = nullptr;
    MsgAction = nullptr;
    NameLabelAction = nullptr;
    MWinAction = nullptr;
    Callbacks.clear();
    // This also drops the handlers bound to the components of the previous view.
    CmdComvertPack.clear();
    ExitMesssage.clear();
    ResourcePath.clear();
    ParentBgBack = ParentBgFront = ParentChar = ParentUnit = ParentAnim = nullptr;
    m_Line = {};
    m_Name = nullptr;
    MessageWindow = NameWindow = nullptr;
    DropNameTable();
}

// "<name=Anna time=0.5>" gives name "Anna" and time "0.5". Angle brackets are dropped wherever
// they stand, and a command without tokens gives an empty map. A blank ends a token, so a value
// cannot contain one.
engine::Result<ScenarioUtility::Params> ScenarioUtility::GetParam(std::string_view cmdMessage) {
    std::string text;
    text.reserve(cmdMessage.size());
    for (const char c : cmdMessage)
        if (c != '<' && c != '>') text += c;
    // Line breaks and tabs separate like blanks: a command written on a line of its own would
    // otherwise carry the line break in its first key.
    constexpr std::string_view separators = " \t\r\n";
    Params params;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string::npos;
         start = text.find_first_not_of(separators, start)) {
        // No separator is found after the last token; the minimum turns that npos into the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view token = std::string_view(text).substr(start, end - start);
        start = end;
        const std::size_t equals = token.find('=');
        if (equals == std::string_view::npos)
            return ParamFailure(cmdMessage, "token \"" + std::string(token) + "\" is no key=value pair");
        const std::string_view rest = token.substr(equals + 1);
        const std::string_view key = token.substr(0, equals);
        // The value ends at a second "=", so "a=b=c" stores "b", and "name=" stores an empty
        // value. A repeated key fails the whole command instead of letting one of the two values
        // win.
        if (!params.emplace(key, rest.substr(0, rest.find('='))).second)
            return ParamFailure(cmdMessage, "key \"" + std::string(key) + "\" is given twice");
    }
    return params;
}

// Empty when the hub has no message handler, so the result has to be tested before it is called.
ScenarioUtility::Handler ScenarioUtility::MessageHandler() const {
    MessageAction* message = MsgAction.Get();
    return message ? BindHandler(*message, &MessageAction::DoAction) : Handler{};
}

// m_DeltaTime is the alpha change per second: a time of 0.5 gives 2. A time of zero or less takes
// the largest float, so a normal frame crosses the whole range in one step. A start at 1 begins by
// falling, any other start by rising.
void ScenarioUtility::InitFlipFlop(float time, float startAlpha) {
    m_Alpha = startAlpha;
    m_FlipFlop = startAlpha != 1;
    m_DeltaTime = time > 0 ? 1 / time : std::numeric_limits<float>::max();
}

// At a speed of 2 and a frame of 0.1 seconds the step is 0.2: a rising 0.9 would become 1.1, is
// held at 1, and the next call falls to 0.8. Without a current runtime the step is 0 and the alpha
// stands still.
float ScenarioUtility::AlphaFlipFlop() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const float step = (runtime ? runtime->DeltaTime() : 0) * m_DeltaTime;
    if (m_FlipFlop) {
        m_Alpha += step;
        if (m_Alpha >= 1) {
            m_Alpha = 1;
            m_FlipFlop = false;
        }
    } else {
        m_Alpha -= step;
        if (m_Alpha <= 0) {
            m_Alpha = 0;
            m_FlipFlop = true;
        }
    }
    return m_Alpha;
}

/*
 * Plays seeded soaks against the client and a test server: each seed registers a player, then
 * draws steps, and each played step ends in a three-way comparison of holdings. A step may arm one
 * server fault before its action runs; while frames are stepped, AnswerScreens taps away whatever
 * comes between and watches for the call the fault hit. SettleHome then brings the client back to
 * a quiet home screen, TakeCalls feeds the logged requests to the ledger, and Compare sets client,
 * server and ledger side by side, so that order must hold. Two flags steer the waits: left_ says
 * the session fell back to the title, loggingIn_ that a new login is under way. A non-empty stuck_
 * makes SettleHome give up, and Fail sets failed_, which ends the seed's loop.
 */
#include "SoakDriver.h"

#include "SoakQuestScreens.h"
#include "SoakScreens.h"
#include "SoakViews.h"

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ScriptedInputSource.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "home/MainMenu.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/net/HTTPService.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace app_test {
namespace {

using nlohmann::json;
using Scene = SceneList::Scene;

/// Real seconds a wait of a step may take: the transfers run in real time, and the sanitized build
/// steps its frames several times slower.
constexpr double SoakWaitSeconds = 90;
/// A slow answer past the client's time-out of 10 s.
constexpr int SoakSlowAnswerMs = 11000;

/// The popups shown and taking input under both roots, from the top down: the error root's first, the
/// last opened of each root before those it covers.
std::vector<CommonPopup*> SoakShownPopups() {
    std::vector<CommonPopup*> shown;
    for (const engine::Object* root : {PopupBase::ErrorParentNode(), PopupBase::ParentNode()}) {
        std::vector<CommonPopup*> popups = root ? root->GetComponentsInChildren<CommonPopup>() : std::vector<CommonPopup*>{};
        // A popup that takes no input yet, or is already running its disappearance, is left out,
        // so a popup that was just answered is not tapped again while it closes.
        for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup)
            if ((*popup)->GetInputListener() && !(*popup)->IsRunningDisappearEnumeartor()) shown.push_back(*popup);
    }
    return shown;
}

// Looks under the popup's active node alone. The result is null when there is no active node or no
// such button, so callers test it before tapping.
engine::Object* SoakButton(const CommonPopup& popup, const char* name) {
    return popup.ActiveNode() ? popup.ActiveNode()->Find(name) : nullptr;
}

}  // namespace

// The ledger is filled at the end of Soak's step loop, so a report whose registrations all failed
// prints it as null. The failure line appears when a failure was recorded.
std::string SoakReport::Text() const {
    std::string text = fmt::format("soak: {} seeds, {} steps, {} kills, {} frames\n", seeds, steps, kills, frames);
    text += "actions:";
    for (const auto& [name, count] : actions) text += fmt::format(" {} {};", name, count);
    text += "\nfaults:";
    for (const auto& [name, count] : faults) text += fmt::format(" {} {};", name, count);
    text += fmt::format("\npoint rewards: {} sent to the box, {} received", pointRewardsSent, pointRewardsReceived);
    text += "\nledger at the end: " + ledger.dump() + "\n";
    if (!failure.empty()) text += "failure: " + failure + "\n";
    return text;
}

void SoakDriver::SetUp() {
    BattleRoadFixture::SetUp();
    // A fatal assertion in the base's SetUp returns from that function alone, so it has to be
    // checked here before more is built on it.
    if (HasFatalFailure()) return;
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    tables_ = std::make_unique<SoakTables>(std::filesystem::path(source) / "data/sample/master",
                                           std::filesystem::path(source) / "data/devserver");
    actions_ = SoakActions();
    // The stand-in of the phone's store: its charges not yet consumed stay in the data folder.
    std::ifstream in(settingsFile);
    // The settings are parsed in full before the same file is opened for writing, which truncates
    // it. The temporary stream closes at the end of its statement, so the new text is on disk
    // before any client started later reads it.
    json settings = json::parse(in);
    settings["store"] = "standin";
    std::ofstream(settingsFile) << settings.dump();
    // The sink holds a pointer to this driver, so it must be removed before the driver is
    // destroyed; TearDown does that.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) { calls_.Take(level, line); });
}

void SoakDriver::TearDown() {
    BattleRoadFixture::TearDown();
    // Removed after the base's TearDown, so that lines logged while the client shuts down still
    // reach calls_.
    engine::SetLogSink({});
}

std::string SoakDriver::SearchId() const {
    return Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
}

// Uses the offset last sent to the server's clock, so the ledger dates a call by the server's day.
// After two passed days the offset is 172800 seconds.
DateTime SoakDriver::ServerNow() const {
    const auto now = std::chrono::system_clock::now() + std::chrono::seconds(clockOffset_);
    return DateTime(std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()));
}

// The whole run follows from the seed: random_ is restarted here, and kinds of step, actions,
// faults and the player's choices draw from it in order. An added or removed draw therefore
// changes everything a seed plays after it. With zero steps it registers the player, compares once
// and stops, leaving a client at home.
bool SoakDriver::Soak(std::uint64_t seed, int steps) {
    random_ = SoakRandom(seed);
    soakSeed_ = seed;
    // The parameter hides the fixture's member of the same name, hence the explicit this. The
    // member takes the low 32 bits, while soakSeed_ keeps the full value for the failure text.
    this->seed = static_cast<uint32_t>(seed);
    steps_.clear();
    stepCalls_.clear();
    stepNumber_ = 0;
    failed_ = false;
    // Nothing of the last seed's end (a stuck screen, a left session, its fault) carries over.
    left_ = false;
    loggingIn_ = false;
    stuck_.clear();
    fault_.reset();
    // A seed after another on the same server starts on today's clock, without the last one's fault.
    clockOffset_ = 0;
    Control("/control/clock", {{"offsetSeconds", 0}});
    Control("/control/clear", json::object());
    ClearRequests();
    calls_.TakeErrors();
    ledger_ = std::make_unique<SoakLedger>(*tables_);
    ++report.seeds;
    FirstStartToHome();
    // A failure here or in the comparison below returns before the report's ledger, point sums and
    // last steps are filled, so those keep what an earlier seed left in them.
    if (HasFatalFailure() || !SettleHome()) {
        Fail("the registration never reached home (" + (app ? ScreenState() : std::string("no client")) + ")");
        return false;
    }
    // The registration's own calls must be in the ledger before the first comparison, or the
    // ledger would lack what the new player was given.
    TakeCalls();
    if (!Compare("the registration")) return false;
    for (stepNumber_ = 1; stepNumber_ <= steps && !failed_; ++stepNumber_) {
        PlayStep(stepNumber_);
        ++report.steps;
    }
    report.ledger = ledger_->Holdings(Talvane::ApplicationTime::GetApplicationTime()).ToJson();
    // The point rewards are summed over the seeds, whereas the ledger and the steps above and
    // below are replaced by this seed's.
    report.pointRewardsSent += ledger_->PointRewardsSent();
    report.pointRewardsReceived += ledger_->PointRewardsReceived();
    report.lastSteps = steps_;
    // Kill has already added the frames of the clients it ended, so the running one is added here.
    if (app) report.frames += app->Runtime().FrameCount();
    return !failed_;
}

void SoakDriver::PlayStep(int number) {
    left_ = false;
    stuck_.clear();
    fault_.reset();
    calls_.TakeErrors();
    // The weights add up to 100: 10 in 100 steps kill the client, 8 pass a server day and 82 play
    // an action.
    const std::size_t kind = random_.Weighted({10, 8, 82});
    if (kind == 0) {
        steps_.push_back(fmt::format("{} kill", number));
        ++report.kills;
        Kill();
    } else if (kind == 1) {
        steps_.push_back(fmt::format("{} a server day passes", number));
        ++report.actions["day"];
        PassADay();
    } else {
        std::vector<SoakAction*> offered;
        for (const auto& action : actions_)
            if (action->Available(*this)) offered.push_back(action.get());
        // Returns without settling or comparing, as no action was played and no fault was drawn.
        if (offered.empty()) {
            steps_.push_back(fmt::format("{} nothing to do", number));
            return;
        }
        SoakAction& action = *offered[random_.Below(offered.size())];
        // The fault has to be in place before Play sends the action's first call.
        DrawFault(action.Paths());
        std::string line = fmt::format("{} {}", number, action.Name());
        if (fault_) line += fmt::format(" (fault {} {}, {})", fault_->kind, fault_->path, fault_->retry ? "retry" : "title");
        steps_.push_back(line);
        ++report.actions[action.Name()];
        // A Stuck outcome fails at once. With any other outcome, a session that was left included,
        // the step goes on to SettleHome, which logs in again where needed.
        const SoakOutcome outcome = action.Play(*this);
        if (outcome == SoakOutcome::Stuck) {
            Fail("stuck: " + stuck_);
            return;
        }
    }
    if (!SettleHome()) {
        Fail("the step left the client on no known screen: " + stuck_);
        return;
    }
    // The regular polling may have skipped the last frames, so the request log is read once more,
    // before TakeCalls empties it.
    WatchFault(true);
    // A fault whose call was not sent would otherwise stay armed and hit a later step that knows
    // nothing of it. fault_ itself stays set until the next step begins.
    if (fault_ && !fault_->cleared) {
        Control("/control/clear", json::object());
        steps_.back() += " [its call never came]";
    }
    // Error lines are accepted in a step that drew a fault, hit or not. Kills and passed days draw
    // none, so an error line there fails the soak.
    for (const std::string& error : calls_.TakeErrors())
        if (!fault_) {
            Fail("an error line no fault explains: " + error);
            return;
        }
    TakeCalls();
    Compare(steps_.back());
}

// About 30 in 100 actions that name paths get a fault. Of those, 3 in 10 each are an error status,
// a drop and an applied call with its answer dropped, and 1 in 10 is a slow answer, the rarest
// because it costs over 11 real seconds.
void SoakDriver::DrawFault(const std::vector<std::string>& paths) {
    if (paths.empty() || !random_.Percent(30)) return;
    Fault fault;
    fault.path = paths[random_.Below(paths.size())];
    const std::size_t kind = random_.Weighted({3, 3, 3, 1});
    const char* kinds[] = {"status", "drop", "applyThenDrop", "delayMs"};
    fault.kind = kinds[kind];
    fault.retry = random_.Percent(60);
    json body{{"path", fault.path}};
    // The status and delay kinds carry a number, the other two are sent as a flag under their own
    // name, such as {"path": p, "drop": true}.
    if (fault.kind == "status") body["status"] = 500;
    else if (fault.kind == "delayMs") body["delayMs"] = SoakSlowAnswerMs;
    else body[fault.kind] = true;
    Control("/control/fault", body);
    ++report.faults[fault.kind];
    fault_ = fault;
    pollFrames_ = 0;
}

// Unless told to look now, it reads the request log on every tenth call, since it is called from
// AnswerScreens once a frame. It does nothing once the fault has been cleared.
void SoakDriver::WatchFault(bool now) {
    if (!fault_ || fault_->cleared) return;
    if (!now && ++pollFrames_ % 10 != 0) return;
    for (const json& request : Requests())
        if (request.value("path", "") == fault_->path) {
            // Cleared as soon as the call is seen, so that a retry on the same path gets a normal
            // answer. The request id kept here lets TakeCalls recognise the call, and hitAt is the
            // moment the log showed it, which is no earlier than its arrival.
            Control("/control/clear", json::object());
            fault_->cleared = true;
            fault_->requestId = request.value("headers", json::object()).value("X-REQUEST-ID", "");
            fault_->hitAt = std::chrono::steady_clock::now();
            return;
        }
}

// Casts a ray at the middle of the target and asks what lies on top there. A hit on the target or
// on something below it in the tree, such as a button's label, counts; a popup covering it does
// not.
bool SoakDriver::Reachable(const engine::Object& target) {
    const auto middle = ScreenMiddle(target);
    if (!middle || !target.ActiveInHierarchy()) return false;
    const auto hits = app->Runtime().Service<engine::InputServices>().GetEventSystem().RaycastAll(*middle);
    if (hits.empty()) return false;
    const engine::Object& top = hits.front()->GetObject();
    return &top == &target || top.IsChildOf(target);
}

// False means that no input was sent, so a caller can simply try again on a later frame.
bool SoakDriver::Tap(const engine::Object& target) {
    if (!Reachable(target)) return false;
    app->Tap(*ScreenMiddle(target));
    return true;
}

bool SoakDriver::Drag(const engine::Object& from, const engine::Object& to) {
    const auto start = ScreenMiddle(from), end = ScreenMiddle(to);
    engine::ScriptedInputSource* input = app->ScriptedInput();
    if (!start || !end || !input) return false;
    input->Press(*start);
    app->Step();
    constexpr int Moves = 12;
    // One move per frame, with t running from 1/12 to exactly 1: the third move is a quarter of
    // the way and the twelfth lies on the end point. The pointer then rests there for 5 frames
    // before the release, and 20 more frames let the drop take effect.
    for (int step = 1; step <= Moves; ++step) {
        const float t = static_cast<float>(step) / Moves;
        input->Move({start->x + (end->x - start->x) * t, start->y + (end->y - start->y) * t});
        app->Step();
    }
    app->Step(5);
    input->Release();
    app->Step(20);
    return true;
}

// Stops early when the session is left, so fewer frames than asked for may have run.
void SoakDriver::Frames(int count) {
    for (int i = 0; i < count && !left_; ++i) {
        app->Step();
        AnswerScreens();
    }
}

// The condition is tested before the screens are answered, so nothing more is tapped in the frame
// in which it holds. A false result has two meanings: time ran out, which is recorded through
// Stuck, or the player was sent to the title, which is not, because SettleHome can recover from
// it.
bool SoakDriver::Await(const std::function<bool()>& condition, const std::string& what) {
    bool held = false;
    StepUntil(
        [&] {
            if ((held = condition())) return true;
            AnswerScreens();
            return left_;
        },
        SoakWaitSeconds);
    if (!held && !left_) Stuck("waited in vain for " + what);
    return held && !left_;
}

// Works as Await does, but its limit is a count of frames instead of real seconds.
bool SoakDriver::AwaitFrames(const std::function<bool()>& condition, int frames, const std::string& what) {
    bool held = false;
    StepFramesUntil(
        [&] {
            if ((held = condition())) return true;
            AnswerScreens();
            return left_;
        },
        frames);
    if (!held && !left_) Stuck("waited " + std::to_string(frames) + " frames in vain for " + what);
    return held && !left_;
}

void SoakDriver::Note(const std::string& choice) {
    if (!steps_.empty()) steps_.back() += ", " + choice;
    engine::Log(engine::LogLevel::Info, "SOAK " + steps_.back());
}

// Reasons add up, joined by a semicolon, each with the screen as it was at that moment. Any text
// here makes SettleHome return false.
void SoakDriver::Stuck(const std::string& why) {
    stuck_ += (stuck_.empty() ? "" : "; ") + why + " (" + ScreenState() + ")";
}

std::string SoakDriver::ScreenState() const {
    std::string text = "scene " + std::to_string(static_cast<int>(app->ActiveScene())) + (app->SwitchingScene() ? " switching" : "");
    for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
        if (root)
            for (const engine::Object* child : root->Children()) {
                text += ", popup " + child->Name();
                if (const auto* message = child->GetComponent<CommonPopup>())
                    text += " " + std::string(message->SmallNode() != CommonPopupSmallNode::None ? NodeName(message->SmallNode())
                                                                                                   : NodeName(message->MiddleNode()));
            }
    if (NetworkIndicator::AnyShown()) text += ", a request indicator";
    if (LoginBonusManager::IsOpen()) text += ", the login bonus board";
    if (const MainMenu* menu = SoakMainMenu()) text += menu->IsOpen() ? ", the menu open" : ", the menu closed";
    return text;
}

// Handles at most one screen per call and then returns, so the client gets a frame to react before
// the next one is looked at. The order matters: the fall to the title first, then the tutorial,
// the popups from the top down, and last the login bonus board.
void SoakDriver::AnswerScreens() {
    WatchFault(false);
    // The title stays the scene while its login runs.
    if (app->ActiveScene() == Scene::Title && !loggingIn_) {
        left_ = true;
        return;
    }
    if (const engine::Object* root = PopupBase::ParentNode())
        if (TutorialPopup* description = root->GetComponentInChildren<TutorialPopup>(); description && description->GetInputListener())
            if (const engine::Object* close = description->GetObject().Find(TutorialPopup::CloseButtonPath)) {
                Tap(*close);
                return;
            }
    // A popup of a kind not known here is passed over and the one below it is looked at, though
    // Tap still refuses a button that is covered.
    for (CommonPopup* popup : SoakShownPopups()) {
        const CommonPopupSmallNode small = popup->SmallNode();
        const CommonPopupMiddleNode middle = popup->MiddleNode();
        if (middle == CommonPopupMiddleNode::BattleResumeConfirm) {
            // The login offers the quest a lost answer left in progress: the player takes it up, or
            // gives it up.
            const bool resume = random_.Percent(50);
            steps_.back() += resume ? ", the battle resumed" : ", the battle given up";
            if (engine::Object* button = SoakButton(*popup, resume ? CommonPopup::YesButtonName : CommonPopup::NoButtonName))
                Tap(*button);
            return;
        }
        if (small == CommonPopupSmallNode::SystemErrorRetry) {
            if (!fault_) {
                Stuck("a retry popup no fault explains");
                left_ = true;
                return;
            }
            // The fault is looked for and cleared before the answer is tapped; otherwise a retry
            // could run into the same fault again.
            WatchFault(true);
            if (engine::Object* button = SoakButton(*popup, fault_->retry ? CommonPopup::YesButtonName : CommonPopup::NoButtonName))
                Tap(*button);
            return;
        }
        // The notices a player acknowledges: a purchase's result, a lost answer's error, a refusal.
        const bool acknowledged =
            small == CommonPopupSmallNode::GemPurchaseResult || small == CommonPopupSmallNode::LimitedPackPurchaseResult ||
            small == CommonPopupSmallNode::GemPurchaseError || small == CommonPopupSmallNode::StillPurchasing ||
            small == CommonPopupSmallNode::BirthRegistrationResult || small == CommonPopupSmallNode::CommunicationError ||
            middle == CommonPopupMiddleNode::SystemErrorOk || middle == CommonPopupMiddleNode::BeginnerChallengeClear;
        // These popups need no decision, so their OK button is tapped whatever the step is doing.
        if (acknowledged) {
            if (engine::Object* ok = SoakButton(*popup, CommonPopup::OkButtonName)) Tap(*ok);
            return;
        }
    }
    // The day's board, under any notice the login left over it, takes its Skip once it has come in.
    if (LoginBonusManager::IsOpen()) {
        const engine::Object* skip = Talvane::SceneManager::Instance()->GetObject().Find("LoginBonus/Skip");
        // The count goes up once per call while the button is found, so the first tap is tried on
        // the 16th. A tap that does not reach the button leaves the count alone and is tried again
        // on the next call.
        if (skip && ++boardFrames_ > 15 && Tap(*skip)) boardFrames_ = 0;
        return;
    }
    boardFrames_ = 0;
}

// Any child under either popup root counts as unrest, even one that takes no input or is closing.
// A transfer in progress counts too, since its answer could still change what the client holds.
bool SoakDriver::HomeAtRest() const {
    if (app->ActiveScene() != Scene::MyPage || app->SwitchingScene() || LoginBonusManager::IsOpen()) return false;
    if (NetworkIndicator::AnyShown() || Tessera::Network::HTTPService::IsTransferring()) return false;
    for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
        if (root && !root->Children().empty()) return false;
    return true;
}

void SoakDriver::LoginFromTitle() {
    Title* title = ReachTitle();
    if (!title) {
        Stuck("the title never came");
        return;
    }
    // A notice may still lie over the title (the error that sent the player there): it is answered
    // before the touch to start.
    loggingIn_ = true;
    left_ = false;
    const engine::Ref<engine::Button> start = title->NodeGroup().TouchToStart;
    if (!StepUntil(
            [&] {
                if (start && start->Interactable() && Tap(start->GetObject())) return true;
                AnswerScreens();
                return false;
            },
            SoakWaitSeconds))
        Stuck("the title's touch to start never took a tap");
}

// Waits for a slow fault whose call was seen, until 11.5 seconds after that moment: the delay plus
// half a second of margin. For other kinds, or a call that has not shown up, it returns at once.
void SoakDriver::AwaitSlowAnswers() {
    if (fault_ && fault_->kind == "delayMs" && fault_->cleared)
        StepUntil([&] { return std::chrono::steady_clock::now() > fault_->hitAt + std::chrono::milliseconds(SoakSlowAnswerMs + 500); });
}

// Makes up to three rounds, since a login can itself be thrown back to the title or lead into a
// resumed battle. A round ends at rest, in a battle that is fought out, back at the title, or in a
// failure.
bool SoakDriver::SettleHome() {
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A slow call is taken by the session that sent it: the new login waits until it has been.
        if (left_) AwaitSlowAnswers();
        if (left_) LoginFromTitle();
        if (!stuck_.empty() || HasFatalFailure()) return false;
        bool rest = false;
        StepUntil(
            [&] {
                AnswerScreens();
                return left_ || (rest = HomeAtRest()) || app->ActiveScene() == Scene::Battle;
            },
            SoakWaitSeconds);
        if (!left_ && !rest && app->ActiveScene() == Scene::Battle) {
            // A battle resumed at the login is fought to its end before home.
            SoakQuestScreens screens;
            // The three run in order, and the first that does not go through ends the chain. That
            // is forgiven if the session was left, because the next round then starts with a new
            // login.
            if (screens.Fight(*this) || screens.BackOnTheMap(*this) || !SoakGoHome(*this)) {
                if (!left_) return false;
            }
            continue;
        }
        if (rest) {
            loggingIn_ = false;
            // A slow call must have reached the server's state before the views compare.
            AwaitSlowAnswers();
            return true;
        }
        // Neither at rest, nor left, nor in a battle: the wait ran out of time.
        if (!left_) {
            Stuck("home never came to rest");
            return false;
        }
    }
    return false;
}

void SoakDriver::Kill() {
    // Read before the client is ended, as the count belongs to the runtime that goes away with it.
    report.frames += app->Runtime().FrameCount();
    KillClient();
    StartClient();
    if (HasFatalFailure()) return;
    // This ends with the touch on the title; the login it starts is waited for by SettleHome in
    // PlayStep.
    LoginFromTitle();
}

void SoakDriver::PassADay() {
    // The offset is counted from the real clock and not from the last change, so the whole sum is
    // sent each time: 86400 after one day, 172800 after two.
    clockOffset_ += 24 * 60 * 60;
    Control("/control/clock", {{"offsetSeconds", clockOffset_}});
}

void SoakDriver::TakeCalls() {
    const json requests = Requests();
    ClearRequests();
    // A retried call is logged once per attempt under one request id: the ledger takes it once.
    std::set<std::string> taken;
    stepCalls_.clear();
    const std::map<std::string, json> answers = calls_.TakeAnswers();
    for (const json& request : requests) {
        SoakCall call;
        call.path = request.value("path", "");
        if (call.path.starts_with("download/") || !request.contains("headers")) continue;
        call.requestId = request["headers"].value("X-REQUEST-ID", "");
        if (call.requestId.empty() || !taken.insert(call.requestId).second) continue;
        // Parsed without exceptions: a body that is not JSON gives a discarded value, which the
        // failure text below shows as empty.
        call.body = json::parse(request.value("body", ""), nullptr, false);
        if (const auto answer = answers.find(call.requestId); answer != answers.end()) call.answer = answer->second;
        stepCalls_.push_back(call.path + " " + (call.body.is_discarded() ? std::string() : call.body.dump()).substr(0, 400) +
                             (call.answer ? "" : " (no answer)"));
        bool applied = true;
        // Says whether the faulted call is taken to have changed the server's state. An error
        // status or a plain drop counts as not applied, while a call applied and then dropped, or
        // merely answered late, does. A call the fault did not hit counts as applied.
        if (fault_ && fault_->requestId == call.requestId) applied = fault_->kind == "applyThenDrop" || fault_->kind == "delayMs";
        ledger_->Apply(call, applied, ServerNow());
    }
}

// The ledger is the measure for both other views. Where the client cannot be expected to know a
// value, its copy is overwritten with the ledger's so that no difference shows; the server's view
// is left as it is, so the value is still checked there.
bool SoakDriver::Compare(const std::string& context) {
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const SoakHoldings ledger = ledger_->Holdings(now);
    SoakHoldings client = ClientHoldings(now);
    const SoakHoldings server =
        ServerHoldings(ServerUser(SearchId()), now, [this](std::int64_t rank) { return tables_->MaxActionPoints(rank); });
    // The client takes no paid balance from a reward: it shows the paid gems of the last answer that
    // carried the balances.
    if (!ledger_->PaidGemsComparable()) client.paidGems = ledger.paidGems;
    for (auto& [period, points] : client.eventPoints)
        if (!ledger_->EventPointsComparable(period) && ledger.eventPoints.contains(period)) points = ledger.eventPoints.at(period);
    // The client holds a part of the box (the page it loaded, the notices' presents since): no present
    // the box lacks.
    {
        std::vector<std::string> extra;
        // Both lists must be sorted for this. With a, b, c in the box and a, c on the client
        // nothing is extra and the lists count as equal; with a, d on the client, d is reported.
        // Duplicates count: two of a present against one in the box leave one extra.
        std::set_difference(client.presents.begin(), client.presents.end(), ledger.presents.begin(), ledger.presents.end(),
                            std::back_inserter(extra));
        client.presents = ledger.presents;
        for (const std::string& present : extra) client.presents.push_back(present + " (not in the box)");
        std::sort(client.presents.begin(), client.presents.end());
    }
    std::string text;
    // Objections and differences are gathered into one text, so a single failure shows every
    // disagreement of the step.
    for (const std::string& objection : ledger_->TakeObjections()) text += "\n  the ledger objects: " + objection;
    for (const std::string& difference : server.Differences(ledger)) text += "\n  server / ledger: " + difference;
    for (const std::string& difference : client.Differences(ledger)) text += "\n  client / ledger: " + difference;
    if (text.empty()) return true;
    Fail("after " + context + ":" + text);
    return false;
}

// ADD_FAILURE does not return or throw, so callers have to return by themselves; failed_ is what
// stops the loop in Soak. The replay needs no more steps than the failing one's number, and that
// is 0 when the registration failed.
void SoakDriver::Fail(const std::string& what) {
    failed_ = true;
    std::string steps;
    for (const std::string& step : steps_) steps += "\n  " + step;
    std::string log;
    for (const std::string& line : calls_.Recent()) log += "\n  " + line;
    std::string sent;
    for (const std::string& line : stepCalls_) sent += "\n  " + line;
    report.failure = fmt::format("seed {}, step {}: {}", soakSeed_, stepNumber_, what);
    ADD_FAILURE() << report.failure << "\nsteps so far:" << steps << "\nthe step's calls:" << sent << "\nthe client's last log lines:" << log
                  << "\nreplay: scripts/soak --seed " << soakSeed_ << " --steps " << stepNumber_;
}

}  // namespace app_test

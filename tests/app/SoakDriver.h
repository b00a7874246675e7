#pragma once
// The seeded soak of the whole game: a new player registered through the title, then steps that each
// do one thing a player does from the home screen (or kill the client, or let a server day pass),
// with faults of the server's fault table drawn from the seed; after each step the client, the server
// and the soak's own ledger must agree on what the player holds.

#include "BattleRoadFixture.h"
#include "SoakAction.h"
#include "SoakCallLog.h"
#include "SoakLedger.h"
#include "SoakPlay.h"
#include "SoakRandom.h"
#include "SoakTables.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

/// What soaks did, summed over their seeds.
struct SoakReport {
    int seeds = 0;
    int steps = 0;
    std::map<std::string, int> actions;
    std::map<std::string, int> faults;
    int kills = 0;
    std::int64_t frames = 0;
    /// The presents event point rewards sent to the box, and those received from it.
    std::int64_t pointRewardsSent = 0;
    std::int64_t pointRewardsReceived = 0;
    std::string failure;
    /// The ledger's holdings at the end of the last seed, and its steps.
    nlohmann::json ledger;
    std::vector<std::string> lastSteps;

    std::string Text() const;
};

class SoakDriver : public BattleRoadFixture, public SoakPlay {
public:
    // SoakPlay
    ClientApp& App() override { return *app; }
    SoakRandom& Random() override { return random_; }
    const SoakLedger& Ledger() const override { return *ledger_; }
    bool Reachable(const engine::Object& target) override;
    bool Tap(const engine::Object& target) override;
    bool Drag(const engine::Object& from, const engine::Object& to) override;
    bool Await(const std::function<bool()>& condition, const std::string& what) override;
    bool AwaitFrames(const std::function<bool()>& condition, int frames, const std::string& what) override;
    void Frames(int count) override;
    bool Left() const override { return left_; }
    void Stuck(const std::string& why) override;
    void Note(const std::string& choice) override;

protected:
    void SetUp() override;
    void TearDown() override;

    /// Plays a new player through the steps drawn from the seed; a step that fails ends the soak with a
    /// test failure naming the seed, the step and the steps so far. False when it failed.
    bool Soak(std::uint64_t seed, int steps);
    SoakReport report;

private:
    struct Fault {
        std::string path;
        std::string kind;
        bool retry = false;       ///< the player's answer to its popup: retry, else the title
        bool cleared = false;
        std::string requestId;    ///< the call it hit, once the request log showed it
        std::chrono::steady_clock::time_point hitAt;
    };

    void PlayStep(int number);
    /// Injects a fault on one of the paths, drawn from the seed; none drawn for some steps.
    void DrawFault(const std::vector<std::string>& paths);
    /// Clears the fault once the request log shows its call.
    void WatchFault(bool now);
    /// Answers the screens that come between: notices, boards, the popups of the step's fault.
    void AnswerScreens();
    /// Back on the home screen: after the title, a new login; then home at rest. False when it never came.
    bool SettleHome();
    bool HomeAtRest() const;
    /// Steps frames until a slow call of the step's fault has been answered.
    void AwaitSlowAnswers();
    void Kill();
    void LoginFromTitle();
    void PassADay();
    /// The step's calls handed to the ledger, the request log cleared.
    void TakeCalls();
    /// The three views compared; false (failed) when they differ.
    bool Compare(const std::string& context);
    DateTime ServerNow() const;
    void Fail(const std::string& what);
    std::string SearchId() const;
    /// What the screen shows, for a failure's text.
    std::string ScreenState() const;

    std::unique_ptr<SoakTables> tables_;
    std::unique_ptr<SoakLedger> ledger_;
    std::vector<std::unique_ptr<SoakAction>> actions_;
    SoakRandom random_{0};
    SoakCallLog calls_;
    std::optional<Fault> fault_;
    bool left_ = false;
    /// The title's start was touched: its login is under way.
    bool loggingIn_ = false;
    std::string stuck_;
    std::vector<std::string> steps_;
    /// The last step's calls as the server received them, shortened, for a failure's text.
    std::vector<std::string> stepCalls_;
    std::uint64_t soakSeed_ = 0;
    int stepNumber_ = 0;
    bool failed_ = false;
    std::int64_t clockOffset_ = 0;
    int pollFrames_ = 0;
    int boardFrames_ = 0;
};

}  // namespace app_test

#pragma once
// The platform game service: an in-process client of our own. Sign-ins and reports wait until the owner
// completes them, unless sign-ins are answered at once (a run of the client); snapshots live in memory
// and complete at once with the configured status.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class GameServicesStatus { Success, Timeout, InternalError, AuthenticationError, BadInputError };

const char* StatusName(GameServicesStatus status);

/// The client's handle of an opened snapshot.
struct GameSnapshot {
    std::string name;
    std::string description;
};

class GameServicesClient {
public:
    using Completion = std::function<void(bool success)>;
    using OpenCompletion = std::function<void(GameServicesStatus, const GameSnapshot&)>;
    using ReadCompletion = std::function<void(GameServicesStatus, const std::vector<uint8_t>&)>;
    using CommitCompletion = std::function<void(GameServicesStatus)>;

    void Configure(bool debugLogging, bool savedGames);
    void Activate() { active_ = true; }

    /// Waits for CompleteSignIn, or completes at once while sign-ins are answered by the client itself.
    void SignIn(Completion completion);
    /// Signs the player out; the player id stays for the next sign-in.
    void SignOut() { signedIn_ = false; }
    bool IsSignedIn() const { return signedIn_; }
    std::string PlayerId() const { return signedIn_ ? playerId_ : std::string(); }
    void ShowAchievementsUi() { ++achievementsShown_; }
    void ShowLeaderboardsUi() { ++leaderboardsShown_; }

    void ReportProgress(const std::string& achievementId, double progress, Completion completion);
    void IncrementAchievement(const std::string& achievementId, int32_t steps, Completion completion);
    void SubmitScore(const std::string& boardId, int64_t score, Completion completion);

    /// Open reads the stored copy; a snapshot never written opens empty.
    void OpenSnapshot(const std::string& name, const OpenCompletion& completion);
    void ReadSnapshot(const GameSnapshot& snapshot, const ReadCompletion& completion);
    void CommitSnapshot(const GameSnapshot& snapshot, const std::string& description, std::vector<uint8_t> bytes,
                        const CommitCompletion& completion);

    // Control and inspection by the owner of the stand-in.
    /// From now on every sign-in completes within the call: as the player, signing it in, or refused
    /// when none is given. Sign-ins already waiting stay so.
    void AnswerSignInsAs(std::optional<std::string> playerId);
    void SetPlayer(std::string playerId) { playerId_ = std::move(playerId); }
    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    /// Completes the oldest pending sign-in; success signs the player in.
    bool CompleteSignIn(bool success);
    /// Completes the oldest pending report or score.
    bool CompleteReport(bool success);
    std::size_t PendingSignIns() const { return signIns_.size(); }
    std::size_t PendingReports() const { return reports_.size(); }
    void SetSnapshotStatus(GameServicesStatus status) { snapshotStatus_ = status; }
    /// Every report as "progress <id> <value>", "increment <id> <steps>" or "score <board> <score>".
    const std::vector<std::string>& Calls() const { return calls_; }
    int AchievementsShown() const { return achievementsShown_; }
    int LeaderboardsShown() const { return leaderboardsShown_; }
    bool Active() const { return active_; }
    bool SavedGames() const { return savedGames_; }
    bool DebugLogging() const { return debugLogging_; }

private:
    struct Stored {
        std::string description;
        std::vector<uint8_t> bytes;
    };

    void Report(std::string call, Completion completion);

    bool active_ = false;
    bool savedGames_ = false;
    bool debugLogging_ = false;
    bool signedIn_ = false;
    bool answersSignIns_ = false;
    std::string playerId_ = "player";
    int achievementsShown_ = 0;
    int leaderboardsShown_ = 0;
    std::deque<Completion> signIns_;
    std::deque<Completion> reports_;
    std::vector<std::string> calls_;
    GameServicesStatus snapshotStatus_ = GameServicesStatus::Success;
    std::map<std::string, Stored> snapshots_;
};

}  // namespace platform
